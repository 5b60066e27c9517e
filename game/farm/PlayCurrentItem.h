#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/MonoSingleton.h"

// The home map's Play button: the number of the highest open level, shown once the current
// mall's first porter works, and a tap that starts that level.
class PlayCurrentItem : public MonoSingleton<PlayCurrentItem> {
public:
    static constexpr int kPlayProgressStep = 3;
    static constexpr int kThirdLevelProgressStep = 10;
    static constexpr int kThirdLevel = 3;

    engine::Ref<engine::Text> textLevelNumber;

    void RefreshContent();
    void OnButtonPlayTaped();
    // What a Play tap opens for the player's lives: the play panel, or the lives panel when
    // there is no life and no unlimited time.
    static bool CanPlay();

protected:
    // Hidden or shown, it follows its two events for as long as it exists.
    void Awake() override;
};
