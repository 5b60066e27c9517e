#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/app/SelfClosingPanel.h"

namespace engine {
class Text;
}

// A one-line notice that goes after two seconds. The message is the concrete toast's static
// `contentString`, set by the caller just before it opens the toast.
class ToastPanel : public SelfClosingPanel {
public:
    engine::Ref<engine::Text> textContent;

    void OnEnter() override;
    void RefreshContent() override;

protected:
    virtual const std::string& Message() const = 0;
    // The effect it opens with; none when empty.
    virtual const char* Sound() const { return "tips"; }
};
