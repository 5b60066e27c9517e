#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelStars;

// One level button of the map: its number, whether the level is locked, open or won, and its
// stars; a tap on an open level leads into it.
class LevelButtonItem : public engine::Component {
public:
    // Number outlines of a won and of an open level.
    static constexpr engine::Color kWonOutline{219 / 255.f, 177 / 255.f, 0};
    static constexpr engine::Color kOpenOutline{53 / 255.f, 121 / 255.f, 93 / 255.f};

    engine::Ref<engine::Text> textLevelNumber;
    // [0] open, [2] won.
    std::array<std::string, 3> unlockedSprites;
    // [0] locked.
    std::array<std::string, 1> lockedSprites;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Button> button;
    engine::Ref<LevelStars> levelStars;

    int LevelNumber() const { return levelNumber; }
    // Stores the number and redraws the button from the level records.
    void SetLevelNumber(int number);
    void OnButtonLevelTaped();

    // Won at least once, whether on its first play or after failures.
    static bool IsWon(int level);

protected:
    void Awake() override;

private:
    void Redraw();

    int levelNumber = 0;
};
