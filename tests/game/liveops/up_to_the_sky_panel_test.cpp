// The ladder's panel and its map entry during a window at step 0.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/UIUpToTheSky.h"
#include "game/liveops/UpSkyItem.h"
#include "game/liveops/UpToTheSkyItem.h"
#include "game/liveops/UpToTheSkyModel.h"
#include "ChestPanelFixture.h"

namespace {

class UpToTheSkyPanelTest : public qvtest::ChestPanelFixture {
protected:
    // The game clock must exist before a test runs, as Pass and the window's countdown both work
    // on it.
    void SetUp() override {
        ChestPanelFixture::SetUp();
        TimeManager::CreatTimeManager();
    }
    static void StartWindow() {
        // Touching the model first makes sure it exists when the event fires, so that it can
        // react. 521 is one of the levels that start a window.
        UpToTheSkyModel::Instance();
        LevelDataManager::Instance().SetOpenLevelsCount(521);
        LevelDataManager::actionOpenLevelChanged.Invoke();
    }
    static void Pass(double seconds) {
        TimeManager& clock = *TimeManager::Instance();
        // AddSeconds returns a new time, so the result is stored back. This moves the game clock
        // at once, without running frames.
        clock.dateTime = clock.dateTime.AddSeconds(seconds);
    }
    UpToTheSkyItem* Entry() {
        return engine::Resources::Instantiate("UpToTheSkyItem", canvas)->GetComponent<UpToTheSkyItem>();
    }
};

TEST_F(UpToTheSkyPanelTest, TheEntryShowsOnlyWhileAWindowRuns) {
    UpToTheSkyItem* entry = Entry();
    EXPECT_FALSE(entry->textLeftTime->gameObject()->activeInHierarchy()) << "no window yet";
    StartWindow();
    // One second into a window of 60 hours leaves 59:59:59; the hours are not split into days.
    Pass(1);
    entry->RefreshContent();
    EXPECT_TRUE(entry->textLeftTime->gameObject()->activeInHierarchy());
    EXPECT_EQ(entry->textLeftTime->text(), "59:59:59");
    EXPECT_TRUE(entry->buttonOpen->interactable());
    // With the second already passed this makes 216000 s, exactly 60 hours, and at that moment the
    // entry is hidden and its button disabled.
    Pass(215999);
    entry->RefreshContent();
    EXPECT_FALSE(entry->textLeftTime->gameObject()->activeInHierarchy());
    EXPECT_FALSE(entry->buttonOpen->interactable());
}

TEST_F(UpToTheSkyPanelTest, AtStepZeroThePanelHidesThePraiseAndClimbsToTheFirstStep) {
    StartWindow();
    Pass(3600);
    UpToTheSkyItem* entry = Entry();
    entry->OnButtonOpenTaped();
    // The panel is looked up without running a frame, so the checks that follow see it before its
    // animation: slider at 0 and every step off. A panel of another class would give null and end
    // the test.
    auto* panel = dynamic_cast<UIUpToTheSky*>(UIManager::Instance().GetPanel(UIPanelType::UIUpToTheSky));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->textLevel->gameObject()->activeSelf());
    EXPECT_EQ(panel->textLeftTime->text(), "59:00:00");
    EXPECT_FLOAT_EQ(panel->slider->value(), 0);
    for (const auto& step : panel->items) EXPECT_FALSE(step->IsEnable());
    // After 0.9 s the slider has reached the first step and that step alone of the two checked is
    // on.
    RunFor(0.9f);
    EXPECT_NEAR(panel->slider->value(), UIUpToTheSky::kFirstStep, 1e-4);
    EXPECT_TRUE(panel->items[0]->IsEnable());
    EXPECT_TRUE(panel->items[0]->imageLights[0]->gameObject()->activeSelf()) << "the step reached glows";
    EXPECT_FALSE(panel->items[1]->IsEnable());
}

} // namespace
