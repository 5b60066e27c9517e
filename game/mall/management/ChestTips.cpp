/*
 * Keeps the mall screen's chest hint in step with the saved chests. Build creates the objects and
 * fills the refs; Start subscribes to the shared action and does the first refresh, and each later
 * raise runs RefreshContent again, which reads the chest lists anew. A tap opens the result panel
 * and retires the guide arrow through a saved preference.
 */
#include "game/mall/management/ChestTips.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestPicture.h"

void ChestTips::Start() {
    acionOpenFloor10.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void ChestTips::RefreshContent() {
    // A preference not yet written reads as 0, so the arrow shows until the first tap stores 1.
    if (engine::GameObject* g = guide.Get()) g->SetActive(engine::Prefs::Get().GetInt(kGuideKey, 0) != 1);
    engine::GameObject* shown = hint.Get();
    if (!shown) return;
    const std::optional<ChestType> best = ChestModel::Instance().BestKindWithChest();
    shown->SetActive(best.has_value());
    if (!best) return;
    if (engine::Text* t = textCount.Get()) t->SetText(std::to_string(ChestModel::Instance().GetChestCount(*best)));
    ChestPicture::Apply(imageChest.Get(), *best);
}

void ChestTips::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIChestResult);
    engine::Prefs::Get().SetInt(kGuideKey, 1);
    RefreshContent();
}

ChestTips* ChestTips::Build(engine::GameObject* parent, engine::Vec2 pos, float size) {
    using Ui = engine::UiBuilder;
    // Only the hint inside is switched off and on; the component sits on this holder, so it stays
    // active and can bring the hint back.
    engine::GameObject* holder = Ui::Box("ChestTips", parent, pos, {size, size});
    auto* tips = holder->AddComponent<ChestTips>();
    engine::GameObject* shown = Ui::Sliced("button_secondary", holder, {0, 0}, {size, size}, "Hint")->gameObject();
    engine::Image* chest = Ui::Sprite("icon_chest", shown, {0, 6}, {size * 0.64f, size * 0.64f}, "Chest");
    chest->SetRaycastTarget(false);
    engine::Text* count = Ui::Outlined(Ui::Label(shown, "", {size / 2 - 14, -size / 2 + 16}, {44, 36}, engine::Text::kSmallSize,
                                                 engine::PaletteRole::TextOnButton));
    count->SetRaycastTarget(false);
    // A child of the hint, so it disappears with it when no chest waits, whatever its own state.
    engine::GameObject* guide = Ui::Sprite("icon_arrow_down", shown, {0, size / 2 + 20}, {44, 44}, "Guide")->gameObject();
    shown->AddComponent<engine::Button>()->onClick.Add(tips, [tips] { tips->OnButtonTaped(); });
    shown->SetActive(false);
    tips->hint = engine::Ref<engine::GameObject>(shown);
    tips->guide = engine::Ref<engine::GameObject>(guide);
    tips->textCount = engine::Ref<engine::Text>(count);
    tips->imageChest = engine::Ref<engine::Image>(chest);
    return tips;
}
