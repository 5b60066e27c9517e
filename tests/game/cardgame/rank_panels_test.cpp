// The avatar panel's locks and choices, and the name entry's cut.
#include <gtest/gtest.h>

#include "game/cardgame/progression/UIAvatar.h"
#include "game/cardgame/progression/UINameInput.h"
#include "game/cardgame/progression/UserLevel.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "LevelEndFixture.h"

namespace {

class RankPanelsTest : public qvtest::LevelEndFixture {};

TEST_F(RankPanelsTest, OnlyWhatTheRankOpensCanBeChosenAndTheWidgetsFollow) {
    // Levels count from 0, so level 3 opens avatars 0 to 3 and only frame 0.
    UserLevelModel::Instance().level = 3; // rank 4
    engine::GameObject* holder = engine::GameObject::Create("rank");
    // Built before the choice is made, so its later colour shows that it was refreshed and not
    // merely created with the new avatar.
    UserLevel* widget = UserLevel::Build(holder);
    Frames(1);
    auto* panel = Open<UIAvatar>(UIPanelType::UIAvatar);
    EXPECT_TRUE(panel->buttonAvatarItems[3]->interactable());
    EXPECT_FALSE(panel->buttonAvatarItems[4]->interactable());
    EXPECT_TRUE(panel->objAvatarItemLocks[4]->activeSelf());
    EXPECT_TRUE(panel->buttonFrameItems[0]->interactable());
    EXPECT_FALSE(panel->buttonFrameItems[1]->interactable());

    // Calls the handler directly, past the disabled button, so the handler has to refuse a locked
    // item itself.
    panel->OnButtonAvatarItemTaped(5);
    EXPECT_EQ(UserLevelModel::Instance().AvatarIndex(), 0) << "a locked avatar is not taken";
    panel->OnButtonAvatarItemTaped(2);
    EXPECT_EQ(UserLevelModel::Instance().AvatarIndex(), 2);
    EXPECT_TRUE(panel->objAvatarItemSelects[2]->activeSelf());
    EXPECT_FALSE(panel->objAvatarItemSelects[0]->activeSelf());
    EXPECT_EQ(widget->imageAvatar->color(), UserLevel::AvatarColor(2)) << "every rank widget shows the choice";

    // The rank changes while the panel is open, and the frame chosen below must be accepted under
    // the new rank.
    UserLevelModel::Instance().level = 4; // rank 5 opens frame 1
    panel->OnButtonFrameTaped();
    EXPECT_TRUE(panel->objFrameContent->activeSelf());
    EXPECT_FALSE(panel->objAvatarContent->activeSelf());
    panel->OnButtonFrameItemTaped(1);
    EXPECT_EQ(UserLevelModel::Instance().FrameIndex(), 1);
}

TEST_F(RankPanelsTest, ANameIsCutTo18UnitsAndAnEmptyOneKeepsTheOld) {
    auto* panel = Open<UINameInput>(UIPanelType::UINameInput);
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The order of the rows matters: the empty entry is expected to leave "Ann" from the row
    // before. The first row types 20 letters and keeps the 18 up to R.
    for (const Case c : {Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQR"}, Case{"Ann", "Ann"}, Case{"", "Ann"}}) {
        SCOPED_TRACE(c.typed);
        // Setting the text raises no event, so the name is stored by the explicit call to
        // OnInputEnd.
        panel->inputField->SetTextWithoutNotify(c.typed);
        panel->OnInputEnd();
        EXPECT_EQ(UserLevelModel::Instance().Name(), c.stored);
    }
}

} // namespace
