/*
 * Checks where anchors, layout groups and size fitters put rectangles, with expected numbers
 * worked out by hand. Anchor tests compare world rectangles, y up from the canvas centre; group
 * tests convert to offsets from the parent's top-left corner, y down. Layout groups take effect in
 * a layout pass, which a test starts with Rebuild or gets by running a frame, so children are read
 * only after one of these. Anchored rectangles follow their parent without such a call. The last
 * test checks that a scene is laid out by the engine alone in the frame that activates it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A rectangle as a layout reads it: from the parent's top-left corner, y down.
struct Placed {
    float left, top, w, h;
};

void ExpectRect(Rect got, Rect want, const std::string& what) {
    // The tolerance lets thirds be written with two decimals, such as 153.33.
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

class Layout : public qvtest::UiFixture {
protected:
    // Both rectangles are relative to their own pivot, and the child's position is relative to the
    // parent's pivot. A 100 x 50 child at (-190, 70) in a 500 x 200 parent, both with centred
    // pivots, has left = -190 - 50 + 250 = 10 and top = 100 - (70 + 25) = 5. Rotation and scale
    // are left out, so this fits plain children only.
    static Placed PlacedIn(const GameObject* child) {
        const Rect p = child->parent()->transform().LocalRect();
        const Transform& t = child->transform();
        const Rect r = t.LocalRect();
        const Vec3 pos = t.localPosition();
        return {pos.x + r.x - p.x, (p.y + p.h) - (pos.y + r.y + r.h), r.w, r.h};
    }
    static void ExpectPlaced(const GameObject* child, Placed want, const std::string& what) {
        const Placed got = PlacedIn(child);
        EXPECT_NEAR(got.left, want.left, 0.01f) << what << " left";
        EXPECT_NEAR(got.top, want.top, 0.01f) << what << " top";
        EXPECT_NEAR(got.w, want.w, 0.01f) << what << " width";
        EXPECT_NEAR(got.h, want.h, 0.01f) << what << " height";
    }
    static std::vector<GameObject*> Children(GameObject* parent, int n, Vec2 size) {
        std::vector<GameObject*> out;
        // The names c0, c1 and so on let a test look a child up later; the order in the list is
        // the order of creation.
        for (int i = 0; i < n; ++i) out.push_back(MakeBox("c" + std::to_string(i), parent, {}, size));
        return out;
    }
};

// How the common anchorings lay out on a phone, a tall phone and a tablet.
TEST_F(Layout, AnchorsPinAndStretchAcrossAspects) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPos, sizeDelta;
        // The x and y are the lower-left corner, measured from the canvas centre. For the title
        // bar on the phone the width is 720 - 48 = 672, the top edge is 640 - 24 = 616, and so the
        // bottom is 516.
        Rect phone, tall, tablet; // world rects in a 720x1280, 720x1560 and 960x1280 canvas
    };
    const Case cases[] = {
        {"title bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 100},
         {-336, 516, 672, 100}, {-336, 656, 672, 100}, {-456, 516, 912, 100}},
        {"button in the lower-right corner", {1, 0}, {1, 0}, {1, 0}, {-24, 24}, {88, 88},
         {248, -616, 88, 88}, {248, -756, 88, 88}, {368, -616, 88, 88}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {-360, -640, 360, 1280}, {-360, -780, 360, 1560}, {-480, -640, 480, 1280}},
        {"centred panel keeps its size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {640, 760},
         {-320, -230, 640, 760}, {-320, -230, 640, 760}, {-320, -230, 640, 760}},
        {"pivot off centre on a stretched band", {0, 0.25f}, {1, 0.25f}, {0, 0}, {10, 0}, {-20, 50},
         {-350, -320, 700, 50}, {-350, -390, 700, 50}, {-470, -320, 940, 50}},
    };
    const Vec2 canvases[] = {{720, 1280}, {720, 1560}, {960, 1280}};
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas("canvas");
        GameObject* child = GameObject::Create(c.name, canvas);
        Transform& t = child->transform();
        // Anchored position and size delta are measured against the pivot and the anchors, so
        // those are set first.
        t.SetPivot(c.pivot);
        t.SetAnchors(c.anchorMin, c.anchorMax);
        t.SetAnchoredPosition(c.anchoredPos);
        t.SetSizeDelta(c.sizeDelta);
        const Rect want[] = {c.phone, c.tall, c.tablet};
        for (int i = 0; i < 3; ++i) {
            // The same child is kept while the canvas changes size, so the three results show it
            // following its parent and not being set up anew.
            canvas->transform().SetSize(canvases[i]);
            ExpectRect(t.WorldRect(), want[i], std::string(c.name) + " in canvas " + std::to_string(i));
        }
        GameObject::DestroyImmediate(canvas);
    }
}

TEST_F(Layout, AnchoredRectsFollowTheirParentAndTakePlainWrites) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* panel = MakeBox("panel", canvas, {0, 0}, {600, 400});
    GameObject* bar = GameObject::Create("bar", panel);
    bar->transform().SetAnchors({0, 1}, {1, 1});
    bar->transform().SetPivot({0.5f, 1});
    // The offsets run from the lower-left anchor to the lower-left corner and from the upper-right
    // anchor to the upper-right corner: 8 in from both sides and a band of 60 under the top edge.
    bar->transform().SetOffsets({8, -60}, {-8, 0});

    // A size tween on the parent carries the stretched child with it.
    Tweens::DOSize(panel->transform(), {800, 500}, 0.5f);
    // Longer than the tween, so the panel has reached 800 x 500: the bar is 800 - 16 = 784 wide
    // and starts at 250 - 60 = 190.
    RunFor(0.6f);
    ExpectRect(bar->transform().WorldRect(), {-392, 190, 784, 60}, "after the parent grew");

    // Plain position and size writes land where they say, and keep anchoring.
    bar->transform().SetLocalPosition({0, 100, 0});
    bar->transform().SetSize({300, 40});
    ExpectRect(bar->transform().WorldRect(), {-150, 60, 300, 40}, "after plain writes");
    // A width of 300 in a parent of 800 is kept as a difference of -500, so a parent of 1000 gives
    // 500. The height of the parent stays, and with it the bar's y.
    panel->transform().SetSize({1000, 500});
    ExpectRect(bar->transform().WorldRect(), {-250, 60, 500, 40}, "stretched again with the parent");

    // A world position on an anchored child goes through its anchors too.
    bar->transform().SetPosition({10, 20, 0});
    EXPECT_NEAR(bar->transform().position().x, 10, 0.01f);
    EXPECT_NEAR(bar->transform().position().y, 20, 0.01f);

    // Unanchored children stay relative to the parent's pivot, as before.
    GameObject* loose = MakeBox("loose", panel, {50, 60}, {10, 10});
    // Moving the pivot shifts the panel's rectangle around its position, but the position itself
    // stays, and so does an unanchored child.
    panel->transform().SetPivot({0, 0});
    EXPECT_FLOAT_EQ(loose->transform().position().x, 50);
    EXPECT_FLOAT_EQ(loose->transform().position().y, 60);
}

TEST_F(Layout, RowsAndColumnsPlaceTheirChildren) {
    struct Case {
        const char* name;
        // The flags speak of the main axis, x for a row and y for a column; the other axis keeps
        // control and expansion off.
        bool vertical, controlMain, expandMain;
        TextAnchor align;
        std::vector<Vec2> preferred; // per child LayoutElement preferred (along the main axis); {} none
        // Inside the padding a row has 470 x 180. Three children with gaps take 320, so centring
        // starts at 10 + 150 / 2 = 85 and lower right at 10 + 150 = 160. Expanded slots are (470 -
        // 20) / 3 = 150 wide, and a child of 100 sits 25 into its slot, at 35.
        std::vector<Placed> want;
    };
    // Group 500 x 200 (row) or 200 x 500 (column), padding l10 r20 t5 b15,
    // spacing 10, three 100 x 50 children (50 x 100 in a column).
    const Case cases[] = {
        {"row, sizes left alone, centred", false, false, false, TextAnchor::MiddleCenter, {},
         {{85, 70, 100, 50}, {195, 70, 100, 50}, {305, 70, 100, 50}}},
        {"row, sizes left alone, lower right", false, false, false, TextAnchor::LowerRight, {},
         {{160, 135, 100, 50}, {270, 135, 100, 50}, {380, 135, 100, 50}}},
        {"row, slots expanded, children sit centred in them", false, false, true, TextAnchor::UpperCenter, {},
         {{35, 5, 100, 50}, {195, 5, 100, 50}, {355, 5, 100, 50}}},
        {"row, controlled and expanded: equal shares", false, true, true, TextAnchor::UpperLeft, {},
         {{10, 5, 150, 50}, {170, 5, 150, 50}, {330, 5, 150, 50}}},
        {"row, controlled, preferred sizes fit", false, true, false, TextAnchor::UpperLeft,
         {{50, 0}, {100, 0}, {150, 0}}, {{10, 5, 50, 50}, {70, 5, 100, 50}, {180, 5, 150, 50}}},
        {"row, controlled, short of room: each gives up the same share over its minimum", false, true, false,
         TextAnchor::UpperLeft, {{100, 0}, {200, 0}, {300, 0}},
         {{10, 5, 81.25f, 50}, {101.25f, 5, 150, 50}, {261.25f, 5, 218.75f, 50}}},
        {"column, sizes left alone, top", true, false, false, TextAnchor::UpperLeft, {},
         {{10, 5, 50, 100}, {10, 115, 50, 100}, {10, 225, 50, 100}}},
        {"column, sizes left alone, middle right", true, false, false, TextAnchor::MiddleRight, {},
         {{130, 85, 50, 100}, {130, 195, 50, 100}, {130, 305, 50, 100}}},
        {"column, controlled and expanded", true, true, true, TextAnchor::UpperLeft, {},
         {{10, 5, 50, 153.33f}, {10, 168.33f, 50, 153.33f}, {10, 331.67f, 50, 153.33f}}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas("canvas");
        GameObject* group = MakeBox("group", canvas, {0, 0}, c.vertical ? Vec2{200, 500} : Vec2{500, 200});
        // The cast gives both branches one pointer type, which the conditional operator needs.
        HorizontalOrVerticalLayoutGroup* g = c.vertical
                                                 ? static_cast<HorizontalOrVerticalLayoutGroup*>(group->AddComponent<VerticalLayoutGroup>())
                                                 : group->AddComponent<HorizontalLayoutGroup>();
        g->SetPadding({10, 20, 5, 15});
        g->SetSpacing(10);
        g->SetChildAlignment(c.align);
        const bool v = c.vertical;
        g->SetChildControlSize(!v && c.controlMain, v && c.controlMain);
        g->SetChildForceExpand(!v && c.expandMain, v && c.expandMain);
        const auto kids = Children(group, 3, v ? Vec2{50, 100} : Vec2{100, 50});
        // A case without preferred sizes adds no layout elements, so the group works from the
        // children's own sizes.
        for (size_t i = 0; i < c.preferred.size(); ++i) {
            auto* e = kids[i]->AddComponent<LayoutElement>();
            // The -1 stands on the cross axis, which these cases leave alone.
            e->SetPreferredSize(v ? Vec2{-1, c.preferred[i].x} : Vec2{c.preferred[i].x, -1});
            // The minimum matters when room is short. Preferred widths 100, 200 and 300 need 600
            // but 450 is free; the minimums take 120, and the other 330 cover 0.6875 of the 480
            // wanted above them. The first child gets 40 + 60 x 0.6875 = 81.25.
            e->SetMinSize(v ? Vec2{-1, 40} : Vec2{40, -1});
        }
        // An ignored or inactive child takes no place.
        MakeBox("ignored", group, {7, 7}, {10, 10})->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        MakeBox("off", group, {}, {10, 10})->SetActive(false);
        // Runs the layout at once, without a frame.
        LayoutSystem::Get().Rebuild();
        // The expected places leave no gap for the two extra children, so a slot given to either
        // would shift the others.
        for (size_t i = 0; i < kids.size(); ++i) ExpectPlaced(kids[i], c.want[i], std::string(c.name) + " #" + std::to_string(i));
        // The ignored child must also stay where it was put.
        EXPECT_FLOAT_EQ(group->FindChild("ignored")->transform().localPosition().x, 7) << c.name;
        GameObject::DestroyImmediate(canvas);
    }
}

TEST_F(Layout, FlexibleWeightsShareTheRoomLeft) {
    GameObject* group = MakeBox("group", MakeCanvas("canvas"), {0, 0}, {400, 100});
    auto* g = group->AddComponent<HorizontalLayoutGroup>();
    // Expansion is off so that the weights alone decide who gets the spare room.
    g->SetChildForceExpand(false, false);
    // The starting 10 x 10 appears nowhere in the results, so the sizes must come from the layout
    // elements.
    const auto kids = Children(group, 3, {10, 10});
    const float flex[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        auto* e = kids[i]->AddComponent<LayoutElement>();
        e->SetPreferredSize({40, 20});
        // The vertical weight is 0, so the children stay 20 high in a group of 100.
        e->SetFlexible({flex[i], 0});
    }
    LayoutSystem::Get().Rebuild();
    // 400 - 3 x 40 = 280 spare: 70 to the first flexible, 210 to the other.
    ExpectPlaced(kids[0], {0, 0, 40, 20}, "rigid");
    ExpectPlaced(kids[1], {40, 0, 110, 20}, "weight 1");
    ExpectPlaced(kids[2], {150, 0, 250, 20}, "weight 3");
}

TEST_F(Layout, GridsFillCellsByTheirConstraint) {
    using G = GridLayoutGroup;
    // One step in the grid is 120 across and 60 down, gaps included. Inside the padding are 380
    // units: three columns need 340 and a fourth would need 460, so the flexible grid takes three.
    // The centred block is 220 x 170 in 380 x 280 and starts at 10 + 80 = 90 and 10 + 55 = 65.
    struct Case {
        const char* name;
        G::Constraint constraint;
        int count;
        // The corner turns the filling order around but does not move the block: from the lower
        // right the first child is at (130, 130), still in a block aligned to the upper left.
        G::Corner corner;
        // Filling column by column in two rows puts the fifth child at the top of the third
        // column, x = 10 + 2 x 120 = 250.
        G::Axis axis;
        TextAnchor align;
        G::Cells cells;
        std::vector<Placed> want; // first, second and last of five children
    };
    // Group 400 x 300, padding 10 all round, cells 100 x 50, spacing 20 x 10.
    const Case cases[] = {
        {"flexible: as many columns as fit", G::Constraint::Flexible, 0, G::Corner::UpperLeft, G::Axis::Horizontal,
         TextAnchor::UpperLeft, {3, 2}, {{10, 10, 100, 50}, {130, 10, 100, 50}, {130, 70, 100, 50}}},
        {"two fixed columns", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         TextAnchor::UpperLeft, {2, 3}, {{10, 10, 100, 50}, {130, 10, 100, 50}, {10, 130, 100, 50}}},
        {"two fixed rows", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         TextAnchor::UpperLeft, {3, 2}, {{10, 10, 100, 50}, {130, 10, 100, 50}, {130, 70, 100, 50}}},
        {"two fixed rows filled column-first", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Vertical,
         TextAnchor::UpperLeft, {3, 2}, {{10, 10, 100, 50}, {10, 70, 100, 50}, {250, 10, 100, 50}}},
        {"block centred", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         TextAnchor::MiddleCenter, {2, 3}, {{90, 65, 100, 50}, {210, 65, 100, 50}, {90, 185, 100, 50}}},
        {"from the lower right", G::Constraint::FixedColumnCount, 2, G::Corner::LowerRight, G::Axis::Horizontal,
         TextAnchor::UpperLeft, {2, 3}, {{130, 130, 100, 50}, {10, 130, 100, 50}, {130, 10, 100, 50}}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas("canvas");
        GameObject* group = MakeBox("grid", canvas, {0, 0}, {400, 300});
        auto* g = group->AddComponent<GridLayoutGroup>();
        g->SetPadding(RectOffset::All(10));
        g->SetCellSize({100, 50});
        g->SetSpacing({20, 10});
        g->SetConstraint(c.constraint, c.count);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        g->SetChildAlignment(c.align);
        // The children start at 1 x 1, so the expected 100 x 50 can come from the cell size alone.
        const auto kids = Children(group, 5, {1, 1});
        LayoutSystem::Get().Rebuild();
        EXPECT_EQ(g->CellCounts().columns, c.cells.columns) << c.name;
        EXPECT_EQ(g->CellCounts().rows, c.cells.rows) << c.name;
        ExpectPlaced(kids[0], c.want[0], std::string(c.name) + " first");
        ExpectPlaced(kids[1], c.want[1], std::string(c.name) + " second");
        // The third expected place belongs to the fifth child, not to the third.
        ExpectPlaced(kids[4], c.want[2], std::string(c.name) + " last");
        GameObject::DestroyImmediate(canvas);
    }
}

TEST_F(Layout, FitterSizesContentToItsChildrenAndGrowsAwayFromThePivot) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* list = MakeBox("list", canvas, {0, 300}, {300, 10});
    // With the pivot on the top edge the list grows downwards and its top stays at 300.
    list->transform().SetPivot({0.5f, 1});
    auto* g = list->AddComponent<VerticalLayoutGroup>();
    g->SetPadding({0, 0, 12, 8});
    g->SetSpacing(4);
    // Rows are widened to the full 300 but not stretched in height, which would blur what the
    // fitter computes.
    g->SetChildForceExpand(true, false);
    // The fitter sets the height and leaves the width as given.
    list->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    auto rows = Children(list, 3, {0, 0});
    for (GameObject* r : rows) r->AddComponent<LayoutElement>()->SetPreferredSize({-1, 60});
    // The frame runs the layout pass, so no Rebuild is needed here.
    Frames(1);
    EXPECT_FLOAT_EQ(list->transform().size().y, 12 + 3 * 60 + 2 * 4 + 8);
    EXPECT_FLOAT_EQ(list->transform().WorldRect().y + list->transform().WorldRect().h, 300) << "top edge stays";
    // Two rows of 60 with a gap of 4 each lie above it, so it starts at 12 + 128 = 140.
    ExpectPlaced(rows[2], {0, 12 + 2 * 64, 300, 60}, "last row, full width");

    // A row added later, or one switched off, shows in the next frame's layout.
    MakeBox("late", list, {}, {0, 0})->AddComponent<LayoutElement>()->SetPreferredSize({-1, 60});
    // One row comes and one goes, so the height is the same 208 as before; the place of the second
    // row is what shows the new layout.
    rows[0]->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(list->transform().size().y, 12 + 3 * 60 + 2 * 4 + 8);
    ExpectPlaced(rows[1], {0, 12, 300, 60}, "first shown row moved up");

    // Nested: a grid's preferred height feeds the fitted column around it.
    GameObject* grid = MakeBox("grid", list, {}, {0, 0});
    auto* gg = grid->AddComponent<GridLayoutGroup>();
    gg->SetCellSize({90, 90});
    gg->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    Children(grid, 7, {1, 1});
    Frames(1);
    // Seven children in three columns make three rows of 90.
    EXPECT_FLOAT_EQ(grid->transform().size().y, 270);
    // Four children are shown, three rows and the grid, so three gaps count: 12 + 180 + 270 + 12 +
    // 8 = 482.
    EXPECT_FLOAT_EQ(list->transform().size().y, 12 + 3 * 60 + 270 + 3 * 4 + 8);
}

} // namespace

// A scene is built at the end of the frame that activates it, after that
// frame's layout pass; it is still laid out before that frame is drawn.
TEST_F(Layout, ASceneIsLaidOutInTheFrameThatActivatesIt) {
    // Registering stores the builder; its objects appear when the scene is activated. It captures
    // nothing and calls only static helpers, so it does not depend on this test object.
    SceneManager::Get().Register("test_row_scene", [] {
        GameObject* group = MakeBox("group", MakeCanvas("canvas"), {0, 0}, {500, 200});
        auto* row = group->AddComponent<HorizontalLayoutGroup>();
        // With control and expansion off the children keep their 100 x 50 and line up from the
        // left, so the second one starts at 100.
        row->SetChildControlSize(false, false);
        row->SetChildForceExpand(false, false);
        row->SetChildAlignment(TextAnchor::UpperLeft);
        Children(group, 2, {100, 50});
    });
    Engine::Get().Tick(1.0f / 60);
    SceneManager::Get().LoadScene("test_row_scene");
    // This single tick has to activate the scene and lay it out. Nothing here calls Rebuild, so a
    // row left for the next frame's pass would fail below.
    Engine::Get().Tick(1.0f / 60);
    GameObject* group = GameObject::Find("group");
    // Stops here if the scene was not built, since the next lines go through the pointer.
    ASSERT_TRUE(group);
    ExpectPlaced(group->FindChild("c0"), {0, 0, 100, 50}, "first");
    ExpectPlaced(group->FindChild("c1"), {100, 0, 100, 50}, "second");
}
