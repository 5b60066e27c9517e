#pragma once
#include <string>

#include "game/app/ToastPanel.h"

// The notice of the lucky draws, shown like UITips without the dimming mask.
class UITipsLucky : public ToastPanel {
public:
    static inline std::string contentString;

protected:
    const std::string& Message() const override { return contentString; }
};
