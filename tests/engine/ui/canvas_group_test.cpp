/*
 * Checks how canvas groups change the tint and the input of the graphics below them. Each case
 * builds a panel over a table button, puts groups on the panel, on the row inside it, on both or
 * on neither, then reads a tint from a fresh draw list and taps the shared centre. The two click
 * counters tell who received the tap: the panel's button, the table's button or nobody. A second
 * test runs a fade over time and then disables the group.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

class Group : public qvtest::UiFixture {
protected:
    // The defaults describe a group that changes nothing, so a case names just the leading values
    // it needs: Settings{0.5f} sets alpha and leaves the rest.
    struct Settings {
        float alpha = 1;
        bool interactable = true, blocks = true, ignoreParents = false;
    };
    static CanvasGroup* AddGroup(GameObject* go, const Settings& s) {
        auto* g = go->AddComponent<CanvasGroup>();
        g->SetAlpha(s.alpha);
        g->SetInteractable(s.interactable);
        g->SetBlocksRaycasts(s.blocks);
        g->SetIgnoreParentGroups(s.ignoreParents);
        return g;
    }
    // The tint the draw list gives the named graphic.
    static Color TintOf(const std::string& name) {
        // A new list is built for each call, so the tint reflects the groups as they are now. The
        // first graphic with the name wins, so names must be unique among the drawn objects.
        UIDrawList list;
        list.Build();
        for (const UIDrawItem& it : list.items())
            if (it.graphic->gameObject()->name() == name) return it.tint;
        // The failure is recorded and the test runs on with a default colour.
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }
};

// A panel (outer group) holding a row (inner group) holding a button, all
// over a button on the table below.
TEST_F(Group, FadeAndInputFoldDownTheSubtree) {
    struct Case {
        const char* name;
        // Empty means that no group component is added at all, which differs from a group with
        // default settings.
        std::optional<Settings> outer, inner;
        float alpha;     // of the button's tint
        int clicks;      // on the panel's button
        int below;       // on the table's button
    };
    const Case cases[] = {
        {"no groups", {}, {}, 1, 1, 0},
        {"alphas multiply", Settings{0.5f}, Settings{0.4f}, 0.2f, 1, 0},
        {"ignoring its parents starts afresh", Settings{0.5f}, Settings{0.8f, true, true, true}, 0.8f, 1, 0},
        {"faded out still catches taps", Settings{0}, {}, 0, 1, 0},
        {"not blocking lets taps through", Settings{1, true, false}, {}, 1, 0, 1},
        {"not interactable catches taps but ignores them", Settings{1, false}, {}, 1, 0, 0},
        {"inner group cannot block once the outer lets through", Settings{1, true, false}, Settings{1, true, true}, 1,
         0, 1},
        {"inner group that ignores its parents blocks again", Settings{1, true, false},
         Settings{1, true, true, true}, 1, 1, 0},
        {"inner group that ignores its parents acts again", Settings{1, false}, Settings{1, true, true, true}, 1, 1,
         0},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas("ui");
        int below = 0, clicks = 0;
        // Created before the panel, so it lies underneath; the panel covers all of its 300 x 200.
        MakeButton("table_button", canvas, {0, 0}, {300, 200}, &below);
        GameObject* panel = MakeImage("panel", canvas, {0, 0}, {600, 400})->gameObject();
        GameObject* row = MakeBox("row", panel, {0, 0}, {500, 120});
        MakeButton("button", row, {0, 0}, {200, 100}, &clicks);
        if (c.outer) AddGroup(panel, *c.outer);
        if (c.inner) AddGroup(row, *c.inner);
        // The tolerance takes up float rounding in products such as 0.5 x 0.4 = 0.2.
        EXPECT_NEAR(TintOf("button").a, c.alpha, 1e-5f) << c.name;
        // The centre lies inside both buttons and the panel, so the groups alone decide who gets
        // the tap.
        Tap({0, 0});
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(below, c.below) << c.name;
        // Without this the next case would find the old "button" by name and tap through two
        // trees.
        GameObject::DestroyImmediate(canvas);
    }
}

TEST_F(Group, FadeTweenDrivesTheWholePanelAndADisabledGroupDoesNothing) {
    GameObject* canvas = MakeCanvas("ui");
    GameObject* panel = MakeImage("panel", canvas, {0, 0}, {600, 400})->gameObject();
    Image* icon = MakeImage("icon", panel, {0, 0}, {64, 64});
    icon->SetAlpha(0.5f);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    UITweens::DOFade(*group, 1, 0.3f);
    // Halfway through the 0.3 second fade. The bounds are wide because the exact value depends on
    // the easing and the frame steps.
    RunFor(0.15f);
    const float mid = TintOf("icon").a;
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.95f);
    EXPECT_FLOAT_EQ(TintOf("panel").a, mid) << "the panel and its children fade as one";
    // Now 0.35 seconds have passed, beyond the end of the fade.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(TintOf("icon").a, 1) << "the graphic keeps its own alpha; the group's tint is on top";
    EXPECT_FLOAT_EQ(icon->color().a, 0.5f);

    // Had the disabled group still counted, the tint would be 0.25 and interaction refused.
    group->SetAlpha(0.25f);
    group->SetInteractable(false);
    group->SetEnabled(false);
    EXPECT_FLOAT_EQ(TintOf("icon").a, 1);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(icon->gameObject()));
}

} // namespace
