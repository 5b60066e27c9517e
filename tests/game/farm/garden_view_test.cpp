/*
 * Tests the flower garden: its shelves, the check that grows a flower one step, and the feeding
 * that turns points into growth. ShelvesModel keeps the progress in prefs, so a test can write a
 * position there and then build the view to start from it. Points fly from the balance to the
 * current slot and fill its step; once the step is full, further growth waits for the player to
 * tap the check. The feeding tests compare the balance with the garden's experience, so a point
 * lost or counted twice on the way changes the sum.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "game/app/DataManager.h"
#include "game/farm/GardenSlot.h"
#include "game/farm/GardenTemplates.h"
#include "game/farm/PointFeeding.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"
#include "support/GameFixture.h"

namespace {

class GardenViewTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GardenTemplates::Register();
    }
    ShelvesController* Show() {
        area = engine::GameObject::Create("TopArea");
        area->transform().SetSize({720, 880});
        engine::GameObject* view = engine::Resources::Instantiate(ShelvesController::kTemplate, area);
        // Gives null when the template cannot be made, so a test can assert on it.
        return view ? view->GetComponent<ShelvesController>() : nullptr;
    }
    // Searches all shelves for the one slot being grown and gives null if there is none. The slot
    // changes as the garden progresses, so it is looked up again for each use.
    static GardenSlot* CurrentSlot(const ShelvesController& garden) {
        for (const auto& shelf : garden.listShelfController)
            for (GardenSlot* slot : shelf->Slots())
                if (slot->IsCurrentItem()) return slot;
        return nullptr;
    }
    static void TapCheck(const ShelvesController& garden) {
        CurrentSlot(garden)->objCheck->GetComponent<engine::Button>()->Press();
    }
    static int Points() { return DataManager::Instance().GetPointsCount(); }
    // ChangePointsCount takes a difference, hence the present balance is subtracted.
    static void SetPoints(int points) { DataManager::Instance().ChangePointsCount(points - Points()); }
    // Kept by the fixture so that a test can hide the area, and the garden inside it, while points
    // are flying.
    engine::GameObject* area = nullptr;
};

TEST_F(GardenViewTest, BurstPlans) {
    struct Case {
        int chunk;
        std::vector<int> plan;
    };
    // 1601 points split over 15 bursts give 106 each, 1590 in all. The 11 left over fly as a
    // sixteenth burst, so that no point is dropped in the division.
    std::vector<int> fifteenOf200(15, 200), sixteen(15, 106);
    sixteen.push_back(11);
    const Case cases[] = {{50, {50}}, {250, {125, 125}}, {3000, fifteenOf200}, {1601, sixteen}, {1, {1}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chunk);
        const std::vector<int> plan = PointFeeding::BurstPlan(c.chunk);
        EXPECT_EQ(plan, c.plan);
        EXPECT_EQ(std::accumulate(plan.begin(), plan.end(), 0), c.chunk);
    }
}

TEST_F(GardenViewTest, ScrollTargetFollowsTheCurrentShelf) {
    struct Case {
        int shelf, total;
        float y;
    };
    // The target is the current shelf divided by the number of shelves, with 0.9 as the upper
    // limit: 3 / 5 is 0.6, and 9 / 5 would be 1.8 and is cut to 0.9.
    const Case cases[] = {{0, 5, 0.0f}, {3, 5, 0.6f}, {9, 5, 0.9f}, {4, 8, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shelf);
        engine::Prefs::Get().SetInt(ShelvesModel::kCurShelfKey, c.shelf);
        engine::Prefs::Get().SetInt(ShelvesModel::kTotalCountKey, c.total);
        // The values were written to prefs behind the model's back, so it has to read them again.
        ShelvesModel::Instance().Init();
        EXPECT_FLOAT_EQ(ShelvesController::ScrollTarget().y, c.y);
    }
}

TEST_F(GardenViewTest, AFreshGardenShowsFiveShelvesWithOnlyTheLowestOpen) {
    ShelvesController* garden = Show();
    ASSERT_NE(garden, nullptr);
    ASSERT_EQ(garden->listShelfController.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const ShelfController& shelf = *garden->listShelfController[i];
        EXPECT_EQ(shelf.objLock->activeSelf(), i > 0) << i;
        EXPECT_EQ(shelf.objBottom->activeSelf(), i == 0) << i;
        // The second and third shelves hold four slots, the others five.
        EXPECT_EQ(shelf.Slots().size(), i == 1 || i == 2 ? 4u : 5u) << i;
    }
    GardenSlot* current = CurrentSlot(*garden);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->itemType, ShelfItemType::Flower1);
    EXPECT_EQ(current->textPer->text(), "0%");
    EXPECT_FALSE(current->objCheck->activeSelf());
    EXPECT_EQ(garden->GetPointsAddPos(), current->GetPointsAddPos());
}

TEST_F(GardenViewTest, TheCheckGrowsOneStepHoweverOftenItIsTapped) {
    ShelvesController* garden = Show();
    ShelvesModel& model = ShelvesModel::Instance();
    // One point short of the 2000 of the first step. 99.95 percent is shown as 99, so the text
    // does not claim a full step before the check appears.
    model.AddExp(1999);
    EXPECT_EQ(CurrentSlot(*garden)->textPer->text(), "99%");
    model.AddExp(1);
    GardenSlot* slot = CurrentSlot(*garden);
    ASSERT_TRUE(slot->objCheck->activeSelf());
    TapCheck(*garden);
    EXPECT_FALSE(slot->objCheck->activeSelf());
    // A tap that reaches a view which has not caught up yet grows nothing.
    slot->objCheck->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(model.shelfItemLevel, 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("flower_check_taped", 0), 1);
    int grown = 0;
    auto sub = ShelvesController::actionGrowFinish.Subscribe([&grown] { ++grown; });
    // Just past the 0.8 s of the first growth. A second tap that had counted would have raised the
    // level above 1.
    RunFor(0.85f);
    EXPECT_EQ(grown, 1) << "the first growth plays for 0.8 s";
}

TEST_F(GardenViewTest, CompletingTheFifthShelfAddsASixth) {
    // Indexes count from zero: this is the fifth and last slot of the fifth shelf, at its last
    // step. The values must be in prefs before Show builds the view.
    engine::Prefs::Get().SetInt(ShelvesModel::kCurShelfKey, 4);
    engine::Prefs::Get().SetInt(ShelvesModel::kItemIndexKey, 4);
    engine::Prefs::Get().SetInt(ShelvesModel::kItemLevelKey, 5);
    ShelvesController* garden = Show();
    ShelvesModel& model = ShelvesModel::Instance();
    model.AddExp(model.GetUpgradeLeftExp());
    TapCheck(*garden);
    // The model moves on to the new shelf at the tap, while the view adds it only after the
    // animation, so for a while the two disagree.
    EXPECT_EQ(model.curShelfIndex, 5);
    EXPECT_EQ(garden->listShelfController.size(), 5u) << "the shelf comes when the growth has played";
    RunFor(5.0f);
    ASSERT_EQ(garden->listShelfController.size(), 6u);
    // Shelf names count from one, so index 5 is Shelf6.
    EXPECT_EQ(garden->listShelfController[5]->gameObject()->name(), "Shelf6");
    EXPECT_FALSE(garden->listShelfController[5]->objLock->activeSelf());
    EXPECT_FALSE(garden->listShelfController[4]->objLock->activeSelf());
}

// Points leave the balance only as the garden takes them: what flies is still in the balance (a
// process ended mid-flight keeps it), and what the garden does not take, or what is in the air
// when the garden is hidden, is never lost.
TEST_F(GardenViewTest, FeedingLosesNoPoints) {
    ShelvesController* garden = Show();
    PointFeeding& feeding = *garden->feeding;
    ShelvesModel& model = ShelvesModel::Instance();
    // More than the first step's 2000, so the feeding has to stop halfway with 1000 points left
    // over.
    SetPoints(3000);
    feeding.StartFeeding();
    feeding.StartFeeding(); // a second start joins the first
    RunFor(0.5f);
    EXPECT_GT(feeding.PointsInFlight(), 0);
    EXPECT_EQ(Points() + model.GetCurrenteExp(), 3000) << "what flies is still in the balance";
    RunFor(2.0f);
    EXPECT_EQ(model.GetCurrenteExp(), 2000) << "the first step takes its 2000";
    EXPECT_EQ(Points(), 1000) << "the rest waits for the check";
    EXPECT_TRUE(feeding.IsFeeding());

    TapCheck(*garden);
    RunFor(0.9f); // the growth, then the next bursts take off
    RunFor(0.3f);
    // Without points in the air, hiding the area would prove nothing about those in flight.
    ASSERT_GT(feeding.PointsInFlight(), 0);
    area->SetActive(false); // the level-end panel closes
    EXPECT_EQ(feeding.PointsInFlight(), 0);
    // The tap began a new step with its experience back at zero, so the 1000 points are divided
    // between that step and the balance, wherever each was when the panel closed.
    EXPECT_EQ(Points() + model.GetCurrenteExp(), 1000);
    EXPECT_FALSE(feeding.IsFeeding());
}

TEST_F(GardenViewTest, APointThatFindsItsStepFullGoesBack) {
    ShelvesController* garden = Show();
    SetPoints(500);
    garden->feeding->StartFeeding();
    // Short enough that the points have taken off but none has reached the slot.
    RunFor(0.3f);
    // Something else fills the step while the points fly.
    ShelvesModel::Instance().AddExp(ShelvesModel::Instance().GetUpgradeLeftExp());
    RunFor(2.0f);
    // The full step accepts none of the arriving points, so the whole 500 stay in the balance.
    EXPECT_EQ(Points(), 500);
}

} // namespace
