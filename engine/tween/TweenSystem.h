#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// Owns and advances every tween. Joins the frame loop the first time it is
// used; Engine::Reset kills all tweens without callbacks.
class TweenSystem : public IFrameSystem {
public:
    static TweenSystem& Get();
    ~TweenSystem() override;

    int Order() const override { return 100; }
    void Update(float dt) override;
    void Reset() override;
    // Kills (raising OnKill) the top-level tweens tied to any of these objects.
    void EndCallbacksOf(const std::unordered_set<const Object*>& objects) override;

    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0; // 0: no tween
    };

    // Takes ownership; the tween starts playing at the next update.
    Id Add(std::unique_ptr<TweenCore> core);
    // The live tween behind a handle, or null once it was killed.
    TweenCore* Find(Id id) const;
    Id IdOf(const TweenCore& core) const { return {core.slot, m_slots[core.slot].generation}; }

    // Raises OnKill; the memory goes at the end of the next update.
    void Kill(TweenCore& core);
    // Jumps to the end (raising OnComplete) and kills.
    void Complete(TweenCore& core, bool withCallbacks);
    // Nests `child` in `parent`: from now on the sequence drives it.
    void Adopt(TweenCore& parent, TweenCore& child);

    // Top-level tweens of a target; returns how many were affected.
    int KillTarget(const Object* target, bool complete);
    int CompleteTarget(const Object* target);
    int CountTarget(const Object* target) const;
    void KillAll(bool complete);
    // Top-level tweens still alive.
    size_t ActiveCount() const;

private:
    TweenSystem();
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };
    void Advance(TweenCore& core, float dt);
    void MarkKilled(TweenCore& core);
    void Release(uint32_t slot);
    void Compact();

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_top; // slots of top-level tweens, in creation order
    int m_busy = 0; // > 0 while tween code is on the stack
};

} // namespace engine
