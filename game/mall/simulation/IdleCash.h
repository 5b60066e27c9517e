#pragma once
#include "engine/core/Component.h"
#include "game/app/BigNum.h"

namespace engine {
class Text;
}

// The mall's income per second on the screen. Every second it recomputes the rate from the
// stations and stores it, with the away stamp, for the time the mall is not shown.
class IdleCash : public engine::Component {
public:
    static constexpr float kRepeatSeconds = 1;
    // The last rate computed for the current mall, before multipliers.
    static inline BigNum idleCash{0.0f};

    explicit IdleCash(engine::Text* label) : text(label) {}
    engine::Text* text;

    // The smallest of the manager-run stores', the elevator's and the warehouse's output,
    // over 10; the stored rate while the stations are not on the screen.
    BigNum GetCurrentIdleCash() const;
    void RefreshContent();
    void OutputHasChanged();
    static void UpdateIdleDataAndTime(const BigNum& rate);

protected:
    void Start() override;
};
