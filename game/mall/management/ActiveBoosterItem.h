#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mall/management/BOOSTER_TYPE.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// One running boost in the boost panel's list: its icon, factor and time left, redrawn every
// second while it exists.
class ActiveBoosterItem : public engine::Component {
public:
    static constexpr std::array<const char*, kTimedBoosterCount> stringX = {"2x",  "4x",  "5x",   "10x",
                                                                           "20x", "50x", "100x", "500x"};

    BOOSTER_TYPE boosterType = BOOSTER_TYPE::BOOSTER_2X;
    // Set by the template.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textContent, textTime;

    void SetType(BOOSTER_TYPE type);
    void RefreshContent();
    // At most two parts of days, hours, minutes and seconds, each ending in a space.
    static std::string TimeText(double seconds);
    static std::string IconOf(BOOSTER_TYPE type);

protected:
    void Start() override;
};
