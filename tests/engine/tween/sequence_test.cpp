/*
 * Drives sequences through simulated frames and checks where items land on the timeline, when
 * callbacks fire, and who ends whom. Tests build a Sequence from tweens of the shared object,
 * advance time with Run, then compare the transform and the recorded log with values worked out by
 * hand. Linear easing keeps those values simple. Nested tweens are controlled by their sequence,
 * which is why several tests also hold on to the inner handle or share a log between levels.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// A sequence fixture that records what happened, and when.
class SequenceTest : public TweenFixture {
protected:
    // Copies the text into the callback but reaches the log through this, so callbacks may run at
    // any time while the fixture lives.
    std::function<void()> Mark(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Linear replaces the fixture's OutQuad default, so half the time gives half the distance.
    Tween LinearX(float end, float duration) {
        return Tweens::DOLocalMoveX(tr(), end, duration).SetEase(Ease::Linear);
    }
    Tween LinearScale(float end, float duration) { return Tweens::DOScale(tr(), end, duration).SetEase(Ease::Linear); }
    float x() { return tr().localPosition().x; }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    Sequence s = Sequence::Create()
                     .Append(LinearX(10, 1.0f))    // 0..1
                     .Join(LinearScale(2, 0.5f))   // 0..0.5
                     .Append(LinearX(0, 1.0f))     // 1..2
                     .Insert(0.5f, Tweens::DOSize(tr(), {8, 8}, 0.5f).SetEase(Ease::Linear));
    // The two appended moves give 1 + 1 = 2 s; the joined and inserted tweens end at 0.5 and 1.0
    // and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Run(0.5f);
    EXPECT_NEAR(x(), 5, 0.02f);
    EXPECT_NEAR(tr().localScale().x, 2, 0.02f);
    // The size tween was inserted at 0.5, so it is only about to begin here.
    EXPECT_NEAR(tr().size().x, 0, 0.02f);
    Run(1.0f);
    // At 1.5 s the second move is halfway from 10 back to 0. It must read its start value when its
    // turn comes, not when the sequence was built.
    EXPECT_NEAR(x(), 5, 0.02f) << "the second move starts from where the first ended";
    EXPECT_NEAR(tr().size().x, 8, 0.02f);
    Run(0.6f);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsAndCallbacksRunInOrder) {
    std::vector<std::pair<std::string, float>> timed;
    // Stamps each callback with engine time, so both order and moment can be compared.
    auto at = [&](std::string what) {
        return [&timed, what] { timed.emplace_back(what, static_cast<float>(Time::time())); };
    };
    Sequence::Create()
        .AppendCallback(at("begin"))
        .AppendInterval(0.2f)
        .AppendCallback(at("after gap"))
        .Append(LinearX(10, 0.3f).OnComplete(at("move done")))
        .AppendCallback(at("end"))
        .InsertCallback(0.1f, at("inserted"))
        .PrependInterval(0.1f)
        .OnComplete(at("complete"));
    Run(1.0f);
    // The prepended interval moves everything already placed 0.1 s later: the callback inserted at
    // 0.1 fires at 0.2, and the move that ended at 0.2 + 0.3 = 0.5 ends at 0.6. The last three
    // share a time, so their order is what counts: nested tween, following callback, then the
    // sequence.
    const std::vector<std::pair<std::string, float>> expected = {
        {"begin", 0.1f}, {"inserted", 0.2f}, {"after gap", 0.3f}, {"move done", 0.6f}, {"end", 0.6f},
        {"complete", 0.6f}};
    ASSERT_EQ(timed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(timed[i].first, expected[i].first);
        // Allows one and a half frames, since callbacks can only fire on a frame of 0.01 s.
        EXPECT_NEAR(timed[i].second, expected[i].second, 0.015f) << expected[i].first;
    }
}

TEST_F(SequenceTest, RestartLoopsReplayTweensAndCallbacks) {
    Sequence s = Sequence::Create()
                     .AppendCallback(Mark("a"))
                     .Append(LinearX(10, 0.5f))
                     .AppendCallback(Mark("b"))
                     .SetLoops(3)
                     .OnStepComplete(Mark("step"))
                     .OnComplete(Mark("done"));
    // 0.75 s is 0.25 s into the second loop of 0.5 s, so x is halfway again.
    Run(0.75f);
    EXPECT_NEAR(x(), 5, 0.05f) << "the second loop starts again from the start value";
    Run(1.0f);
    // The step callback also runs after the last loop, before the completion callback.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "step", "a", "b", "step", "a", "b", "step", "done"}));
    EXPECT_EQ(x(), 10);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Sequence::Create()
        .Append(LinearX(10, 0.5f))
        .Append(LinearScale(3, 0.5f))
        .InsertCallback(0.75f, Mark("mid"))
        .SetLoops(2, LoopType::Yoyo);
    // The timeline lasts 1 s, so at 1.25 s it has come back to 0.75: the scale is halfway between
    // 1 and 3, and the move, which fills the first half, is still at its end.
    Run(1.25f);
    EXPECT_NEAR(tr().localScale().x, 2, 0.05f);
    EXPECT_EQ(x(), 10);
    Run(0.5f);
    // 1.75 s maps back to 0.25, halfway through the move, with the scale already undone.
    EXPECT_NEAR(x(), 5, 0.05f);
    EXPECT_NEAR(tr().localScale().x, 1, 0.001f);
    Run(0.5f);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid"})) << "passed once each way";
}

TEST_F(SequenceTest, EndlessSequenceKeepsGoing) {
    int loops = 0;
    Sequence s = Sequence::Create()
                     .Append(LinearX(10, 0.1f))
                     .AppendInterval(0.1f)
                     .SetLoops(-1)
                     .OnStepComplete([&] { ++loops; });
    Run(10.0f);
    EXPECT_TRUE(s.IsPlaying());
    // One loop is 0.2 s, so 10 s holds 50; the margin of one covers rounding at the last boundary.
    EXPECT_NEAR(loops, 50, 1);
}

TEST_F(SequenceTest, CompleteJumpsToTheEnd) {
    Sequence s = Sequence::Create()
                     .Append(LinearX(10, 1.0f).OnComplete(Mark("move")))
                     .AppendCallback(Mark("cb"))
                     .Append(LinearScale(2, 1.0f))
                     .OnComplete(Mark("done"));
    Run(0.1f);
    // Jumps over the rest: both tweens take their end values, including the scale that had not
    // started.
    s.Complete();
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(tr().localScale().x, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"done"})) << "inner callbacks only when asked";

    log.clear();
    Sequence t = Sequence::Create()
                     .Append(LinearX(0, 1.0f).OnComplete(Mark("move")))
                     .AppendCallback(Mark("cb"))
                     .OnComplete(Mark("done"));
    // Passing true also runs the nested callbacks, in timeline order, though no frame has passed
    // since the sequence was created.
    t.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "cb", "done"}));
    EXPECT_EQ(x(), 0);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    Tween move = LinearX(10, 1.0f);
    Sequence s = Sequence::Create().Append(move).AppendCallback(Mark("cb"));
    Run(0.5f);
    // Has no effect, as the next check shows; only killing the sequence ends the tween.
    move.Kill(); // nested: the sequence owns it
    EXPECT_TRUE(move.IsActive());
    s.Kill();
    EXPECT_FALSE(move.IsActive());
    Run(1.0f);
    EXPECT_NEAR(x(), 5, 0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndBadNesting) {
    Tween move = LinearX(10, 0.2f);
    Sequence s = Sequence::Create().Append(move);
    Sequence other = Sequence::Create().Append(move); // already nested
    // The refused append leaves the second sequence empty, and the tween stays with the first.
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    Run(0.1f);
    s.AppendCallback(Mark("late"));
    // The late callback was ignored, so the length stays that of the one tween.
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    s.Append(Tween()); // inert handles are ignored
    Run(0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(x(), 10);
}

// The destroyed object's tween drops out without its completion callback, while the sequence keeps
// its timing: the joined move still finishes and the closing callback still fires.
TEST_F(SequenceTest, TweenOfADestroyedObjectInsideASequenceIsSkipped) {
    GameObject* other = GameObject::Create("other");
    Sequence s = Sequence::Create()
                     .Append(Tweens::DOScale(other->transform(), 2.0f, 0.5f).OnComplete(Mark("gone")))
                     .Join(LinearX(10, 0.5f))
                     .AppendCallback(Mark("end"));
    Run(0.2f);
    GameObject::Destroy(other);
    Run(0.5f);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(s.IsActive());
}

// Unlike a lost nested target, a target set on the sequence itself ends it whole, so the callback
// due at 1 s is not reached.
TEST_F(SequenceTest, SequenceWithATargetDiesWithIt) {
    Sequence s = Sequence::Create().AppendInterval(1.0f).AppendCallback(Mark("late")).SetTarget(target());
    Run(0.2f);
    GameObject::Destroy(go);
    Run(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, PrependAndNestedSequences) {
    Sequence inner = Sequence::Create().Append(LinearScale(2, 0.5f)).AppendCallback(Mark("inner"));
    // Prepending puts the inner sequence at 0..0.5 and pushes the move to 0.5..1, which is why x
    // is still 0 after the first run.
    Sequence outer = Sequence::Create().Append(LinearX(10, 0.5f)).Prepend(inner).AppendCallback(Mark("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Run(0.5f);
    EXPECT_EQ(x(), 0);
    EXPECT_NEAR(tr().localScale().x, 2, 0.01f);
    Run(0.6f);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

} // namespace
