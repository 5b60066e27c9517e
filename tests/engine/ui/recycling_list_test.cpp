/*
 * Checks that a list of 1,000 items gets by with a handful of cells. Build wires a masked
 * viewport, a scroll rect and the list together, with callbacks that count the cells made and note
 * the index each was last filled with. A test then scrolls or changes the item count, lets frames
 * pass so the list can catch up, and compares the cells with positions worked out from the extent,
 * spacing and padding alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 400 x 500 viewport over a list of 1,000 cells of 100 with 10 between
// and 20 around, down or across.
class Recycling : public qvtest::UiFixture {
protected:
    // Item i starts at 20 + 110 * i, so items 0, 1 and 2 start at 20, 130 and 240.
    static constexpr float kExtent = 100, kSpacing = 10, kPadding = 20;
    static constexpr int kCount = 1000;
    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    GameObject* view = nullptr;
    bool horizontal = false;
    int made = 0, fills = 0;
    std::map<const GameObject*, int> filled; // what each cell was last filled with

    void Build(bool alongX) {
        horizontal = alongX;
        GameObject* canvas = MakeCanvas("ui");
        view = MakeBox("view", canvas, {0, 0}, {400, 500});
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = MakeBox("content", view, {0, 0}, {400, 500}); // the list sets pivot and length
        scroll->SetContent(content);
        scroll->SetHorizontal(alongX);
        scroll->SetVertical(!alongX);
        scroll->SetInertia(false);
        list = view->AddComponent<RecyclingList>();
        list->SetScrollRect(scroll);
        list->SetAxis(alongX ? RecyclingList::Axis::Horizontal : RecyclingList::Axis::Vertical);
        list->SetCellExtent(kExtent);
        list->SetSpacing(kSpacing);
        list->SetPadding(kPadding);
        list->SetCells(
            view,
            [this](GameObject* parent) {
                ++made;
                return MakeBox("cell", parent, {0, 0}, horizontal ? Vec2{kExtent, 400} : Vec2{360, kExtent});
            },
            [this](GameObject* cell, int index) {
                ++fills;
                filled[cell] = index;
            });
        list->SetItemCount(kCount);
        Frames(1);
    }
    float Offset() const { return horizontal ? scroll->scrollOffset().x : scroll->scrollOffset().y; }
    // The finger's movement for a scroll of d towards later items: left when across, up when down,
    // since content follows the finger.
    Vec2 Forward(float d) const { return horizontal ? Vec2{-d, 0} : Vec2{0, d}; }

    // Every item overlapping the view has a cell filled with it, in its
    // place; nothing else shows.
    void ExpectShowsExactlyTheItemsInView() {
        const float offset = Offset(), viewLength = horizontal ? 400 : 500;
        const float stride = kExtent + kSpacing;
        int shown = 0;
        for (int i = 0; i < list->itemCount(); ++i) {
            const float start = kPadding + i * stride;
            // An item that merely touches an edge counts as out of view. At offset 0 and length
            // 500, item 4 at 460 is in and item 5 at 570 is out.
            const bool inView = start < offset + viewLength && start + kExtent > offset;
            GameObject* cell = list->CellFor(i);
            if (!inView) {
                EXPECT_EQ(cell, nullptr) << i;
                continue;
            }
            ++shown;
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_EQ(filled[cell], i);
            EXPECT_EQ(list->IndexOf(cell), i);
            // Its centre, measured from the view's start edge.
            const Vec2 c = view->transform().InverseTransformPoint(cell->transform().position().xy());
            // The view's origin is its centre with y up, hence half of 400 or 500. Item 0 at
            // offset 0 has its centre at y 180, which is 250 - 180 = 70 from the top.
            const float fromStart = horizontal ? c.x + 200 : 250 - c.y;
            EXPECT_NEAR(fromStart, start + kExtent / 2 - offset, 1e-2) << i;
        }
        EXPECT_EQ(list->activeCellCount(), shown);
        // Down this allows ceil(500 / 110) + 1 = 6 cells, across ceil(400 / 110) + 1 = 5, however
        // many items there are.
        EXPECT_LE(list->cellCount(), static_cast<int>(std::ceil(viewLength / stride)) + 1);
    }
};

TEST_F(Recycling, OnlyTheCellsInViewExistWhereverTheListGoes) {
    struct Step {
        const char* what;
        enum { Drag, Jump, Normalized, Index } kind;
        // Finger distance for Drag, offset for Jump, 0 to 1 from start to end for Normalized, item
        // index for Index.
        float amount;
    };
    const Step steps[] = {
        {"start", Step::Jump, 0},          {"drag on", Step::Drag, 330},      {"drag on again", Step::Drag, 275},
        {"drag back", Step::Drag, -480},   {"jump far", Step::Jump, 54321.5f}, {"to an index", Step::Index, 700},
        {"back up", Step::Drag, -1000},    {"to the end", Step::Normalized, 1}, {"past the end", Step::Index, 5000},
        {"to the start", Step::Normalized, 0},
    };
    for (bool alongX : {false, true}) {
        Engine::Reset();
        filled.clear();
        made = 0;
        Build(alongX);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(alongX ? "across: " : "down: ") + s.what);
            switch (s.kind) {
            case Step::Drag: Drag({0, 0}, Forward(s.amount), 20); break;
            // Forward gives finger movement, which is negative across; flipping it there yields a
            // positive offset.
            case Step::Jump: scroll->SetScrollOffset(Forward(s.amount) * (alongX ? -1.0f : 1.0f)); break;
            case Step::Normalized:
                // The vertical position is 1 at the top, so it is turned round to let 0 mean the
                // start on both axes.
                alongX ? scroll->SetHorizontalNormalizedPosition(s.amount)
                       : scroll->SetVerticalNormalizedPosition(1 - s.amount);
                break;
            case Step::Index: list->ScrollToIndex(static_cast<int>(s.amount)); break;
            }
            Frames(1);
            ExpectShowsExactlyTheItemsInView();
        }
        EXPECT_EQ(made, list->cellCount()); // every cell made is kept for reuse
    }
}

TEST_F(Recycling, ContentSpansTheWholeListAndIndexJumpsLandOnTheItem) {
    Build(false);
    EXPECT_FLOAT_EQ(scroll->ContentBounds().h, 2 * kPadding + kCount * kExtent + (kCount - 1) * kSpacing);
    struct Case {
        int index;
        float offset;
    };
    const float max = scroll->maxScrollOffset().y;
    // Index 0 lands at 20, not 0, because the item's own edge goes to the view's start. The last
    // item would want 20 + 999 * 110 = 109910, past the maximum of 110030 - 500 = 109530, so the
    // end wins; -3 is taken as 0.
    const Case cases[] = {{0, kPadding}, {10, kPadding + 10 * (kExtent + kSpacing)}, {kCount - 1, max}, {-3, kPadding}};
    for (const Case& c : cases) {
        list->ScrollToIndex(c.index);
        EXPECT_FLOAT_EQ(Offset(), c.offset) << c.index;
    }
}

TEST_F(Recycling, ScrollingOneRowFillsOneCell) {
    Build(false);
    scroll->SetScrollOffset({0, 20});
    Frames(1);
    fills = 0;
    // Moves the window from 20-520 to 130-630: item 0, which ends at 120, leaves and item 5, which
    // starts at 570, enters, so one cell is filled.
    scroll->SetScrollOffset({0, 20 + kExtent + kSpacing});
    Frames(1);
    EXPECT_EQ(fills, 1);
    fills = 0;
    Frames(5);
    EXPECT_EQ(fills, 0);
    list->RefreshCells();
    EXPECT_EQ(fills, list->activeCellCount());
}

TEST_F(Recycling, FewerItemsThanTheViewHoldsAndAChangingCount) {
    Build(false);
    list->SetItemCount(2);
    Frames(1);
    EXPECT_EQ(list->activeCellCount(), 2);
    EXPECT_NE(list->CellFor(1), nullptr);
    EXPECT_EQ(list->CellFor(2), nullptr);
    list->SetItemCount(0);
    Frames(1);
    EXPECT_EQ(list->activeCellCount(), 0);
    list->SetItemCount(kCount);
    list->ScrollToIndex(kCount - 1);
    list->SetItemCount(10); // shrinking under the view pulls it back
    // Ten items are 1130 long, leaving a maximum offset of 630, far below where the last of 1,000
    // items had put the view.
    Frames(2);
    ExpectShowsExactlyTheItemsInView();
}

TEST_F(Recycling, CallbacksGoWithTheirOwner) {
    Build(false);
    // A separate object, so the callbacks can lose their owner while the list lives on.
    GameObject* owner = GameObject::Create("owner");
    list->SetCells(
        owner, [](GameObject* parent) { return GameObject::Create("cell", parent); },
        [this](GameObject*, int) { ++fills; });
    GameObject::DestroyImmediate(owner);
    fills = 0;
    made = 0;
    scroll->SetScrollOffset({0, 3000});
    Frames(2);
    EXPECT_EQ(fills, 0);
    EXPECT_EQ(list->activeCellCount(), 0);
}

} // namespace
