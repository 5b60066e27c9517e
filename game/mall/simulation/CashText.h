#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The balance of the current cash type in its short form, following every cash change.
class CashText : public engine::Component {
public:
    explicit CashText(engine::Text* label) : text(label) {}
    engine::Text* text;

protected:
    void Start() override;
    virtual int CashType() const;

private:
    void Refresh();
};
