#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The game clock as hh:mm:ss, set again only when the second changes.
class ClockLabel : public engine::Component {
public:
    explicit ClockLabel(engine::Text* text) : label(text) {}
    engine::Text* label;

protected:
    void Update() override;

private:
    std::string m_shown;
};
