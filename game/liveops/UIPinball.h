#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/liveops/PinballBoard.h"

namespace engine {
class ParticleEmitter;
}
class Bonus;
class UIIconball;

// The jackpot ball. It owns the board it falls through and runs it with the frame time in
// the physics' fixed steps; its own place follows the simulated ball. What it touches lights
// pegs and, during a drop, pays the first slot reached. A fall that reaches no slot within
// kFallLimitSeconds is given back.
class UIPinball : public engine::Component {
public:
    static constexpr float kFallLimitSeconds = 20;
    static constexpr const char* kSlotSound = "JackpotBottom";

    engine::Ref<engine::ParticleEmitter> playGameEffect;
    engine::Ref<engine::ParticleEmitter> collisionEffect;
    // The sliding jackpot slot.
    engine::Ref<Bonus> bonusJackpot;
    // The board's pegs and slots in the board's order.
    std::vector<engine::Ref<UIIconball>> pegs;
    std::array<engine::Ref<Bonus>, PinballBoard::kSlots> slots;

    // The ball at its start, out of the simulation.
    void Init();
    // On: the ball falls from its start. Off: back at the start, out of the simulation.
    void PinballState(bool isTrigger);

    PinballBoard& Board() { return *board; }
    const PinballBoard& Board() const { return *board; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPegTouched(int peg);
    void OnSlotTouched(int slot);
    void Follow();

    std::unique_ptr<PinballBoard> board = std::make_unique<PinballBoard>();
};
