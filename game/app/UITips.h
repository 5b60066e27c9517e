#pragma once
#include <string>

#include "game/app/ToastPanel.h"

// The notice of the mall, the card side and the shop: shown over whatever is open, without the
// dimming mask.
class UITips : public ToastPanel {
public:
    static inline std::string contentString;

protected:
    const std::string& Message() const override { return contentString; }
};
