/*
 * Simulates particles on the frame clock and works out how each one looks from its age. Play
 * resets the cycle; after that each Update moves and removes the particles already out, then
 * AdvanceEmission walks the cycle and adds new ones through Emit, which applies the cap. Size and
 * colour are not stored as they change: ParticleMatrix and ParticleColor derive them from age over
 * lifetime when asked.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
// A negative value becomes 0, while NaN or infinity becomes the fallback: with fallback 1, -2
// gives 0 and NaN gives 1.
float NonNegative(float v, float fallback) { return std::max(0.0f, Finite(v, fallback)); }

// Ordered (min, max) from any two values.
void SetRange(float& lo, float& hi, float a, float b, float fallback) {
    // Each end falls back by itself before the two are ordered, so (5, 2) is stored as 2 to 5.
    a = Finite(a, fallback);
    b = Finite(b, fallback);
    lo = std::min(a, b);
    hi = std::max(a, b);
}

} // namespace

ParticleEmitter::ParticleEmitter() {
    // Effects never catch taps meant for what is under them.
    SetRaycastTarget(false);
}

void ParticleEmitter::SetDuration(float seconds) { m_duration = NonNegative(seconds, 1); }
void ParticleEmitter::SetRate(float perSecond) { m_rate = NonNegative(perSecond, 0); }

void ParticleEmitter::AddBurst(float time, int count) {
    // A new burst starts unfired. Added mid-cycle with its time already past, it goes off at the
    // next emission step, since AdvanceEmission tests only an upper bound.
    if (count > 0) m_bursts.push_back({NonNegative(time, 0), count});
}

void ParticleEmitter::SetLifetime(float min, float max) {
    SetRange(m_lifeMin, m_lifeMax, NonNegative(min, 1), NonNegative(max, 1), 1);
}

void ParticleEmitter::SetSpeed(float min, float max) { SetRange(m_speedMin, m_speedMax, min, max, 0); }

void ParticleEmitter::SetDirection(float degrees, float spread) {
    m_direction = Finite(degrees, 90);
    m_spread = std::clamp(Finite(spread, 0), 0.0f, 180.0f);
}

void ParticleEmitter::SetRadius(float radius) { m_radius = NonNegative(radius, 0); }

void ParticleEmitter::SetStartSize(float min, float max) {
    SetRange(m_sizeMin, m_sizeMax, NonNegative(min, 1), NonNegative(max, 1), 1);
}

void ParticleEmitter::SetEndSize(float shareOfStart) { m_endSize = NonNegative(shareOfStart, 1); }

void ParticleEmitter::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
}

void ParticleEmitter::SetSpin(float minDegreesPerSecond, float maxDegreesPerSecond) {
    SetRange(m_spinMin, m_spinMax, minDegreesPerSecond, maxDegreesPerSecond, 0);
}

void ParticleEmitter::SetMaxParticles(int max) { m_maxParticles = std::max(0, max); }

void ParticleEmitter::Play() {
    m_emitting = true;
    m_cycleTime = 0;
    // Runs on across cycles, unlike m_cycleTime, because remainingTime measures from Play.
    m_sincePlay = 0;
    m_carry = 0;
    for (Burst& b : m_bursts) b.fired = false;
}

void ParticleEmitter::Stop(bool clear) {
    m_emitting = false;
    if (clear) Clear();
}

void ParticleEmitter::Emit(int count) {
    // With 195 out and a cap of 200, asking for 10 sends 5. If the cap was lowered below the
    // number out, this goes negative and the loop does nothing.
    count = std::min(count, m_maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float along = Random::Range(0.0f, 2 * 3.14159265f);
        // The square root spreads births evenly over the circle's area; a plain draw would crowd
        // the centre. A draw of 0.25 gives half the radius, the circle holding a quarter of the
        // area.
        const float r = m_radius * std::sqrt(Random::Value());
        p.position = {r * std::cos(along), r * std::sin(along)};
        const float heading = (m_direction + Random::Range(-m_spread, m_spread)) * kDegrees;
        const float speed = Random::Range(m_speedMin, m_speedMax);
        p.velocity = {speed * std::cos(heading), speed * std::sin(heading)};
        p.lifetime = Random::Range(m_lifeMin, m_lifeMax);
        p.size = Random::Range(m_sizeMin, m_sizeMax);
        p.spin = Random::Range(m_spinMin, m_spinMax);
        // Without spin the particle stays upright and no number is drawn, so turning spin on
        // shifts the later draws of a seeded run.
        p.rotation = m_spinMin == 0 && m_spinMax == 0 ? 0 : Random::Range(0.0f, 360.0f);
        m_particles.push_back(p);
    }
}

float ParticleEmitter::LastEmission() const {
    // -1 means nothing is ever emitted, which must stay distinct from a last burst at time 0.
    float last = -1;
    if (m_rate > 0 && m_duration > 0) last = m_duration;
    for (const Burst& b : m_bursts)
        if (b.time <= m_duration) last = std::max(last, b.time);
    return last;
}

bool ParticleEmitter::MoreToCome() const {
    if (!m_emitting) return false;
    if (m_looping || (m_rate > 0 && m_cycleTime < m_duration)) return true;
    return std::any_of(m_bursts.begin(), m_bursts.end(), [this](const Burst& b) { return !b.fired && b.time <= m_duration; });
}

float ParticleEmitter::totalDuration() const {
    if (m_looping) return std::numeric_limits<float>::infinity();
    const float last = LastEmission();
    // Uses the longest lifetime, so it is an upper bound: a lone burst at 0.5 with lifetimes of 1
    // to 2 gives 2.5, even if the draws were shorter.
    return last < 0 ? 0 : last + m_lifeMax;
}

float ParticleEmitter::remainingTime() const {
    if (!isAlive()) return 0;
    return std::max(0.0f, totalDuration() - m_sincePlay);
}

void ParticleEmitter::AdvanceEmission(float dt) {
    // A looping cycle of no length would never end.
    const float cycle = m_looping ? std::max(m_duration, 0.01f) : m_duration;
    float left = dt;
    while (m_emitting) {
        // A frame that crosses the cycle's end is split there: at 0.9 of a 1-second loop, a dt of
        // 0.3 runs as 0.1, then 0.2 in the next cycle.
        const float step = std::min(left, cycle - m_cycleTime);
        const float end = m_cycleTime + step;
        for (Burst& b : m_bursts)
            if (!b.fired && b.time <= end && b.time <= cycle) {
                b.fired = true;
                Emit(b.count);
            }
        // Carries fractions between frames so low rates still emit: at 10 per second and 0.016 s
        // steps, the seventh step reaches 1.12, sends one particle and keeps 0.12.
        m_carry += m_rate * step;
        const int n = static_cast<int>(m_carry);
        m_carry -= static_cast<float>(n);
        Emit(n);
        m_cycleTime = end;
        left -= step;
        if (m_cycleTime < cycle) break;
        if (!m_looping) {
            m_emitting = false;
            break;
        }
        m_cycleTime = 0;
        for (Burst& b : m_bursts) b.fired = false;
        // When the frame ends exactly on the boundary, the new cycle waits for the next update,
        // and so do its bursts at time 0.
        if (left <= 0) break;
    }
}

void ParticleEmitter::Simulate(float dt) {
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts in this step: from rest with
        // gravity -100 and dt 0.1, velocity becomes -10 and the move is -1.
        p.velocity = p.velocity + m_gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // The dead go before this frame's emission, which frees their room under the cap.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::OnEnable() {
    Image::OnEnable();
    if (m_playOnEnable) Play();
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    m_sincePlay += dt;
    // Those already out move first, so a newborn shows where it was born.
    Simulate(dt);
    AdvanceEmission(dt);
}

Affine2 ParticleEmitter::ParticleMatrix(const Particle& p) const {
    // A zero lifetime counts as the end of life, which avoids dividing by zero.
    const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    // Goes linearly from the birth size to its end share: size 2 with end share 0.5 is 1.5 halfway
    // through.
    const float s = p.size * (1 + (m_endSize - 1) * t);
    return Affine2::Trs(p.position, p.rotation, {s, s});
}

Color ParticleEmitter::ParticleColor(const Particle& p) const {
    const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    return Color::Lerp(m_startColor, m_endColor, t);
}

} // namespace engine
