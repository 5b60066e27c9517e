/*
 * Keeps a station's manager figure, boost button and time text in step with the timers in a
 * manager record passed in by the caller. The slot holds no timer of its own: StartBoost fills
 * leftBoostTime, and Countdown, run once per frame, uses it up, starts the cool-down and at last
 * offers the button again. Exchange puts in a new figure when the manager changes, and ShowManager
 * switches between figure and empty slot. Widgets are reached through references tested before
 * use, so a slot with some of them unset still works.
 */
#include "game/mall/simulation/ManagerSlot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/Utility.h"
#include "game/mall/simulation/BoostManager.h"

using engine::GameObject;

// Ranks 0 to 2 fill one block of three per gender, so gender 1 with rank 2 gives 1 * 3 + 2 + 1 =
// 6, "UIPanel/sgManager6".
std::string ManagerSlot::FigureTemplate(const BoostManager& m) {
    return "UIPanel/sgManager" + std::to_string(m.gender * 3 + m.rank + 1);
}

std::string ManagerSlot::BoostSprite(int type) { return "mall_boost_" + std::to_string(type); }

void ManagerSlot::SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

// The old figure supplies parent, position and active state, so without one nothing is built; if
// the template fails to load, the old figure stays.
void ManagerSlot::Exchange(const BoostManager& m, bool mirrored) {
    GameObject* old = figure.Get();
    if (!old) return;
    GameObject* fresh = engine::Resources::Instantiate(FigureTemplate(m), old->parent());
    if (!fresh) return;
    fresh->SetName("sgManager");
    fresh->transform().SetLocalScale(engine::Vec3{mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    fresh->transform().SetLocalPosition(old->transform().localPosition());
    fresh->SetActive(old->activeSelf());
    GameObject::Destroy(old);
    // Must come before PlayState, whose Loop animates whatever figure refers to.
    figure = fresh->ref();
    MakeTappable(*fresh);
    // Makes ShowIcon set the sprite even when the new manager has the same type as the last.
    m_shownType = -1;
    ShowIcon(m.type);
    PlayState(m);
}

void ManagerSlot::MakeTappable(GameObject& shown) {
    // The handler has to be set before Exchange; a figure made without one gets no button.
    if (!onFigureTapped) return;
    if (auto* image = shown.GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    auto* button = shown.AddComponent<engine::Button>();
    button->onClick.Add(button, onFigureTapped);
}

void ManagerSlot::Loop(const std::string& animation) {
    GameObject* f = figure.Get();
    auto* skeleton = f ? f->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // Starting the same loop again on a later call would throw it back to its first frame.
    if (skeleton && skeleton->CurrentAnimation(0) != animation) skeleton->SetAnimation(0, animation, true);
}

void ManagerSlot::PlayState(const BoostManager& m) {
    if (m.leftBoostTime > 0) Loop("animation_accelerate");
    else if (m.leftFreezTime > 0) Loop("standy_gray");
    else Loop("standy");
}

void ManagerSlot::ShowManager(const BoostManager* m, bool slotAllowed) {
    SetActive(figure, m != nullptr);
    SetActive(emptySlot, m == nullptr && slotAllowed);
    if (!m) {
        SetActive(boostButton, false);
        if (engine::Text* t = timeText.Get()) t->gameObject()->SetActive(false);
        return;
    }
    ShowIcon(m->type);
}

void ManagerSlot::ShowIcon(int type) {
    if (type == m_shownType) return;
    m_shownType = type;
    if (engine::Image* icon = imageBoost.Get()) icon->SetSprite(BoostSprite(type));
}

void ManagerSlot::ShowTime(float seconds) {
    engine::Text* t = timeText.Get();
    if (!t) return;
    if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
    // Fractions are cut off, so 12.9 and 12.1 both count as 12 and the text is written once for
    // that second.
    const int whole = static_cast<int>(seconds);
    if (whole == m_shownSeconds) return;
    m_shownSeconds = whole;
    t->SetText(Utility::GetTimeSting(seconds));
}

void ManagerSlot::Countdown(BoostManager& m, float dt) {
    if (m.leftBoostTime > 0) {
        m.leftBoostTime -= dt;
        SetActive(boostButton, false);
        if (m.leftBoostTime <= 0) {
            m.leftBoostTime = 0;
            // The overshoot is dropped: with 0.01 s left and a frame of 0.03 s, the boost ends at
            // 0 and the cool-down starts at its full freezTime, counting from the next frame.
            m.leftFreezTime = static_cast<float>(m.freezTime);
            Loop("standy_gray");
        }
        ShowTime(m.leftBoostTime);
        return;
    }
    if (m.leftFreezTime > 0) {
        m.leftFreezTime -= dt;
        SetActive(boostButton, false);
        ShowTime(m.leftFreezTime);
        if (m.leftFreezTime <= 0) {
            m.leftFreezTime = 0;
            if (engine::Text* t = timeText.Get()) t->gameObject()->SetActive(false);
            SetActive(boostButton, true);
            Loop("standy");
        }
        return;
    }
    if (engine::Text* t = timeText.Get(); t && t->gameObject()->activeSelf()) t->gameObject()->SetActive(false);
    SetActive(boostButton, true);
}

void ManagerSlot::StartBoost(BoostManager& m, float length) {
    // The cool-down is not set here; Countdown loads it when the boost runs out. Callers check
    // first that the manager is ready.
    m.leftBoostTime = length;
    Loop("animation_accelerate");
    SetActive(boostButton, false);
    ShowTime(m.leftBoostTime);
}

void ManagerSlot::SetVisible(bool on) {
    SetActive(figure, on);
    SetActive(boostButton, on);
    if (engine::Text* t = timeText.Get()) t->gameObject()->SetActive(on);
}
