#pragma once
#include <string>

#include "game/app/ToastPanel.h"

// The shop's next-purchase notice, low on the screen; an ordinary dimmed panel that plays no sound.
class UITipsBottom : public ToastPanel {
public:
    static inline std::string contentString;

    // Sets the message and opens the toast.
    static void Show(const std::string& message);

protected:
    const std::string& Message() const override { return contentString; }
    const char* Sound() const override { return nullptr; }
};
