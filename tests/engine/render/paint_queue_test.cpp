/*
 * Counts the paints of test sprites by thread to tell whether a worker or the frame made each
 * picture. The fixture registers counting painters and a tree of images. Most tests create an
 * offscreen renderer first, build a tree so that its sprites reach the renderer's queue, then
 * either wait for the workers or hold them on a future, and render. The pixels are compared with
 * those of a fresh renderer. The last test drives a queue directly, without a scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/OffscreenFrame.h"

using namespace engine;

namespace {

using namespace std::chrono_literals;

// Paints of each test sprite, by the thread they ran on.
struct Counts {
    // Atomic because several workers can paint at once while the test thread reads. Any thread
    // other than g_main counts as a worker.
    std::atomic<int> main{0}, worker{0};
};
// Looking up a new name inserts into the map, which has no lock, so names have to be present
// before a worker paints them.
std::map<std::string, Counts>& Painted() {
    static std::map<std::string, Counts> counts;
    return counts;
}
// Set in SetUp before any sprite is queued; the painters compare their own thread with it.
std::thread::id g_main;

// The count goes up before anything is drawn, so a paint that is abandoned at the label still
// counts. That is how q_rank can reach one on the worker and one on the main thread.
SpriteRegistry::Painter Counting(const std::string& name, Color colour, bool withText = false) {
    return [name, colour, withText](PixelCanvas& c, std::string_view, float) {
        Counts& n = Painted()[name];
        ++(std::this_thread::get_id() == g_main ? n.main : n.worker);
        c.Clear(colour);
        if (withText) SpritePainter::Label(c, "7", c.width() / 2.0f, c.height() / 2.0f, 20, Color::Black(), true);
    };
}

class PaintQueueTest : public qvtest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        g_main = std::this_thread::get_id();
        Painted().clear();
        // Creates the three entries up front, so that the painters find existing keys and never
        // change the map from a worker.
        for (const char* name : {"q_orange", "q_blue", "q_rank"}) Painted()[name];
        SpriteRegistry& reg = SpriteRegistry::Get();
        reg.Register("q_orange", Counting("q_orange", Color::Hex(0xFF8800)), {64, 64});
        reg.Register("q_blue", Counting("q_blue", Color::Hex(0x0088FF)), {64, 64});
        reg.Register("q_rank", Counting("q_rank", Color::White(), true), {64, 64});
        // A tree of the three sprites, one of them twice and one off the canvas.
        Resources::Register("Test/PaintQueueTree", [](GameObject* parent) {
            GameObject* tree = GameObject::Create("tree", parent);
            const struct {
                const char* sprite;
                Vec2 pos, size;
            } parts[] = {{"q_orange", {-150, 300}, {100, 100}},
                         {"q_orange", {150, 300}, {100, 100}},
                         {"q_blue", {0, 0}, {300, 150}},
                         {"q_rank", {0, -300}, {120, 160}},
                         {"q_blue", {0, 2000}, {80, 80}}};
            // The two orange parts share one size and so need one picture. The off-canvas blue
            // part is 80 x 80, not 300 x 150, so painting it would raise the blue count to 2.
            for (const auto& p : parts) {
                GameObject* go = GameObject::Create(p.sprite, tree);
                go->transform().SetLocalPosition({p.pos.x, p.pos.y, 0});
                go->transform().SetSize(p.size);
                go->AddComponent<Image>()->SetSprite(p.sprite);
            }
            return tree;
        });
    }
    // What a renderer that saw nothing built draws (it paints everything itself).
    static PixelCanvas PaintedByTheFrame() { return qvtest::FirstFrame(kW, kH); }
};

TEST_F(PaintQueueTest, ATreeBuiltAfterStartIsPaintedOffTheMainThread) {
    auto r = SdlRenderer::Offscreen(kW, kH);
    ASSERT_TRUE(r);
    r->Render();
    ASSERT_TRUE(Resources::Instantiate("Test/PaintQueueTree", canvas));
    // Without this wait the frame below could come before the workers are done, and the counts
    // would depend on timing.
    ASSERT_TRUE(r->paintQueue().WaitIdle(10s));
    EXPECT_EQ(Painted()["q_orange"].worker, 1);
    EXPECT_EQ(Painted()["q_blue"].worker, 1) << "painted once, and not for the one out of view";
    EXPECT_EQ(Painted()["q_orange"].main + Painted()["q_blue"].main, 0);

    r->Render();
    EXPECT_EQ(Painted()["q_orange"].main + Painted()["q_blue"].main, 0) << "the frame uses what the worker painted";
    EXPECT_EQ(Painted()["q_rank"].main, 1) << "a sprite with text is painted by the frame";
    EXPECT_EQ(Painted()["q_rank"].worker, 1) << "the worker stopped at the text";
    EXPECT_TRUE(qvtest::SamePixels(r->ReadPixels(), PaintedByTheFrame()));
}

TEST_F(PaintQueueTest, ASpriteChangedMeanwhileIsPaintedAnewByTheFrame) {
    auto r = SdlRenderer::Offscreen(kW, kH);
    ASSERT_TRUE(r);
    ASSERT_TRUE(Resources::Instantiate("Test/PaintQueueTree", canvas));
    ASSERT_TRUE(r->paintQueue().WaitIdle(10s));
    // The workers are idle by now, so the old orange picture is finished and the new painter has
    // to replace a completed result, not a running one.
    SpriteRegistry::Get().Register("q_orange", Counting("q_orange", Color::Hex(0x22AA22)), {64, 64});
    r->Render();
    // One paint serves both orange images, as they have the same size.
    EXPECT_EQ(Painted()["q_orange"].main, 1);
    EXPECT_EQ(Painted()["q_blue"].main, 0);
    const PixelCanvas frame = r->ReadPixels();
    EXPECT_TRUE(qvtest::SamePixels(frame, PaintedByTheFrame()));
    // The left orange sprite's centre (canvas x -150, y 300 at half scale) shows the new green.
    const uint8_t* px = frame.data() + (kH / 2 - 150) * frame.pitch() + (kW / 2 - 75) * 4;
    // The new colour has green 0xAA above red 0x22, while the old orange has red 0xFF above green
    // 0x88, so this comparison tells them apart.
    EXPECT_GT(px[1], px[0]);
}

// A tree built after start stays out of the frames while its sprites and texts are
// painted, then shows whole, as a renderer painting it all itself draws it.
TEST_F(PaintQueueTest, ATreeBuiltAfterStartShowsOnceItIsAllPainted) {
    // The shared future lets each copy of the painter wait for the one release.
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    SpriteRegistry::Get().Register(
        "q_slow",
        [go](PixelCanvas& c, std::string_view, float) {
            // Blocks on workers alone: a frame that paints this sprite itself, as the comparison
            // at the end does, must not stall.
            if (PaintQueue::OnWorker()) go.wait_for(10s);
            c.Clear(Color::Hex(0x8844CC));
        },
        {64, 64});
    Resources::Register("Test/SlowTree", [](GameObject* parent) {
        GameObject* tree = GameObject::Create("slow", parent);
        for (const char* sprite : {"q_orange", "q_slow"}) {
            GameObject* go = GameObject::Create(sprite, tree);
            // The third character picks the side: 'o' of q_orange gives -150, 's' of q_slow gives
            // 150.
            go->transform().SetLocalPosition({sprite[2] == 'o' ? -150.0f : 150.0f, 0, 0});
            go->transform().SetSize({200, 200});
            go->AddComponent<Image>()->SetSprite(sprite);
        }
        GameObject* label = GameObject::Create("label", tree);
        label->transform().SetLocalPosition({0, -300, 0});
        label->transform().SetSize({500, 90});
        label->AddComponent<Text>()->SetText("Painted ahead");
        return tree;
    });
    auto r = SdlRenderer::Offscreen(kW, kH);
    ASSERT_TRUE(r);
    r->Render();
    // Taken before the tree exists, so equality later means that no part of the tree has shown,
    // not even the orange sprite, which may be ready.
    const PixelCanvas before = r->ReadPixels();

    ASSERT_TRUE(Resources::Instantiate("Test/SlowTree", canvas));
    r->Render();
    EXPECT_TRUE(qvtest::SamePixels(r->ReadPixels(), before)) << "held back while a sprite is being painted";
    release.set_value();
    ASSERT_TRUE(r->paintQueue().WaitIdle(10s));
    r->Render();
    EXPECT_EQ(Painted()["q_orange"].main, 0) << "the frames paint nothing themselves";
    EXPECT_TRUE(qvtest::SamePixels(r->ReadPixels(), PaintedByTheFrame()));
}

// Held back only a few frames of play: then the frame paints what no worker got to.
TEST_F(PaintQueueTest, AHeldTreeShowsAfterAFewFramesWhateverIsLeft) {
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> blocked{0};
    std::promise<void> allBlocked;
    // One blocking sprite is made per worker; with fewer, a free worker could paint the tree that
    // is meant to find none.
    const int workers = PaintQueue::WorkerCount();
    SpriteRegistry::Get().Register(
        "q_block",
        [&, go](PixelCanvas& c, std::string_view, float) {
            // The counter passes the worker count once, so the promise is set once; setting it
            // again would throw.
            if (PaintQueue::OnWorker() && ++blocked == workers) allBlocked.set_value();
            if (PaintQueue::OnWorker()) go.wait_for(10s);
            c.Clear(Color::Black());
        },
        {64, 64});
    auto r = SdlRenderer::Offscreen(kW, kH);
    ASSERT_TRUE(r);
    r->Render();
    // Every worker taken by a tree that is then hidden, so nothing waits on them.
    GameObject* busy = GameObject::Create("busy", canvas);
    // Widths run 50, 60, 70 and so on. Equal sizes would share one picture and hold up a single
    // worker.
    for (int i = 0; i < workers; ++i) {
        GameObject* go2 = GameObject::Create("block", busy);
        go2->transform().SetSize({50.0f + 10.0f * static_cast<float>(i), 50});
        go2->AddComponent<Image>()->SetSprite("q_block");
    }
    // This tree was put together by hand instead of through Resources::Instantiate, so the test
    // raises the built event itself.
    Resources::built().Invoke(busy);
    // Goes on only when every worker is stuck; otherwise one could still paint q_orange and break
    // the zero count below.
    ASSERT_EQ(allBlocked.get_future().wait_for(10s), std::future_status::ready);
    busy->SetActive(false);

    ASSERT_TRUE(Resources::Instantiate("Test/PaintQueueTree", canvas));
    r->Render();
    EXPECT_EQ(Painted()["q_orange"].main + Painted()["q_orange"].worker, 0) << "held, waiting for a worker";
    Engine::Get().Tick(0.1f);
    r->Render();
    // The workers are still blocked here, so this paint can only have come from the frame.
    EXPECT_EQ(Painted()["q_orange"].main, 1) << "shown, painted by the frame";
    EXPECT_TRUE(qvtest::SamePixels(r->ReadPixels(), PaintedByTheFrame()));
    // The blocked painters refer to locals of this test, so they are let go and waited for before
    // it ends.
    release.set_value();
    EXPECT_TRUE(r->paintQueue().WaitIdle(10s));
}

// The frame waits only for a sprite being painted; one not started yet it paints itself.
TEST_F(PaintQueueTest, TakeWaitsOnlyForWhatIsBeingPainted) {
    const int workers = PaintQueue::WorkerCount();
    std::atomic<int> started{0};
    std::promise<void> allStarted, release;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> secondPaints{0};
    // Declared after the counters and promises its painters refer to, so it is destroyed before
    // them.
    PaintQueue queue;
    auto job = [](const std::string& key) {
        SpriteJob j;
        j.key = key;
        j.width = j.height = 8;
        return j;
    };
    // Every worker held on a sprite of its own, so the last one queued waits for none.
    for (int i = 0; i < workers; ++i)
        queue.Queue(job("busy" + std::to_string(i)), [&, go](PixelCanvas& c, std::string_view, float) {
            if (++started == workers) allStarted.set_value();
            go.wait();
            c.Clear(Color::White());
        });
    queue.Queue(job("second"), [&secondPaints](PixelCanvas&, std::string_view, float) { ++secondPaints; });
    // Take treats started and unstarted jobs differently, so busy0 must be running and second
    // still queued before the checks begin.
    ASSERT_EQ(allStarted.get_future().wait_for(10s), std::future_status::ready);

    PixelCanvas out;
    EXPECT_TRUE(queue.Pending({"second"}));
    // A refused Take also withdraws the job: Has is false right after, and secondPaints is still 0
    // once the queue is idle.
    EXPECT_FALSE(queue.Take("second", out)) << "not started: the caller paints it";
    EXPECT_FALSE(queue.Has("second"));
    // Releases from another thread, because Take on busy0 can block this one until its painter
    // returns.
    std::thread releaser([&release] { release.set_value(); });
    EXPECT_TRUE(queue.Take("busy0", out));
    releaser.join();
    EXPECT_EQ(out.width(), 8);
    EXPECT_EQ(out.data()[0], 255);
    EXPECT_TRUE(queue.WaitIdle(10s));
    EXPECT_FALSE(queue.Pending({"busy0", "second"})) << "taken, and done";
    // Checked after WaitIdle, when a job left in the queue would have run.
    EXPECT_EQ(secondPaints, 0);
    EXPECT_FALSE(queue.Take("busy0", out)) << "taken once";
}

} // namespace
