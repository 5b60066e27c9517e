/*
 * Steps the board with the frame time and keeps this object on the simulated ball. The handlers
 * hooked up in Awake turn the board's touches into lit pegs and a bonus hit.
 */
#include "game/liveops/UIPinball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/app/UISound.h"
#include "game/liveops/Bonus.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/UIIconball.h"

void UIPinball::Awake() {
    board->pegTouched.Add(this, [this](int peg) { OnPegTouched(peg); });
    board->slotTouched.Add(this, [this](int slot) { OnSlotTouched(slot); });
}

void UIPinball::Init() { PinballState(false); }

void UIPinball::PinballState(bool isTrigger) {
    if (isTrigger) board->Release();
    else board->Rest();
    Follow();
}

void UIPinball::Update() {
    JackpotModle& model = JackpotModle::Instance();
    board->slotMoving = model.GetJackpotType() != JackpotType::End;
    board->Step(engine::Time::deltaTime());
    // A ball stuck for 20 seconds would hold the board in Playing, so the drop is refunded and the
    // ball put back.
    if (board->Falling() && board->LandedSlot() < 0 && board->FallSeconds() >= kFallLimitSeconds) {
        model.RefundDrop();
        PinballState(false);
    }
    Follow();
}

void UIPinball::Follow() {
    const engine::Vec2 at = board->BallPosition();
    transform().SetLocalPosition({at.x, at.y, 0});
}

void UIPinball::OnPegTouched(int peg) {
    if (peg < 0 || peg >= static_cast<int>(pegs.size())) return;
    if (UIIconball* p = pegs[static_cast<size_t>(peg)].Get()) p->OnClick(true);
}

void UIPinball::OnSlotTouched(int slot) {
    // Once a hit has moved the state out of Playing, further slot touches end here and pay
    // nothing.
    if (JackpotModle::Instance().GetJackpotType() != JackpotType::Playing) return;
    Bonus* bonus = slots[static_cast<size_t>(slot)].Get();
    if (!bonus) return;
    UISound::Play(kSlotSound);
    bonus->OnClick(true);
    if (bonus->bonusType == BonusType::Legendary) return;
    if (engine::ParticleEmitter* e = collisionEffect.Get()) e->Play();
}
