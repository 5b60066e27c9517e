#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace engine {

// A small animation state machine set up in code: named states with lengths,
// transitions on triggers, int and bool parameters and exit times, animation
// events that call registered methods on the object's components, and
// per-state visuals. A panel's open and close:
//   anim->AddState("Idle", 0);
//   anim->AddState("Open", 0.25f).Scale(0.8f, 1, Ease::OutBack);
//   anim->AddState("Close", 0.2f).Scale(1, 0.8f).AddEvent(0.2f, "OnEventFinish");
//   anim->AddAnyStateTransition("Open").OnTrigger("open");
//   anim->AddAnyStateTransition("Close").OnTrigger("close");
// It plays while enabled and active; switched off it forgets its state and
// parameters (unless keepStateOnDisable) and starts from the default state.
class Animator : public Component, public AnimationSystem::Client {
public:
    Animator() = default;

    // The first state added is the default one.
    AnimatorState& AddState(const std::string& name, float duration, bool loop = false);
    AnimatorState* FindState(const std::string& name) const;
    void SetDefaultState(const std::string& name);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    // Parameters named by a transition's conditions exist without being added.
    void AddTrigger(const std::string& name);
    void AddInteger(const std::string& name, int defaultValue = 0);
    void AddBool(const std::string& name, bool defaultValue = false);
    bool HasParameter(const std::string& name) const { return m_params.count(name) != 0; }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Switches to a state at once, at a point of its length (0..1).
    void Play(const std::string& state, float normalizedTime = 0);

    float speed() const { return m_speed; }
    void SetSpeed(float speed);
    bool keepStateOnDisable = false;

    // Before the first frame: the default state.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    // Plays of the current state so far: 0.5 halfway through the first.
    float normalizedTime() const;

    Action<const std::string&> stateEntered;

    // Advances by `dt` seconds (scaled by speed); the frame loop calls it.
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorTransition::Condition::Kind kind;
        int value = 0;
        bool flag = false;
        int defaultValue = 0;
        bool defaultFlag = false;
    };
    using Kind = AnimatorTransition::Condition::Kind;

    void AdvanceAnimation(float dt) override { Step(dt); }
    AnimatorState* DefaultState() const;
    Parameter* Resolve(const std::string& name, Kind kind);
    const Parameter* Find(const std::string& name, Kind kind) const;
    void Declare(const std::string& name, Kind kind, int value, bool flag);
    void ResetParameters();

    bool TryTransition();
    bool Allows(const AnimatorTransition& t, const AnimatorState* target) const;
    bool Holds(const AnimatorTransition::Condition& c) const;
    void Enter(AnimatorState& state, float normalizedTime);
    void Advance(float dt);
    void ApplyCurrent();
    // Raises the current state's events in (lo, hi] ([lo, hi] with includeLo);
    // false when one of them changed the state or switched the animator off.
    bool RaiseEvents(float lo, float hi, bool includeLo, uint64_t serial);
    bool Still(uint64_t serial) const { return m_serial == serial && !IsDestroying() && isActiveAndEnabled(); }

    std::vector<std::unique_ptr<AnimatorState>> m_states;
    std::vector<std::unique_ptr<AnimatorTransition>> m_transitions;
    std::vector<const AnimatorTransition*> m_reported; // transitions to missing states, logged once
    std::map<std::string, Parameter> m_params;
    std::string m_default;

    AnimatorState* m_current = nullptr;
    float m_time = 0; // seconds into the current loop (a clip that does not loop keeps counting)
    int m_loops = 0;
    float m_lastApplied = -1;
    uint64_t m_serial = 0; // changes with every state entered and every switch-off
    float m_speed = 1;
};

} // namespace engine
