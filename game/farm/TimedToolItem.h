#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/farm/FarmToolItem.h"
#include "game/farm/OnlyOneGuide.h"

// A tool button that stamps the game clock on each tap and points its hint arrow at itself
// when it has gone unused for a while with some left.
class TimedToolItem : public FarmToolItem {
public:
    engine::Ref<OnlyOneGuide> objArrowTip;

    void RefreshArrowGuide();
    // Whole seconds since the last tap; 0 before the first.
    int GetLastUsePassedTime() const;

protected:
    virtual const char* StampKey() const = 0;
    virtual int ArrowAfterSeconds() const = 0;
    void OnEnable() override;
    void StampNow();
};
