/*
 * Draws the jackpot entry from JackpotModle, on enable and on the model's free-drop and second
 * events. Drawing is not passive: the countdown step asks RefillIfDue, which may hand out a free
 * drop.
 */
#include "game/liveops/JackpotItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/liveops/JackpotModle.h"

void JackpotItem::Awake() {
    JackpotModle& model = JackpotModle::Instance();
    model.OnChangeFreeTimes.Add(this, [this] { RefreshContent(); });
    model.OnPassOneSecond.Add(this, [this] { RefreshContent(); });
}

void JackpotItem::OnEnable() { RefreshContent(); }

void JackpotItem::RefreshContent() {
    JackpotModle& model = JackpotModle::Instance();
    // Asked before the badge reads the free count, because the first successful check credits the
    // unlock drops without an event.
    const bool open = model.IsValid();
    if (engine::Transform* parent = transform().parent()) parent->gameObject()->SetActive(open);
    if (engine::Button* b = buttonOpen.Get()) b->SetInteractable(open);
    if (engine::GameObject* tips = objTips.Get()) tips->SetActive(model.GetFreeCount() > 0);
    engine::Text* left = textLeftTime.Get();
    if (!left) return;
    engine::Transform* frame = left->transform().parent();
    // A refill fires OnChangeFreeTimes and so re-enters this method; the period is restarted
    // before that event, so the nested redraw does not refill again.
    int seconds = model.RefillIfDue();
    if (seconds == 0) seconds = JackpotModle::kRefillSeconds; // the new period begun just now
    // A closed jackpot gives -1, which hides the frame.
    if (frame) frame->gameObject()->SetActive(seconds > 0);
    if (seconds > 0) left->SetText(Utility::GetWatchString(static_cast<float>(seconds)));
}

void JackpotItem::OnButtonOpenJackpotTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}
