/*
 * Exercises the small reusable widgets: paged scrolling, a looping slider, delayed pop-in, timed
 * destruction, coin counters and upper-casing. Each widget test builds a tiny object tree in code,
 * fills the component's public fields, steps game time with Frames or RunFor and reads back
 * positions, scales, texts or liveness. Where a widget acts as soon as it is enabled, its object
 * is kept inactive until the fields are filled. Stored pages and the coin balance live in Prefs
 * and DataManager, outside the widgets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AutoDestroy.h"
#include "game/app/DataManager.h"
#include "game/app/DelayShow.h"
#include "game/app/GoldText.h"
#include "game/app/RollSlider.h"
#include "game/app/ScrollPage.h"
#include "game/app/ToUpper.h"
#include "game/app/TopCoinsItem.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::UiBuilder;

class SharedWidgetsTest : public qvtest::GameFixture {
protected:
    GameObject* Canvas() {
        GameObject* c = GameObject::Create("Canvas");
        c->AddComponent<engine::Canvas>();
        return c;
    }
};

// A horizontal scroll view of `pages` pages of one viewport each, of which `active` show.
class ScrollPageTest : public SharedWidgetsTest {
protected:
    ScrollPage* Build(int pages, int active, int stored) {
        // The key is "last_index_" followed by the widget's lastIndexString, "test" below. It has
        // to be written before the component's first frame, when the stored page is read.
        engine::Prefs::Get().SetInt("last_index_test", stored);
        GameObject* view = UiBuilder::Box("view", Canvas(), {0, 0}, {400, 300});
        view->AddComponent<engine::Image>();
        scroll = view->AddComponent<engine::ScrollRect>();
        GameObject* content = UiBuilder::Box("content", view, {-200, 0}, {400.0f * pages, 300});
        // With its pivot on the left edge and its position at -200, the content starts flush with
        // the left edge of the 400-wide view.
        content->transform().SetPivot({0.0f, 0.5f});
        scroll->SetContent(content);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        auto* sp = view->AddComponent<ScrollPage>();
        sp->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
        sp->lastIndexString = "test";
        for (int i = 0; i < pages; ++i) {
            // Pages sit side by side with centres at 200, 600, 1000 and so on. All of them are
            // listed in the widget, but only the first `active` ones are switched on.
            GameObject* item = UiBuilder::Box("page", content, {200.0f + 400.0f * i, 0}, {400, 300});
            item->SetActive(i < active);
            sp->objItems.emplace_back(item);
        }
        left = UiBuilder::Box("left", view, {-250, 0}, {88, 88})->AddComponent<engine::Button>();
        right = UiBuilder::Box("right", view, {250, 0}, {88, 88})->AddComponent<engine::Button>();
        sp->buttonLeft = engine::Ref<engine::Button>(left);
        sp->buttonRight = engine::Ref<engine::Button>(right);
        // The fields are complete only now. This frame lets the widget count its pages, restore
        // the stored one and set up the arrows.
        Frames(1);
        return sp;
    }

    engine::ScrollRect* scroll = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
};

TEST_F(ScrollPageTest, AStoredPageBeyondTheActivePagesOpensOnTheLastOne) {
    // Pages 0 to 2 are active, so the stored 4 is pulled back to 2. The corrected number is also
    // written back, and the right arrow is dead because there is nothing beyond.
    ScrollPage* sp = Build(5, 3, 4);
    EXPECT_EQ(sp->count, 3);
    EXPECT_EQ(sp->Index(), 2);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(engine::Prefs::Get().GetInt("last_index_test"), 2);
    EXPECT_TRUE(left->interactable());
    EXPECT_FALSE(right->interactable());
}

TEST_F(ScrollPageTest, WithOnePageBothArrowsHideAndItSitsAtTheStart) {
    ScrollPage* sp = Build(3, 1, 0);
    EXPECT_EQ(sp->count, 1);
    // Pages are spaced 1 / (count - 1) apart, which has no value for a single page, so the target
    // has to be a plain 0.
    EXPECT_FLOAT_EQ(sp->targethorizontal, 0);
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
}

TEST_F(ScrollPageTest, ADragReleasedHalfwayKeepsThePageAndOnePastItSnapsToTheNext) {
    // Three pages rest at 0, 0.5 and 1, which puts the halfway mark between the first two at 0.25.
    // Exactly 0.25 still belongs to page 0, while 0.3 belongs to page 1.
    ScrollPage* sp = Build(3, 3, 0);
    sp->OnBeginDrag();
    scroll->SetHorizontalNormalizedPosition(0.25f);
    sp->OnEndDrag();
    EXPECT_EQ(sp->Index(), 0);

    sp->OnBeginDrag();
    scroll->SetHorizontalNormalizedPosition(0.3f);
    sp->OnEndDrag();
    EXPECT_EQ(sp->Index(), 1);
    // The index changes on release, but the view glides to its page, so it needs time before it
    // rests near 0.5.
    RunFor(2.0f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(ScrollPageTest, ArrowsStepOnePageAndStopAtTheEnds) {
    ScrollPage* sp = Build(3, 3, 1);
    int changes = 0;
    sp->indexChangedAction.Add(sp, [&changes] { ++changes; });
    // Each tap lets the view glide to its page before the next.
    const auto tap = [this](void (ScrollPage::*arrow)(), ScrollPage* p) {
        (p->*arrow)();
        RunFor(2.0f);
    };
    tap(&ScrollPage::OnButtonRightTaped, sp);
    EXPECT_EQ(sp->Index(), 2);
    tap(&ScrollPage::OnButtonRightTaped, sp);
    EXPECT_EQ(sp->Index(), 2);
    for (int i = 0; i < 3; ++i) tap(&ScrollPage::OnButtonLeftTaped, sp);
    EXPECT_EQ(sp->Index(), 0);
    // Starting from page 1, the first right tap counts and the second does nothing. Of the three
    // left taps two count, 2 to 1 and 1 to 0, giving 1 + 2 = 3. A tap at either end must not raise
    // the action.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(left->interactable());
}

TEST_F(SharedWidgetsTest, RollSliderBringsAPieceThatLeftOnTheLeftBackOnTheRight) {
    GameObject* slider = GameObject::Create("roll");
    GameObject* a = GameObject::Create("a", slider);
    GameObject* b = GameObject::Create("b", slider);
    a->transform().SetLocalPosition({-680, 0, 0});
    b->transform().SetLocalPosition({100, 0, 0});
    auto* roll = slider->AddComponent<RollSlider>();
    roll->transform1 = a->ref();
    roll->transform2 = b->ref();
    // In 0.04 seconds the pieces move 4 units to the left, which takes b from 100 to 96. Piece a,
    // starting at -680, is past the left limit and reappears at 1106, to the right of b.
    Frames(1, 0.04f);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 1106);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 96);
}

TEST_F(SharedWidgetsTest, DelayShowStaysHiddenThenPopsInWithAnOvershootAndGivesTheAnimatorBack) {
    GameObject* go = GameObject::Create("pop");
    auto* anim = go->AddComponent<engine::Animator>();
    anim->AddState("Idle", 0);
    // Kept inactive while the fields are filled, so that the delay begins with the activation
    // below and uses these values.
    go->SetActive(false);
    auto* show = go->AddComponent<DelayShow>();
    show->delayTime = 0.5f;
    show->animationTime = 0.3f;
    show->animator = engine::Ref<engine::Animator>(anim);
    go->SetActive(true);

    // Just short of the 0.5 second delay: the object is active but scaled to nothing, and its
    // animator is switched off.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0);
    EXPECT_FALSE(anim->enabled());
    float peak = 0;
    // Stepped one frame at a time because the overshoot is passing. Looking only at the end would
    // show a scale of 1 and miss the peak.
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        peak = std::max(peak, go->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "overshoots";
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4);
    RunFor(0.35f);
    EXPECT_TRUE(anim->enabled());
}

TEST_F(SharedWidgetsTest, AutoDestroyRemovesItsObjectOnlyForAPositiveTime) {
    for (float seconds : {0.0f, 0.5f}) {
        GameObject* go = GameObject::Create("temp");
        go->AddComponent<AutoDestroy>()->deleyDestroyTime = seconds;
        // The reference turns empty when its object is destroyed, so it can be tested afterwards
        // where a raw pointer could not. At 0 seconds it must still be valid, at 0.5 it must be
        // empty.
        engine::Ref<GameObject> ref = go->ref();
        RunFor(1.0f);
        EXPECT_EQ(static_cast<bool>(ref), seconds <= 0) << seconds;
    }
}

TEST_F(SharedWidgetsTest, CoinCountersFollowTheBalanceAndLetGoWhenDestroyed) {
    DataManager& data = DataManager::Instance();
    GameObject* canvas = Canvas();
    engine::Text* gold = UiBuilder::Label(canvas, "", {0, 0}, {200, 50}, 30, engine::PaletteRole::TextOnPanel);
    engine::Text* top = UiBuilder::Label(canvas, "", {0, 60}, {200, 50}, 30, engine::PaletteRole::TextOnPanel);
    GameObject* holder = GameObject::Create("counters", canvas);
    // The counters show the balance when they are enabled, so their text targets must be in place
    // before the holder is activated.
    holder->SetActive(false);
    holder->AddComponent<GoldText>()->text = engine::Ref<engine::Text>(gold);
    holder->AddComponent<TopCoinsItem>()->textCoins = engine::Ref<engine::Text>(top);
    holder->SetActive(true);
    const std::string start = std::to_string(data.GetCoinsCount());
    EXPECT_EQ(gold->text(), start);
    EXPECT_EQ(top->text(), start);

    ASSERT_TRUE(data.ChangeCoinsCount(25));
    EXPECT_EQ(gold->text(), std::to_string(data.GetCoinsCount()));
    EXPECT_EQ(top->text(), gold->text());

    GameObject::DestroyImmediate(holder);
    // Taken after the destruction but before the next change. If a dead handler stayed listed
    // until the action was raised, the counts would differ afterwards.
    const size_t goldSubscribers = data.goldChangeAction.Count();
    const size_t coinSubscribers = data.actionCoinsChange.Count();
    ASSERT_TRUE(data.ChangeCoinsCount(5));
    EXPECT_EQ(data.goldChangeAction.Count(), goldSubscribers);
    EXPECT_EQ(data.actionCoinsChange.Count(), coinSubscribers);
    // The label hangs under the canvas, not the holder, so it outlives the counter and must keep
    // showing the old number.
    EXPECT_NE(gold->text(), std::to_string(data.GetCoinsCount()));
}

TEST(ToUpperTest, LettersOfTheOfferedScriptsGoUpperAndTheRestStay) {
    // The dotless ı becomes a plain I. The ß stays because it has no single-letter capital in
    // common use, and digits, Japanese and the empty string pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"play now!", "PLAY NOW!"},
        {"über straße", "ÜBER STRAßE"},
        {"ąćęłńśźż", "ĄĆĘŁŃŚŹŻ"},
        {"привет", "ПРИВЕТ"},
        {"çığ", "ÇIĞ"},
        {"αβγ", "ΑΒΓ"},
        {"日本語 123", "日本語 123"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ToUpper::Upper(in), out) << in;
}

} // namespace
