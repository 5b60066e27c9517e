#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace engine {

// Sparks, stars and confetti: particles drawn as this image's sprite, each at
// its own place, size, turn and colour, moving in the emitter's own space
// (they follow the emitter when it moves). The object's rect is one particle
// at size 1.
//
// One cycle lasts `duration` seconds: particles come at `rate` per second
// and in bursts at given times of the cycle. A looping emitter starts the
// next cycle at once; one that does not loop stops emitting, and its effect
// has ended when its last particle dies — totalDuration() says when, so a
// template can be removed then. Random draws come from engine::Random, time
// from the frame clock: a seeded run repeats exactly.
class ParticleEmitter : public Image {
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
        float size = 1;     // at birth, times the object's rect
        float rotation = 0; // degrees
        float spin = 0;     // degrees per second
    };

    ParticleEmitter();
    Role uiRole() const override { return Role::Particles; }

    float duration() const { return m_duration; }
    void SetDuration(float seconds);
    bool looping() const { return m_looping; }
    void SetLooping(bool on) { m_looping = on; }
    void SetRate(float perSecond);
    // `count` particles at once, `time` seconds into each cycle.
    void AddBurst(float time, int count);
    void ClearBursts() { m_bursts.clear(); }
    void SetLifetime(float min, float max);
    void SetSpeed(float min, float max);
    // Particles leave at `degrees` (0 is +x, 90 up) give or take `spread`.
    void SetDirection(float degrees, float spread);
    // Where they are born: anywhere in a circle of this radius.
    void SetRadius(float radius);
    // Units per second squared, in the emitter's space (y up).
    void SetGravity(Vec2 g) { m_gravity = g; }
    // Size at birth (times the rect), and at death as a share of that.
    void SetStartSize(float min, float max);
    void SetEndSize(float shareOfStart);
    // Colour at birth and at death, multiplying the sprite.
    void SetColors(Color start, Color end);
    void SetSpin(float minDegreesPerSecond, float maxDegreesPerSecond);
    void SetMaxParticles(int max);
    // Starts a cycle each time the object becomes active.
    void SetPlayOnEnable(bool on) { m_playOnEnable = on; }

    // Starts a cycle from its beginning; particles already out carry on.
    void Play();
    // Stops emitting; particles out live their lives (or go at once with clear).
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Sends `count` particles now, playing or not.
    void Emit(int count);
    bool isEmitting() const { return m_emitting; }
    // Showing particles or about to send more.
    bool isAlive() const { return !m_particles.empty() || MoreToCome(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    // Seconds from Play until the last particle a cycle can make has died:
    // infinite when looping, 0 when the cycle emits nothing.
    float totalDuration() const;
    // What is left of that since the last Play (0 when not playing).
    float remainingTime() const;

    // Where a particle is drawn: its place, turn and size in the emitter's space.
    Affine2 ParticleMatrix(const Particle& p) const;
    Color ParticleColor(const Particle& p) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Burst {
        float time;
        int count;
        bool fired = false;
    };
    // Runs the emission clock `dt` on, spawning what falls in it.
    void AdvanceEmission(float dt);
    void Simulate(float dt);
    float LastEmission() const;
    bool MoreToCome() const;

    float m_duration = 1;
    bool m_looping = false;
    float m_rate = 10;
    std::vector<Burst> m_bursts;
    float m_lifeMin = 1, m_lifeMax = 1;
    float m_speedMin = 100, m_speedMax = 100;
    float m_direction = 90, m_spread = 180;
    float m_radius = 0;
    Vec2 m_gravity;
    float m_sizeMin = 1, m_sizeMax = 1, m_endSize = 1;
    Color m_startColor = Color::White(), m_endColor = Color::White();
    float m_spinMin = 0, m_spinMax = 0;
    int m_maxParticles = 200;
    bool m_playOnEnable = false;

    bool m_emitting = false;
    float m_cycleTime = 0;   // seconds into the current cycle
    float m_sincePlay = 0;   // seconds since the last Play
    float m_carry = 0;       // the rate's fraction of a particle not yet sent
    std::vector<Particle> m_particles;
};

} // namespace engine
