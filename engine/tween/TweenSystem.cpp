/*
 * Keeps tweens in reusable slots, steps the top-level ones forward in each update and ends them. A
 * handle is a slot number plus a generation, and ending a tween changes the generation, so old
 * handles go dead at once while the object itself stays in place. The memory is freed later, by
 * Compact at the end of an update or by Reset, and only when m_busy is 0, because a callback may
 * still be running inside that tween. Nested tweens are skipped by the loops here and end together
 * with the sequence that holds them.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/tween/SequenceCore.h"

namespace engine {

TweenSystem& TweenSystem::Get() {
    static TweenSystem s;
    return s;
}

TweenSystem::TweenSystem() {
    m_slots.reserve(256);
    m_top.reserve(256);
    Engine::Get().AddSystem(this);
}

TweenSystem::~TweenSystem() { Engine::Get().RemoveSystem(this); }

// A reused slot keeps the generation that MarkKilled moved on, so a handle to its former tween
// does not match the new one.
TweenSystem::Id TweenSystem::Add(std::unique_ptr<TweenCore> core) {
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    core->slot = slot;
    m_slots[slot].core = std::move(core);
    m_top.push_back(slot);
    return {slot, m_slots[slot].generation};
}

TweenCore* TweenSystem::Find(Id id) const {
    if (id.generation == 0 || id.slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[id.slot];
    // A killed core waits here for Compact while its slot already carries the next generation, so
    // the flag is tested as well.
    if (s.generation != id.generation || !s.core || s.core->killed) return nullptr;
    return s.core.get();
}

void TweenSystem::MarkKilled(TweenCore& core) {
    if (core.killed) return;
    core.killed = true;
    uint32_t& gen = m_slots[core.slot].generation;
    // Generation 0 means "no tween" in an Id, so the counter wraps from 4294967295 to 1.
    if (++gen == 0) gen = 1;
    if (auto* seq = dynamic_cast<SequenceCore*>(&core))
        for (const auto& item : seq->items())
            if (item.tween) MarkKilled(*item.tween);
}

void TweenSystem::Kill(TweenCore& core) {
    if (core.killed || core.parent) return;
    // Marked before the callback runs, so a Kill or Complete of the same tween from inside onKill
    // returns at once.
    MarkKilled(core);
    if (!core.onKill) return;
    ++m_busy;
    const TweenCore::Callback cb = core.onKill;
    cb();
    --m_busy;
}

void TweenSystem::Complete(TweenCore& core, bool withCallbacks) {
    if (core.killed || core.parent) return;
    if (!core.TargetAlive()) {
        MarkKilled(core);
        return;
    }
    ++m_busy;
    const bool endless = core.loops < 0;
    // An endless tween has no final end, so it goes to the end of its current loop: delay 1,
    // duration 2 and 3 completed loops give 1 + 2 * 4 = 9.
    const float end = endless ? core.delay + core.duration * static_cast<float>(core.CompletedLoops() + 1)
                              : core.FullDuration();
    core.Goto(end, withCallbacks);
    // Goto raised OnComplete itself only when it ran with callbacks to a real end.
    if (!core.killed && !(withCallbacks && !endless) && core.onComplete) {
        const TweenCore::Callback cb = core.onComplete;
        cb();
    }
    Kill(core);
    --m_busy;
}

void TweenSystem::Adopt(TweenCore& parent, TweenCore& child) { child.parent = &parent; }

void TweenSystem::Advance(TweenCore& core, float dt) {
    core.Goto(core.Elapsed() + dt, true);
    if (!core.killed && core.Completed()) Kill(core);
}

void TweenSystem::Update(float dt) {
    ++m_busy;
    // Tweens created by callbacks during this pass start at the next one.
    const size_t n = m_top.size();
    // Walks by index because a callback may add tweens and make m_top reallocate; the cores
    // themselves do not move.
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = m_slots[m_top[i]].core.get();
        if (!c || c->killed || c->parent) continue;
        if (!c->TargetAlive()) {
            // Dropped without onKill, even when paused.
            MarkKilled(*c);
            continue;
        }
        if (!c->paused) Advance(*c, dt);
    }
    --m_busy;
    if (m_busy == 0) Compact();
}

void TweenSystem::Release(uint32_t slot) {
    // Taken out of the slot first, so a second Release of the same slot finds nothing and cannot
    // put it on the free list twice.
    std::unique_ptr<TweenCore> core = std::move(m_slots[slot].core);
    if (!core) return;
    if (auto* seq = dynamic_cast<SequenceCore*>(core.get()))
        for (const auto& item : seq->items())
            if (item.tween) Release(item.tween->slot);
    m_free.push_back(slot);
}

void TweenSystem::Compact() {
    std::erase_if(m_top, [this](uint32_t s) {
        TweenCore* c = m_slots[s].core.get();
        if (!c || c->parent) return true; // nested ones go with their sequence
        if (!c->killed) return false;
        Release(s);
        return true;
    });
}

void TweenSystem::Reset() {
    for (Slot& s : m_slots)
        if (s.core) MarkKilled(*s.core);
    // A callback further up the stack may still be running inside a tween.
    if (m_busy > 0) return;
    // The slots stay, with their generations, so handles from before the reset still fail in Find.
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].core) {
            m_slots[i].core.reset();
            m_free.push_back(static_cast<uint32_t>(i));
        }
    m_top.clear();
}

// With `complete`, Goto runs silently, but Complete still raises onComplete and then onKill.
int TweenSystem::KillTarget(const Object* target, bool complete) {
    int count = 0;
    const size_t n = m_top.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = m_slots[m_top[i]].core.get();
        if (!c || c->killed || c->parent || !c->IsTarget(target)) continue;
        ++count;
        if (complete)
            Complete(*c, false);
        else
            Kill(*c);
    }
    return count;
}

void TweenSystem::EndCallbacksOf(const std::unordered_set<const Object*>& objects) {
    const size_t n = m_top.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = m_slots[m_top[i]].core.get();
        if (c && !c->killed && !c->parent && c->IsTargetIn(objects)) Kill(*c);
    }
}

int TweenSystem::CompleteTarget(const Object* target) { return KillTarget(target, true); }

int TweenSystem::CountTarget(const Object* target) const {
    int count = 0;
    for (uint32_t s : m_top) {
        const TweenCore* c = m_slots[s].core.get();
        // A tween that lost another of its targets is about to be dropped, so it does not count.
        if (c && !c->killed && !c->parent && c->IsTarget(target) && c->TargetAlive()) ++count;
    }
    return count;
}

void TweenSystem::KillAll(bool complete) {
    const size_t n = m_top.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = m_slots[m_top[i]].core.get();
        if (!c || c->killed || c->parent) continue;
        if (complete)
            Complete(*c, false);
        else
            Kill(*c);
    }
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    // Killed and newly nested tweens stay in m_top until the next Compact, so they are filtered
    // out here.
    for (uint32_t s : m_top) {
        const TweenCore* c = m_slots[s].core.get();
        if (c && !c->killed && !c->parent) ++count;
    }
    return count;
}

} // namespace engine
