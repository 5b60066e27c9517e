/*
 * Shows the star chest's state on the map and opens its panels. The item keeps no star count of
 * its own: RefreshContent reads the model and the stored guide flag anew each time. The model's
 * two actions drive it, a changed chest by a plain refresh and a new star by effects followed by a
 * refresh.
 */
#include "game/liveops/StarChestItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/liveops/StarChestModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"

void StarChestItem::Awake() {
    StarChestModel& model = StarChestModel::Instance();
    // The tokens are kept so that OnDestroy can take exactly these two listeners off again.
    m_chestToken = model.actionChestChanged.Add(this, [this] { RefreshContent(); });
    m_starToken = model.actionStarChanged.Add(this, [this] { StarCountChanged(); });
}

void StarChestItem::OnEnable() { RefreshContent(); }

void StarChestItem::OnDestroy() {
    // The model may be gone before this item, and asking Instance() then would be wrong for a mere
    // unsubscribe.
    if (!StarChestModel::HasInstance()) return;
    StarChestModel& model = StarChestModel::Instance();
    model.actionChestChanged.Remove(m_chestToken);
    model.actionStarChanged.Remove(m_starToken);
}

void StarChestItem::RefreshContent() {
    const StarChestModel& model = StarChestModel::Instance();
    const int count = model.GetStarCount();
    const bool full = count >= StarChestModel::MAX_STARS;
    if (engine::Text* t = textCurrentMaxStars.Get())
        t->SetText(std::to_string(count) + "/" + std::to_string(StarChestModel::MAX_STARS));
    // The cast makes this a float division: 15 stars fill to 0.75, where integers would give 0
    // until the chest is full.
    if (engine::Image* bar = ImageProgress.Get())
        engine::UITweens::DOFillAmount(*bar, static_cast<float>(count) / StarChestModel::MAX_STARS, kFillSeconds);
    if (engine::GameObject* open = objOpen.Get()) open->SetActive(full);
    if (OnlyOneGuide* guide = onlyOneGuide.Get()) {
        // The arrow needs a full chest and a guide flag not yet set to 1; OnButtonChestOpenTaped
        // sets it.
        if (full && engine::Prefs::Get().GetInt(StarChestModel::kGuideKey, 0) != 1) guide->Show();
        else guide->Hide();
    }
    if (engine::SkeletonAnimation* chest = saChest.Get()) {
        // A time scale of 0 holds the chest still in its standby pose until it is full.
        chest->SetTimeScale(full ? 1.0f : 0.0f);
        if (chest->HasAnimation("standby")) chest->SetAnimation(0, "standby", true);
    }
}

void StarChestItem::PlayEffect(const char* templ, engine::GameObject* parent) {
    // Without a parent there is no effect, so an unset star reference merely skips it; a created
    // effect removes itself after 1.5 s.
    engine::GameObject* effect = parent ? engine::Resources::Instantiate(templ, parent) : nullptr;
    if (!effect) return;
    effect->transform().SetLocalPosition({0, 0, 0});
    effect->transform().SetLocalScale(1);
    effect->SetActive(true);
    engine::GameObject::Destroy(effect, kEffectSeconds);
}

void StarChestItem::StarCountChanged() {
    PlayEffect(kChestEffect, gameObject());
    PlayEffect(kStarEffect, transformStar.Get());
    RefreshContent();
}

void StarChestItem::OnButtonChestInfoTaped() {
    // On a full chest the info tap acts as the open tap, which plays the click sound itself.
    if (StarChestModel::Instance().IsFull()) {
        OnButtonChestOpenTaped();
        return;
    }
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIStarChestInfo);
}

void StarChestItem::OnButtonChestOpenTaped() {
    // The button may still show for a moment after the chest was emptied elsewhere.
    if (!StarChestModel::Instance().IsFull()) return;
    engine::Prefs::Get().SetInt(StarChestModel::kGuideKey, 1);
    UISound::ButtonTaped();
    // A static field of the panel class, so it is set before the panel is opened.
    UIChestOpenSolitaire::chestType = 1;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpenSolitaire);
}
