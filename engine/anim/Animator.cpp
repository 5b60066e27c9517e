/*
 * Runs a state machine that moves one object's visuals through timed states. AnimationSystem calls
 * Step, which enters the default state if none is current, takes at most one transition, then
 * advances time, applies the visuals and raises the events passed. Handlers may call back in to
 * change state or switch the animator off, so m_serial is bumped at each entry and each disable,
 * and code that has called a handler checks it through Still before going on. States and
 * transitions are held by pointer, so references handed out while building stay valid.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// With a 0.25 s clip and a 25 s step, 100 wraps are counted in m_loops, but only the first 64
// loops raise events, plus the last partial stretch.
constexpr int kMaxLoopsPerStep = 64; // a huge step on a tiny looping clip raises no more
}

AnimatorState& Animator::AddState(const std::string& name, float duration, bool loop) {
    if (AnimatorState* existing = FindState(name)) {
        Log::Warning("Animator on '" + this->name() + "': state '" + name + "' added twice; the first one stays");
        return *existing;
    }
    m_states.push_back(std::make_unique<AnimatorState>(*this, name, duration, loop));
    if (m_default.empty()) m_default = name;
    return *m_states.back();
}

AnimatorState* Animator::FindState(const std::string& name) const {
    for (const auto& s : m_states)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Animator::SetDefaultState(const std::string& name) {
    if (!FindState(name)) {
        Log::Warning("Animator on '" + this->name() + "': no state '" + name + "' to start in");
        return;
    }
    m_default = name;
}

AnimatorState* Animator::DefaultState() const { return FindState(m_default); }

AnimatorTransition& Animator::AddTransition(const std::string& from, const std::string& to) {
    m_transitions.push_back(std::make_unique<AnimatorTransition>(from, to));
    return *m_transitions.back();
}

AnimatorTransition& Animator::AddAnyStateTransition(const std::string& to) { return AddTransition({}, to); }

// Overwrites an existing entry, so adding a parameter again also resets its current value. The
// value given becomes the default that ResetParameters goes back to.
void Animator::Declare(const std::string& name, Kind kind, int value, bool flag) {
    m_params[name] = Parameter{kind, value, flag, value, flag};
}

void Animator::AddTrigger(const std::string& name) { Declare(name, Kind::Trigger, 0, false); }
void Animator::AddInteger(const std::string& name, int defaultValue) { Declare(name, Kind::Int, defaultValue, false); }
void Animator::AddBool(const std::string& name, bool defaultValue) { Declare(name, Kind::Bool, 0, defaultValue); }

const Animator::Parameter* Animator::Find(const std::string& name, Kind kind) const {
    const auto it = m_params.find(name);
    return it != m_params.end() && it->second.kind == kind ? &it->second : nullptr;
}

// A parameter a transition names comes into being with its first use; any
// other name is a mistake worth a log line, as on the phone engine.
Animator::Parameter* Animator::Resolve(const std::string& name, Kind kind) {
    auto it = m_params.find(name);
    // The first condition that names the parameter, in the order transitions were added, decides
    // its kind; it starts at 0 or false.
    if (it == m_params.end())
        for (const auto& t : m_transitions)
            for (const auto& c : t->conditions())
                if (c.parameter == name && it == m_params.end()) {
                    Declare(name, c.kind, 0, false);
                    it = m_params.find(name);
                }
    if (it == m_params.end()) {
        Log::Warning("Animator on '" + this->name() + "': parameter '" + name + "' does not exist");
        return nullptr;
    }
    if (it->second.kind != kind) {
        Log::Warning("Animator on '" + this->name() + "': parameter '" + name + "' is of another type");
        return nullptr;
    }
    return &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = Resolve(name, Kind::Trigger)) p->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Resolve(name, Kind::Trigger)) p->flag = false;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Parameter* p = Resolve(name, Kind::Int)) p->value = value;
}

int Animator::GetInteger(const std::string& name) const {
    const Parameter* p = Find(name, Kind::Int);
    return p ? p->value : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = Resolve(name, Kind::Bool)) p->flag = value;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = Find(name, Kind::Bool);
    return p && p->flag;
}

void Animator::ResetParameters() {
    for (auto& [name, p] : m_params) {
        p.value = p.defaultValue;
        p.flag = p.defaultFlag;
    }
}

void Animator::SetSpeed(float speed) { m_speed = std::max(speed, 0.0f); }

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    if (m_current) return m_current->name();
    const AnimatorState* d = DefaultState();
    return d ? d->name() : kNone;
}

// A looping 2 s state with 3 loops done and 0.5 s into the next gives 3 + 0.25 = 3.25. A
// zero-length state reads 1, so the default exit time is met at once, while one above 1 never is.
float Animator::normalizedTime() const {
    if (!m_current) return 0;
    const float d = m_current->duration();
    if (d <= 0) return 1;
    return static_cast<float>(m_loops) + m_time / d;
}

void Animator::OnEnable() { AnimationSystem::Get().Register(this); }

void Animator::OnDisable() {
    AnimationSystem::Get().Unregister(this);
    // Bumped even when the state is kept, so an event loop that this call interrupts stops, even
    // if a handler switches the animator on again straight away.
    ++m_serial;
    if (keepStateOnDisable) return;
    m_current = nullptr;
    ResetParameters();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    AnimatorState* s = FindState(state);
    if (!s) {
        Log::Warning("Animator on '" + name() + "': no state '" + state + "' to play");
        return;
    }
    Enter(*s, std::max(normalizedTime, 0.0f));
}

// Transitions are tried even when dt or speed is 0; only Advance needs positive time. A state just
// entered gets this step's full dt too.
void Animator::Step(float dt) {
    if (m_states.empty()) return;
    if (!m_current) {
        AnimatorState* d = DefaultState();
        if (!d) return;
        const uint64_t serial = m_serial;
        Enter(*d, 0);
        // Enter bumps m_serial once, so serial + 1 means that nothing else was entered and the
        // animator was not switched off meanwhile.
        if (!Still(serial + 1)) return;
    }
    const uint64_t serial = m_serial;
    if (TryTransition() && !Still(serial + 1)) return;
    Advance(dt * m_speed);
}

// An undeclared bool counts as false and an undeclared int as 0, so Less with 3 holds before the
// parameter is ever set; an undeclared trigger never holds.
bool Animator::Holds(const AnimatorTransition::Condition& c) const {
    const Parameter* p = Find(c.parameter, c.kind);
    switch (c.kind) {
    case Kind::Trigger: return p && p->flag;
    case Kind::Bool: return (p && p->flag) == c.flag;
    case Kind::Int: {
        const int v = p ? p->value : 0;
        switch (c.compare) {
        case AnimatorTransition::Compare::Equals: return v == c.value;
        case AnimatorTransition::Compare::NotEquals: return v != c.value;
        case AnimatorTransition::Compare::Greater: return v > c.value;
        case AnimatorTransition::Compare::Less: return v < c.value;
        }
    }
    }
    return false;
}

bool Animator::Allows(const AnimatorTransition& t, const AnimatorState* target) const {
    if (!t.fromAnyState() && t.from() != m_current->name()) return false;
    // Only transitions from any state need the self check; one that names its own target as `from`
    // may restart it.
    if (t.fromAnyState() && target == m_current && !t.canTransitionToSelf()) return false;
    if (t.hasExitTime() && normalizedTime() < t.exitTime()) return false;
    return std::all_of(t.conditions().begin(), t.conditions().end(), [this](const auto& c) { return Holds(c); });
}

// Transitions from any state go first, then those of the current state, each
// group in the order they were added.
bool Animator::TryTransition() {
    for (const bool anyState : {true, false})
        for (const auto& t : m_transitions) {
            if (t->fromAnyState() != anyState) continue;
            AnimatorState* target = FindState(t->to());
            if (!target) {
                if (std::find(m_reported.begin(), m_reported.end(), t.get()) == m_reported.end()) {
                    m_reported.push_back(t.get());
                    Log::Warning("Animator on '" + name() + "': transition to missing state '" + t->to() + "'");
                }
                continue;
            }
            if (!Allows(*t, target)) continue;
            // Every trigger the transition names is used up, and before Enter, so a trigger set by
            // a stateEntered handler survives for the next try.
            for (const auto& c : t->conditions())
                if (c.kind == Kind::Trigger) m_params[c.parameter].flag = false;
            Enter(*target, 0);
            return true;
        }
    return false;
}

void Animator::Enter(AnimatorState& state, float normalizedTime) {
    const uint64_t serial = ++m_serial;
    m_current = &state;
    const float d = state.duration();
    // For a looping 2 s state, normalizedTime 1.25 gives m_loops 1 and m_time 0.5; for one that
    // does not loop, m_time becomes 2.5, past its events.
    m_loops = state.loop() ? static_cast<int>(std::floor(normalizedTime)) : 0;
    const float local = state.loop() ? normalizedTime - static_cast<float>(m_loops) : normalizedTime;
    m_time = local * d;
    // No normalized time is negative, so -1 makes ApplyCurrent run the visuals even if the new
    // state starts at the value last applied.
    m_lastApplied = -1;
    ApplyCurrent();
    stateEntered.Invoke(state.name());
    if (!Still(serial)) return;
    // lo equals hi here: only events exactly at the starting point fire, and Advance then leaves
    // that point out.
    RaiseEvents(m_time, m_time, true, serial);
}

void Animator::ApplyCurrent() {
    const float d = m_current->duration();
    float n = d > 0 ? m_time / d : 1.0f;
    // m_time runs on past the end, but the clamp holds n at 1, so a finished clip is not applied
    // again at every step.
    if (!m_current->loop()) n = std::min(n, 1.0f);
    if (n == m_lastApplied) return;
    m_lastApplied = n;
    m_current->Apply(n);
}

void Animator::Advance(float dt) {
    if (dt <= 0 || !m_current) return;
    const uint64_t serial = m_serial;
    const float d = m_current->duration();
    const float prev = m_time;
    float t = prev + dt;
    if (!m_current->loop() || d <= 0) {
        m_time = t;
        ApplyCurrent();
        RaiseEvents(prev, std::min(t, d), false, serial);
        return;
    }
    const int wraps = static_cast<int>(std::floor(t / d));
    t -= static_cast<float>(wraps) * d;
    m_time = t;
    m_loops += wraps;
    ApplyCurrent();
    float from = prev;
    bool includeFrom = false;
    // Example: d = 1, prev = 0.75, dt = 1.5 gives 2 wraps and t = 0.25, raising (0.75, 1], [0, 1]
    // and [0, 0.25]. Stretches after a wrap include 0, or events at the loop start would be
    // missed.
    for (int w = 0; w < std::min(wraps, kMaxLoopsPerStep); ++w) {
        if (!RaiseEvents(from, d, includeFrom, serial)) return;
        from = 0;
        includeFrom = true;
    }
    RaiseEvents(from, t, includeFrom, serial);
}

bool Animator::RaiseEvents(float lo, float hi, bool includeLo, uint64_t serial) {
    AnimatorState* state = m_current;
    for (size_t i = 0; i < state->events().size(); ++i) {
        const AnimatorState::Event e = state->events()[i]; // a handler may add events
        if (e.time > hi) break;
        if (e.time < lo || (e.time == lo && !includeLo)) continue;
        if (!gameObject()->SendMessage(e.method, e.arg))
            Log::Warning("Animator on '" + name() + "': no component handles the event '" + e.method + "'");
        if (!Still(serial)) return false;
    }
    return true;
}

} // namespace engine
