#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// The small cash picture of the current cash type, following a change of cash type.
class CashIcon : public engine::Component {
public:
    static constexpr std::array<const char*, 3> kSprites = {"Images/game/img_cash_normal", "Images/game/img_cash_blue",
                                                            "Images/game/img_cash_red"};
    // The sprite of a cash type (0 normal, 1 ice, 2 fire); an unknown type shows the normal one.
    static std::string GetCashSprite(int cash);

protected:
    void Start() override;
    virtual std::string SpriteOf(int cash) const { return GetCashSprite(cash); }

private:
    void Refresh();
};
