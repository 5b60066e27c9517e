/*
 * Implements the handle through which callers set up, steer and query a tween. Each call looks the
 * TweenCore up afresh by id and does nothing, or returns a neutral value, when the lookup finds
 * none. Setters write straight into the core's fields, while Kill and Complete go through the
 * TweenSystem and refuse a tween that has a parent.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenCore* Tween::Core() const { return TweenSystem::Get().Find(m_id); }

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenCore* c = Core();
    return c && !c->paused;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = Core()) c->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Core()) {
        // Any negative count becomes -1, endless, and 0 becomes 1, so a tween runs at least once.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot); }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->overshoot = overshoot;
        // Eased prefers a custom curve, so one left over would hide the ease chosen here.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    // The named ease stays stored, and an empty function falls back to it.
    if (TweenCore* c = Core()) c->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = Core()) c->relative = relative;
    return *this;
}

Tween& Tween::From() {
    TweenCore* c = Core();
    if (!c) return *this;
    // MakeFrom is tried only before the start; its false result means this kind does not support
    // it.
    if (c->Started())
        Log::Warning("Tween: From() on a tween that already started is ignored");
    else if (!c->MakeFrom())
        Log::Warning("Tween: this kind of tween cannot play From()");
    return *this;
}

Tween& Tween::SetTarget(Owner target) {
    if (TweenCore* c = Core()) c->AddTarget(std::move(target));
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    // Replaces a callback set earlier rather than adding to it, as do the four setters below.
    if (TweenCore* c = Core()) c->onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    if (TweenCore* c = Core()) c->onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(Callback cb) {
    if (TweenCore* c = Core()) c->onStepComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(Callback cb) {
    if (TweenCore* c = Core()) c->onComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(Callback cb) {
    if (TweenCore* c = Core()) c->onKill = std::move(cb);
    return *this;
}

void Tween::Pause() {
    if (TweenCore* c = Core()) c->paused = true;
}

void Tween::Play() {
    if (TweenCore* c = Core()) c->paused = false;
}

void Tween::TogglePause() {
    if (TweenCore* c = Core()) c->paused = !c->paused;
}

void Tween::Kill(bool complete) {
    TweenCore* c = Core();
    if (!c) return;
    // The sequence's items hold plain pointers to their children, so a child must not go before
    // its sequence does.
    if (c->parent) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete)
        TweenSystem::Get().Complete(*c, false);
    else
        TweenSystem::Get().Kill(*c);
}

void Tween::Complete(bool withCallbacks) {
    TweenCore* c = Core();
    if (!c) return;
    // Completing also ends the tween, so a nested one is refused here as in Kill.
    if (c->parent) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    TweenSystem::Get().Complete(*c, withCallbacks);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c) return 0;
    // FullDuration counts the delay: a 0.5 s delay and three loops of 1 s give 3.5, less 0.5 is 3.
    return includeLoops ? c->FullDuration() - c->delay : c->duration;
}

float Tween::Elapsed() const {
    const TweenCore* c = Core();
    // While the delay runs the difference is negative, so 0.2 s into a 0.5 s delay reads as 0.
    return c ? std::max(c->Elapsed() - c->delay, 0.0f) : 0.0f;
}

int Tween::CompletedLoops() const {
    const TweenCore* c = Core();
    // An inert handle reads 0, even if its tween played all its loops.
    return c ? c->CompletedLoops() : 0;
}

} // namespace engine
