/*
 * Checks the flat list of graphics that a UI tree is turned into: its order, the clipping by
 * masks, the combined matrices and the hit test that runs over it. The tests build a tree, call
 * Build on the list held by the fixture and read the items, which are listed from back to front. A
 * list is a snapshot, so a change to the tree or to the sorting layers shows only after another
 * Build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;

namespace {

class DrawList : public qvtest::UiFixture {
protected:
    std::vector<std::string> Names() {
        // This refreshes the shared list, so a test may go on to read its items after asking for
        // the names.
        list.Build();
        std::vector<std::string> out;
        for (const auto& it : list.items()) out.push_back(it.graphic->gameObject()->name());
        return out;
    }
    // Kept in the fixture so that names, items and mask shapes come from the same build.
    UIDrawList list;
};

TEST_F(DrawList, CanvasesSortByLayerThenOrderThenTree) {
    GameObject* hud = MakeCanvas("hud", "UI", 0);
    // Order 3 does not lift this canvas above "UI": the layer is compared first, and this one lies
    // lower in the default table.
    GameObject* table = MakeCanvas("table", "SolitaireMatch", 3);
    GameObject* popup = MakeCanvas("popup", "UI", 1);
    MakeImage("hud_a", hud, {}, {10, 10});
    MakeImage("card", table, {}, {10, 10});
    MakeImage("popup_a", popup, {}, {10, 10});
    Image* nested = MakeImage("hud_b", hud, {}, {10, 10});
    MakeImage("hud_b_child", nested->gameObject(), {}, {10, 10});
    Text* loose = MakeBox("loose", nullptr, {}, {10, 10})->AddComponent<Text>(); // outside any canvas
    (void)loose;
    EXPECT_EQ(Names(), (std::vector<std::string>{"loose", "card", "hud_a", "hud_b", "hud_b_child", "popup_a"}));

    // With "SolitaireMatch" now the highest layer, "card" moves from near the back to the very
    // front, while the other items keep their order.
    SortingLayers::SetTable({"Default", "UI", "SolitaireMatch"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"loose", "hud_a", "hud_b", "hud_b_child", "popup_a", "card"}));
}

TEST_F(DrawList, InactiveSubtreesAreSkippedAndMasksClipChildren) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* maskObj = MakeImage("mask", canvas, {100, 0}, {200, 100})->gameObject();
    // The mask's own graphic stays in the list, marked as not visible, and its children are still
    // clipped.
    maskObj->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("inside", maskObj, {0, 0}, {50, 50});
    GameObject* off = MakeImage("off", canvas, {}, {10, 10})->gameObject();
    MakeImage("off_child", off, {}, {10, 10});
    // Only the parent is switched off; its child must vanish from the list with it.
    off->SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"mask", "inside"}));
    const UIDrawItem& m = list.items()[0];
    const UIDrawItem& in = list.items()[1];
    EXPECT_FALSE(m.visible);
    EXPECT_FALSE(m.clipped);
    ASSERT_TRUE(in.clipped);
    // The mask is 200 x 100 around (100, 0), so its clip starts at x = 0 and y = -50.
    EXPECT_FLOAT_EQ(in.clip.x, 0);
    EXPECT_FLOAT_EQ(in.clip.w, 200);
    EXPECT_FLOAT_EQ(in.clip.y, -50);
}

TEST_F(DrawList, WorldMatrixCombinesParents) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* parent = MakeBox("p", canvas, {100, 0}, {10, 10});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale(2.0f);
    MakeImage("c", parent, {10, 0}, {10, 10});
    list.Build();
    // The child's offset (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and moved
    // by (100, 0), which gives (100, 20).
    const Vec2 origin = list.items()[0].world.Apply({0, 0});
    EXPECT_NEAR(origin.x, 100, 1e-3);
    EXPECT_NEAR(origin.y, 20, 1e-3);
}

} // namespace

namespace {

TEST_F(DrawList, TurnedMasksHoldTapsToTheirExactShape) {
    GameObject* canvas = MakeCanvas("ui");
    // A 200 x 200 mask turned 45 degrees: a diamond reaching 141 from the centre.
    GameObject* diamond = MakeImage("diamond", canvas, {0, 0}, {200, 200})->gameObject();
    diamond->transform().SetLocalRotation(45);
    diamond->AddComponent<Mask>();
    // Inside it, a square mask turned back level, 160 across, shifted right.
    GameObject* square = MakeImage("square", diamond, {0, 0}, {160, 160})->gameObject();
    square->transform().SetLocalRotation(-45);
    // Turned by the parent's 45 degrees, (40, -40) becomes (56.6, 0), so the square covers x from
    // -23.4 to 136.6 and y from -80 to 80.
    square->transform().SetLocalPosition({40, -40, 0}); // 56.6 to the right on the canvas
    square->AddComponent<Mask>();
    // Far larger than both masks, so the masks alone limit where it can be hit.
    MakeImage("content", square, {0, 0}, {1000, 1000});
    list.Build();
    // The two rotations cancel out, which leaves the square level, and a plain clip rectangle
    // describes it.
    ASSERT_EQ(list.maskShapes().size(), 1u) << "only the turned mask needs its exact shape";

    struct Case {
        Vec2 at;
        const char* top; // name of the top-most graphic there, or "" for none
    };
    // A point is inside the diamond when |x| + |y| is at most 141. For (125, 60) the sum is 185,
    // so it misses although the square contains it; (130, 0) is within both.
    const Case cases[] = {
        {{60, 0}, "content"},    // inside both
        {{130, 0}, "content"},   // near the diamond's right tip, inside the square
        {{-60, 0}, "diamond"},   // left of the square: the diamond itself
        {{125, 60}, ""},         // inside both bounding boxes, outside the diamond
        {{-95, -95}, ""},        // the bounding box's corner
        {{0, 130}, "diamond"},   // the diamond's top, above the square
    };
    for (const Case& c : cases) {
        // The result is null where no graphic is hit, so it is tested before use.
        const UIDrawItem* hit = list.RaycastTop(c.at);
        EXPECT_EQ(hit ? hit->graphic->gameObject()->name() : std::string(), c.top) << c.at.x << "," << c.at.y;
    }
}

} // namespace
