/*
 * Lists the chest kinds and deals the cards of an opened chest over the panel. AddChestItems makes
 * one view for each granted group and animates it from a shared start point to its own target. The
 * closing button goes through OnButtonOpenEndTaped, which destroys the views, ends the opening on
 * the entries and closes the panel when no chest is left. Register lays out the entries, the card
 * area above them and the target points that the animation reads.
 */
#include "game/mall/management/UIChestOpen.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/ChestItem.h"
#include "game/mall/management/ChestOpenItem.h"
#include "game/mall/management/ChestPicture.h"
#include "game/mall/simulation/MallViews.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kTitleText = 283, kChestNames = 284, kOkText = 46;
constexpr engine::Vec2 kBodySize{700, 1180};

} // namespace

void UIChestOpen::OnEnter() {
    UIBasePanel::OnEnter();
    // A visit that ended with cards still out leaves the flag and the views behind, so each entry
    // starts by clearing both.
    isOpening = false;
    RefreshItems();
    ClearCards();
}

// Repaints only the entries; cards already dealt stay where they are.
void UIChestOpen::OnResume() { RefreshItems(); }

void UIChestOpen::RefreshItems() {
    for (const engine::Ref<ChestOpenItem>& item : items)
        if (ChestOpenItem* i = item.Get()) i->RefreshContent();
}

// Hides the area as well as destroying the cards, since the area covers the chest entries. Without
// cards it only hides the area.
void UIChestOpen::ClearCards() {
    if (GameObject* area = cardArea.Get()) area->SetActive(false);
    for (const engine::Ref<GameObject>& view : cardViews)
        if (GameObject* v = view.Get()) GameObject::Destroy(v);
    cardViews.clear();
}

void UIChestOpen::AddChestItems(const ChestModel::Opened& opened) {
    GameObject* area = cardArea.Get();
    const GameObject* start = startPos.Get();
    // Cards need both the area as parent and the start point, so without either none are dealt.
    if (!area || !start) return;
    area->SetActive(true);
    for (size_t i = 0; i < opened.groups.size(); ++i) {
        GameObject* view = engine::Resources::Instantiate(ChestItem::kTemplate, area);
        // A view that could not be made is skipped; the other cards keep their own delay and
        // target because both come from the index.
        if (!view) continue;
        view->SetName("ChestItem");
        if (ChestItem* item = view->GetComponent<ChestItem>()) item->SetCards(opened.groups[i]);
        engine::Transform& t = view->transform();
        t.SetLocalPosition(start->transform().localPosition());
        // Scale 0 keeps a card unseen at the start point until its turn comes.
        t.SetLocalScale(0);
        // The index wraps round, so a thirteenth group would share the first target. A target that
        // is missing sends the card to the middle of the area.
        const GameObject* target = targets[i % targets.size()].Get();
        const engine::Vec3 to = target ? target->transform().localPosition() : engine::Vec3{0, 0, 0};
        // The steps run one after another: card 3 waits 0.6 seconds, is full size at 0.7, reaches
        // its height at 1.2 and its column at 1.7.
        engine::Sequence::Create()
            .SetTarget(view)
            .AppendInterval(kCardDelay * static_cast<float>(i))
            .Append(engine::Tweens::DOScale(t, 1.0f, 0.1f))
            .Append(engine::Tweens::DOLocalMoveY(t, to.y, 0.5f))
            .Append(engine::Tweens::DOLocalMoveX(t, to.x, 0.5f));
        cardViews.push_back(engine::Ref<GameObject>(view));
    }
}

void UIChestOpen::OnButtonOpenEndTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    ClearCards();
    isOpening = false;
    // The cards are gone and the flag is cleared before the entries are told, so they finish with
    // the panel already back in its resting state.
    for (const engine::Ref<ChestOpenItem>& item : items)
        if (ChestOpenItem* i = item.Get()) i->OnButtonOpenEndTaped();
    // Nothing more can be opened when the model names no kind with a chest, so the panel closes
    // itself.
    if (!ChestModel::Instance().BestKindWithChest()) OnCloseButtonTaped();
}

// --- template ----------------------------------------------------------------------------------

void UIChestOpen::Register() {
    // AddChestItems instantiates this template by name, so it is registered along with the panel.
    ChestItem::Register();
    PanelTemplate::Register<UIChestOpen>(UIPanelType::UIChestOpen, [](UIChestOpen& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        const float top = kBodySize.y / 2;
        engine::Ref<UIChestOpen> owner(&panel);
        // The most valuable kinds first.
        for (int k = kChestTypeCount - 1; k >= 0; --k) {
            // The highest kind gets row 0 at y = 390, and each lower kind sits 190 further down.
            const int row = kChestTypeCount - 1 - k;
            GameObject* entry = Ui::Sliced("panel_inset", body, {0, top - 200 - static_cast<float>(row) * 190}, {600, 170},
                                           "Chest" + std::string(kChestTypeNames[static_cast<size_t>(k)]))
                                    ->gameObject();
            auto* item = entry->AddComponent<ChestOpenItem>();
            item->kind = static_cast<ChestType>(k);
            engine::SkeletonAnimation* chest = MallViews::Figure(entry, "Chest", "icon_chest", {-200, 0}, {140, 140},
                                                                 {"ready", "open", "standing"}, ChestOpenItem::kOpenSeconds);
            ChestPicture::Apply(chest->gameObject()->GetComponent<engine::Image>(), item->kind);
            item->chest = engine::Ref<engine::SkeletonAnimation>(chest);
            Text* count = Ui::Outlined(Ui::Label(entry, "", {-130, -50}, {80, 44}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
            item->textCount = engine::Ref<Text>(count);
            // Kinds 0 and 1 share the first name: for kind 0 the difference is -1 and is raised to
            // 0, while kind 2 gives id 285.
            PanelTemplate::MallText(PanelTemplate::Line(entry, "", {20, 40}, {260, 44}, Text::kBodySize), kChestNames + std::max(k - 1, 0));
            engine::Ref<ChestOpenItem> itemRef(item);
            PanelTemplate::Button(entry, "button_primary", "", {190, -10}, {180, 100}, [itemRef] {
                if (ChestOpenItem* i = itemRef.Get()) i->OnButtonOpenTaped();
            });
            Ui::Sprite("icon_chest", entry, {190, -10}, {64, 64}, "Open")->SetRaycastTarget(false);
            // Stored by kind and not by row, so items can be indexed with a ChestType although the
            // rows run the other way.
            panel.items[static_cast<size_t>(k)] = engine::Ref<ChestOpenItem>(item);
        }

        // Created after the entries so that it is drawn over them while cards are shown.
        GameObject* area = Ui::Sliced("panel", body, {0, -30}, {kBodySize.x - 20, kBodySize.y - 120}, "CardArea")->gameObject();
        panel.cardArea = engine::Ref<GameObject>(area);
        // The start point and the targets are children of the area, as the cards are, so their
        // local positions can be copied straight to a card.
        panel.startPos = engine::Ref<GameObject>(Ui::Box("StartPos", area, {0, -380}, {10, 10}));
        // Four rows of three: room for the largest chest's twelve groups.
        for (int i = 0; i < kTargets; ++i) {
            // Target 0 lies at (-190, 360), target 4 at (0, 140) and target 11 at (190, -300).
            const engine::Vec2 pos{(static_cast<float>(i % 3) - 1) * 190, 360 - static_cast<float>(i / 3) * 220};
            panel.targets[static_cast<size_t>(i)] = engine::Ref<GameObject>(Ui::Box("Target" + std::to_string(i), area, pos, {10, 10}));
        }
        PanelTemplate::Button(area, "button_primary", MultiLanguage::GetLanguageStringById(kOkText), {0, -480}, {300, 96}, [owner] {
            if (UIChestOpen* p = owner.Get()) p->OnButtonOpenEndTaped();
        })->gameObject()->SetName("buttonOpenEnd");
    });
}
