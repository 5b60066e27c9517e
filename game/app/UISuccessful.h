#pragma once
#include <string>

#include "game/app/RewardPopUp.h"
#include "game/app/UISuccessfullType.h"

// The mall's reward pop-up. Set all three statics, then open UISuccessful; a static left as it
// was shows the previous caller's value.
class UISuccessful : public RewardPopUp {
public:
    static inline std::string title;
    static inline std::string content;
    static inline UISuccessfullType type = UISuccessfullType::Income2xForever;

    static void Reset();
    // Sets the three arguments and opens the pop-up.
    static void Show(const std::string& titleText, const std::string& contentText, UISuccessfullType icon);

protected:
    const std::string& Title() const override { return title; }
    const std::string& Content() const override { return content; }
    int TypeIndex() const override { return static_cast<int>(type); }
    void SelfClose() override;
};
