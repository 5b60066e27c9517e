/*
 * Registers rectangles and circles under an owner id and a sort value, then checks which of them a
 * point hits and in what order. Shapes are placed by their centre, and a point on the edge counts
 * as inside. PickAll lists hits from the highest sort down, and PickTop gives the first of them or
 * nothing. Owner ids may repeat, so single colliders are moved, resorted and hidden through the
 * handle that AddRect returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/RayPicker.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::vector<int> Owners(const std::vector<PickHit>& hits) {
    std::vector<int> out;
    for (const auto& h : hits) out.push_back(h.owner);
    return out;
}

// Cards 112 x 158 lying on each other, as on a level table.
class Table : public ::testing::Test {
protected:
    const Vec2 card{112, 158};
    RayPicker picker;
};

} // namespace

TEST_F(Table, ReturnsEveryOverlappingColliderTopFirst) {
    picker.AddRect(1, {0, 0}, card, 1);
    picker.AddRect(3, {30, 20}, card, 3);
    picker.AddRect(2, {-20, 10}, card, 2);
    picker.AddRect(4, {500, 0}, card, 9);
    picker.AddCircle(5, {10, 10}, 5, 0);

    // A card reaches 56 sideways and 79 up and down from its centre. Owner 3 at x 30 therefore
    // starts at x -26, so the point at x -50 misses it but still hits owners 2 and 1.
    EXPECT_EQ(Owners(picker.PickAll({10, 10})), (std::vector<int>{3, 2, 1, 5}));
    EXPECT_EQ(Owners(picker.PickAll({-50, -60})), (std::vector<int>{2, 1}));
    EXPECT_EQ(Owners(picker.PickAll({500, 79})), (std::vector<int>{4}));
    EXPECT_TRUE(picker.PickAll({1000, 1000}).empty());
    EXPECT_EQ(picker.PickTop({10, 10})->owner, 3);
    EXPECT_FALSE(picker.PickTop({1000, 1000}).has_value());
}

TEST_F(Table, EqualSortKeepsTheOrderOfRegistration) {
    picker.AddRect(10, {0, 0}, card, 5);
    picker.AddRect(11, {1, 1}, card, 7);
    picker.AddRect(12, {2, 2}, card, 5);
    picker.AddRect(13, {3, 3}, card, 7);
    EXPECT_EQ(Owners(picker.PickAll({0, 0})), (std::vector<int>{11, 13, 10, 12}));
}

TEST_F(Table, RotatedRectanglesAndCirclesUseTheirTrueOutline) {
    picker.AddRect(1, {0, 0}, {100, 100}, 0, 45);
    picker.AddCircle(2, {300, 0}, 50, 0);
    struct Case {
        Vec2 point;
        std::vector<int> owners;
    };
    // The point (336, 36) lies 50.9 from the circle's centre, just beyond the radius of 50.
    const Case cases[] = {
        {{0, 0}, {1}},
        {{45, 45}, {}},   // corner of the unturned square
        {{70, 0}, {1}},   // along the turned square's diagonal (reach 70.7)
        {{72, 0}, {}},
        {{350, 0}, {2}},  // on the circle's edge
        {{336, 36}, {}},  // inside the circle's bounding box, outside the circle
    };
    for (const auto& c : cases) EXPECT_EQ(Owners(picker.PickAll(c.point)), c.owners) << c.point.x << "," << c.point.y;
}

TEST_F(Table, CollidersCanMoveResortHideAndGo) {
    const int a = picker.AddRect(1, {0, 0}, card, 1);
    const int b = picker.AddRect(2, {0, 0}, card, 2);
    const int c = picker.AddRect(2, {0, 0}, card, 3);
    EXPECT_EQ(picker.PickAll({0, 0}).front().collider, c);

    EXPECT_TRUE(picker.SetSort(a, 10));
    EXPECT_EQ(picker.PickTop({0, 0})->collider, a);
    EXPECT_TRUE(picker.SetEnabled(a, false));
    EXPECT_EQ(picker.PickTop({0, 0})->collider, c);
    EXPECT_TRUE(picker.SetRect(c, {400, 0}, card));
    EXPECT_EQ(picker.PickTop({0, 0})->collider, b);
    EXPECT_EQ(picker.PickTop({400, 0})->collider, c);

    // Both b and c belong to owner 2, so one call drops the two. What remains is a, still
    // disabled: it is counted but not picked.
    picker.RemoveOwner(2);
    EXPECT_EQ(picker.Count(), 1u);
    EXPECT_TRUE(picker.PickAll({0, 0}).empty());
    picker.Remove(a);
    EXPECT_EQ(picker.Count(), 0u);
    // Handles of removed colliders must be refused with false.
    EXPECT_FALSE(picker.SetSort(a, 1));
    EXPECT_FALSE(picker.SetCircle(b, {0, 0}, 1));
}

TEST_F(Table, InvalidSizesAreNeverHit) {
    qvtest::LogCapture log;
    picker.AddRect(1, {0, 0}, {-10, 10}, 0);
    picker.AddCircle(2, {0, 0}, std::numeric_limits<float>::infinity(), 0);
    // A rectangle without area is not hit even by a point on its centre.
    picker.AddRect(3, {0, 0}, {0, 0}, 0);
    EXPECT_TRUE(picker.PickAll({0, 0}).empty());
    EXPECT_TRUE(picker.PickAll({std::numeric_limits<float>::quiet_NaN(), 0}).empty());
    EXPECT_EQ(log.Count(), 2u);
}
