#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/SelfClosingPanel.h"

namespace engine {
class Text;
}

// A short confirmation of a reward: a title, a line and the icon of what was received, gone
// after two seconds. It only shows; the caller grants the reward. The arguments are the
// concrete pop-up's statics, set by the caller just before it opens the pop-up.
class RewardPopUp : public SelfClosingPanel {
public:
    engine::Ref<engine::Text> textTitel;
    engine::Ref<engine::Text> textBottom;
    // The icons, by type value: only the one of the type shows.
    std::vector<engine::Ref<engine::GameObject>> ojbContents;

    void OnEnter() override;
    void RefreshContent() override;

protected:
    virtual const std::string& Title() const = 0;
    virtual const std::string& Content() const = 0;
    virtual int TypeIndex() const = 0;
};
