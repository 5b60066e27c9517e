#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "desktop/DesktopOptions.h"
#include "engine/render/ImageCodec.h"
#include "support/ShotColours.h"

namespace fs = std::filesystem;

namespace {

using qvtest::ColoursOf;

TEST(DesktopOptions, ParsesEveryFlagAndRefusesBadOnes) {
    std::string err;
    const char* good[] = {"qorvane", "--headless", "--data-dir", "/tmp/x", "--server=http://h:1", "--frames", "12",
                          "--screenshot", "a.png"};
    auto o = DesktopOptions::Parse(9, good, err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->server, "http://h:1");
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->screenshot, "a.png");

    struct Bad {
        std::vector<const char*> argv;
    };
    for (const Bad& b : {Bad{{"q", "--frames", "-3"}}, Bad{{"q", "--frames", "ten"}}, Bad{{"q", "--data-dir"}},
                         Bad{{"q", "--what"}}, Bad{{"q", "--data-dir", ""}}, Bad{{"q", "--data-dir="}},
                         Bad{{"q", "--screenshot="}}}) {
        err.clear();
        EXPECT_FALSE(DesktopOptions::Parse(static_cast<int>(b.argv.size()), b.argv.data(), err)) << b.argv[1];
        EXPECT_FALSE(err.empty());
    }
}

// Starts the real game in a window on `args` and returns its last frame (empty if it failed).
engine::PixelCanvas ShotOf(const std::string& args, const std::string& tag) {
    const fs::path dir = fs::temp_directory_path() / ("qv_window_" + tag + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    // The GL driver is unloaded at exit, after which the leak checker can no
    // longer tell its allocations from ours; our own code is leak-checked by
    // the in-process tests.
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '") + QV_BINARY_DIR +
                            "/desktop/qorvane' " + args + " --data-dir '" + dir.string() + "' --screenshot '" +
                            shot.string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed; see " << dir / "log.txt";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    engine::PixelCanvas img = engine::ImageCodec::DecodeFile(shot.string());
    fs::remove_all(dir);
    return img;
}

// A point of the 720 x 1280 canvas, centre-origin and y up, in the shot's pixels.
engine::Color At(const engine::PixelCanvas& img, float x, float y) {
    return img.Get(static_cast<int>(img.width() * (360 + x) / 720), static_cast<int>(img.height() * (640 - y) / 1280));
}

TEST(Window, DrawsTheCheckSceneIntoARealWindow) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 20 --scene check", "check");
    ASSERT_GT(img.width(), 100);
    ASSERT_GT(img.height(), 100);
    EXPECT_GT(ColoursOf(img), 50u);
}

// By default the game starts: the loader, then the home view with its green Play button
// above the button bar.
TEST(Window, StartsTheGameOnTheHomeView) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 150", "home");
    ASSERT_GT(img.width(), 100);
    EXPECT_GT(ColoursOf(img), 50u);
    // The Play button sits at (0, -360) of the 720 x 1280 canvas.
    const engine::Color play = img.Get(img.width() / 2, img.height() * (640 + 360) / 1280);
    EXPECT_GT(play.g, play.r + 0.2f);
    EXPECT_GT(play.g, play.b + 0.2f);
}

TEST(Window, TheHomeViewsSettingsPanelOpensOverTheDimmedScreen) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 200 --scene settings_home", "settings");
    ASSERT_GT(img.width(), 100);
    const auto at = [&img](float x, float y) { return At(img, x, y); };
    // Inside the panel, below its last button: the panel's cream body.
    const engine::Color body = at(0, -440);
    EXPECT_GT(body.r, 0.9f);
    EXPECT_GT(body.g, 0.9f);
    // The sky in the upper-left corner, outside the panel, lies under the mask.
    const engine::Color sky = at(-340, 620);
    EXPECT_LT(sky.b, 0.45f);
}

// Any level opens as a check screen: the last one deals its table of open faces and covered
// backs into the band above the stock.
TEST(Window, TheLastLevelsCheckScreenDealsItsTable) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 150 --scene level_260", "level260");
    ASSERT_GT(img.width(), 100);
    int faces = 0, backs = 0;
    for (float y = -250; y <= 300; y += 8)
        for (float x = -300; x <= 300; x += 8) {
            const engine::Color c = At(img, x, y);
            faces += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f ? 1 : 0;
            backs += c.b > 0.5f && c.r < 0.3f ? 1 : 0;
        }
    EXPECT_GT(faces, 100) << "open cards show their white faces";
    EXPECT_GT(backs, 100) << "covered cards show their blue backs";
}

// A few frames in, the loader shows its bar, partly filled, under the caption.
TEST(Window, TheLoaderShowsItsBarFillingUp) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 3", "loading");
    ASSERT_GT(img.width(), 100);
    EXPECT_GT(ColoursOf(img), 50u);
    const engine::Color filled = At(img, -240, -360);
    EXPECT_GT(filled.r, 0.8f);
    EXPECT_GT(filled.g, 0.6f);
    EXPECT_LT(filled.b, 0.4f) << "the yellow fill at the bar's start";
    const engine::Color empty = At(img, 200, -360);
    EXPECT_LT(empty.r + empty.g + empty.b, 0.9f) << "the dark rest of the bar";
}

// The level-finished view with its level-end panel over the mask.
TEST(Window, TheFinishViewShowsTheLevelEndPanelOverTheDimmedBanner) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 200 --scene finish_home", "finish");
    ASSERT_GT(img.width(), 100);
    const engine::Color ok = At(img, -100, -250);
    EXPECT_GT(ok.g, ok.r + 0.2f) << "the green OK button";
    const engine::Color body = At(img, -250, -60);
    EXPECT_GT(body.r, 0.9f);
    EXPECT_GT(body.g, 0.9f);
    const engine::Color beside = At(img, 345, 0);
    EXPECT_LT(beside.r, 0.6f) << "the view beside the panel lies under the mask";
}

// The lives panel two lives short: the heart, the blue video offer and the green coin offers
// usable, the bonus offer with an empty stock greyed.
TEST(Window, TheLivesPanelShowsItsOffersAndGreysTheOneThatCannotBeTaken) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 40 --scene lives", "lives");
    ASSERT_GT(img.width(), 100);
    const engine::Color heart = At(img, -40, 270);
    EXPECT_GT(heart.r, heart.g + 0.3f) << "the red heart";
    const engine::Color watch = At(img, 250, 70);
    EXPECT_GT(watch.b, watch.r + 0.3f) << "the blue Watch button";
    const engine::Color refill = At(img, 250, -46);
    EXPECT_GT(refill.g, refill.r + 0.2f) << "the green price button";
    const engine::Color use = At(img, 250, -394);
    EXPECT_LT(use.b, watch.b - 0.1f) << "the bonus button greyed";
}

// The mall's research, boost, idle-cash and collect check screens each draw their panel, with
// its green action button where the template puts it.
TEST(Window, TheMallIncomePanelsDrawTheirGreenButtons) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    struct Case { const char* scene; float x, y; };
    for (const Case c : {Case{"mall_research", -286, 400}, Case{"mall_boosts", -243, 120}, Case{"mall_idle_cash", -240, -200},
                         Case{"mall_collect", -24, 178}}) {
        const engine::PixelCanvas img = ShotOf(std::string("--frames 90 --scene ") + c.scene, c.scene);
        ASSERT_GT(img.width(), 100) << c.scene;
        EXPECT_GT(ColoursOf(img), 50u) << c.scene;
        const engine::Color button = At(img, c.x, c.y);
        EXPECT_GT(button.g, button.r + 0.2f) << c.scene;
        EXPECT_GT(button.g, button.b + 0.2f) << c.scene;
    }
}

// The store upgrade and store manager check screens draw their panels: an Upgrade button the
// wallet pays, and the assigned manager's Boost button ready beside a hire the wallet does not pay.
TEST(Window, TheStorePanelsDrawTheirButtonsAsTheWalletAllows) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    struct Case { const char* scene; float x, y; bool green; };
    for (const Case c : {Case{"mall_upgrade", -110, -420, true}, Case{"mall_managers", 128, 305, true},
                         Case{"mall_managers", 10, 440, false}}) {
        const engine::PixelCanvas img = ShotOf(std::string("--frames 90 --scene ") + c.scene, c.scene);
        ASSERT_GT(img.width(), 100) << c.scene;
        const engine::Color button = At(img, c.x, c.y);
        EXPECT_EQ(button.g > button.r + 0.2f && button.g > button.b + 0.2f, c.green) << c.scene << " " << c.x;
    }
}

// A full star chest opened from its map widget: its three cards turned up on the panel, the
// first and last a gold coin, with the green Claim button below them.
TEST(Window, AFullStarChestOpensToItsThreeCards) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 520 --scene chest_cards", "chest_cards");
    ASSERT_GT(img.width(), 100);
    for (const float x : {-200.0f, 200.0f}) {
        const engine::Color coin = At(img, x, -150);
        EXPECT_GT(coin.r, coin.b + 0.4f) << "the gold coin on card " << x;
        EXPECT_GT(coin.g, coin.b + 0.3f) << "the gold coin on card " << x;
    }
    const engine::Color face = At(img, 0, -270);
    EXPECT_GT(face.r, 0.85f) << "the middle card's face";
    const engine::Color claim = At(img, -115, -390);
    EXPECT_GT(claim.g, claim.r + 0.2f) << "the green Claim button";
}

// The jackpot board a second after its drop: the violet field with its pegs and bins under the
// winner row, the ball gone from its start, and the green Drop button below.
TEST(Window, TheJackpotBoardDrawsItsFieldWithTheBallFalling) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const engine::PixelCanvas img = ShotOf("--frames 110 --scene jackpot", "jackpot");
    ASSERT_GT(img.width(), 100);
    EXPECT_GT(ColoursOf(img), 50u);
    for (const float y : {300.0f, -200.0f}) {
        const engine::Color field = At(img, -285, y);
        EXPECT_GT(field.b, field.g + 0.1f) << "the violet field at " << y;
    }
    const engine::Color start = At(img, 0, 320);
    EXPECT_LT(start.r, 0.5f) << "the ball has left its start";
    const engine::Color drop = At(img, 0, -557);
    EXPECT_GT(drop.g, drop.r + 0.2f) << "the green Drop button";
}

// The shop's check screens draw their panels: the coin shop's first pack and the offers' buy
// buttons green, the full piggy pink above its button, the gem store's groups all shown, and
// the rate-us and video thanks over the home view with their green buttons.
TEST(Window, TheShopPanelsDrawTheirBuyButtons) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    struct Case { const char* scene; float x, y; };
    for (const Case c : {Case{"shop_coins", -155, 205}, Case{"shop_starter", 100, -300}, Case{"shop_piggy", 100, -350},
                         Case{"shop_store", 55, 240}}) {
        const engine::PixelCanvas img = ShotOf(std::string("--frames 90 --scene ") + c.scene, c.scene);
        ASSERT_GT(img.width(), 100) << c.scene;
        EXPECT_GT(ColoursOf(img), 50u) << c.scene;
        const engine::Color button = At(img, c.x, c.y);
        EXPECT_GT(button.g, button.r + 0.2f) << c.scene;
        EXPECT_GT(button.g, button.b + 0.2f) << c.scene;
    }
    const engine::Color pig = At(ShotOf("--frames 90 --scene shop_piggy", "shop_piggy"), 0, 170);
    EXPECT_GT(pig.r, pig.g + 0.2f) << "the piggy";
    // Over the home view, once it has settled: the better answer and the thanks' Done.
    for (const Case c : {Case{"shop_rate_us", 134, -110}, Case{"shop_video_bonus", -95, -130}}) {
        const engine::Color button = At(ShotOf(std::string("--frames 150 --scene ") + c.scene, c.scene), c.x, c.y);
        EXPECT_GT(button.g, button.r + 0.2f) << c.scene;
        EXPECT_GT(button.g, button.b + 0.2f) << c.scene;
    }
}

struct GameRun {
    int code = -1;
    std::string output;
};

GameRun RunGame(const std::string& args, const fs::path& dir, const std::string& env = "") {
    const fs::path out = dir / "out.txt";
    const std::string cmd = env + "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" + QV_BINARY_DIR +
                            "/desktop/qorvane' " + args + " > '" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    GameRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    return r;
}

// What makes a run useless is said in one line before anything starts, and the exit code
// tells a script it failed.
TEST(DesktopStart, RefusesWhatCannotWorkWithOneClearLine) {
    const fs::path dir = fs::temp_directory_path() / ("qv_start_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    std::ofstream(dir / "a-file") << "x";
    const std::string data = " --data-dir '" + (dir / "data").string() + "'";
    struct Case {
        std::string args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --frames 2 --data-dir '" + (dir / "a-file").string() + "'", 2, "it is a file, not a folder"},
        {"--frames 2 --screenshot '" + (dir / "no-such-folder" / "s.png").string() + "'" + data, 2, "does not exist"},
        {"--frames 2 --screenshot '" + dir.string() + "'" + data, 2, "it is a folder"},
        {"--headless --frames 2 --screenshot s.png" + data, 2, "no window"},
        {"--data-dir ''", 2, "empty name"},
        {"--help", 0, "--scene NAME"},
        {"--headless --frames 2" + data, 0, "first frame presented"},
    };
    for (const Case& c : cases) {
        const GameRun r = RunGame(c.args, dir);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        if (c.code != 0) {
            EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << "\n" << r.output;
        }
    }
    fs::remove_all(dir);
}

// In a window the first frame may be drawn while the window opens; a run of one frame still
// shows it, whichever renderer draws.
TEST(DesktopStart, AOneFrameRunShowsItsFrameInTheWindow) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    const fs::path dir = fs::temp_directory_path() / ("qv_first_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    for (const char* renderer : {"", "SDL_RENDER_DRIVER=software "}) {
        const GameRun r = RunGame(std::string("--frames 1 --scene check --data-dir '") + (dir / "data").string() + "'",
                                  dir, renderer);
        EXPECT_EQ(r.code, 0) << renderer << "\n" << r.output;
        EXPECT_NE(r.output.find("first frame presented"), std::string::npos) << renderer << "\n" << r.output;
    }
    fs::remove_all(dir);
}

// libcurl, SDL_image and SDL_ttf (and the dozens of libraries they bring) are opened
// when first needed; linked, every start-up would load them before the first frame.
// Sound goes through SDL's own audio device, so no mixer library is loaded at all.
TEST(DesktopStart, TheGameDoesNotLinkTheLibrariesItOpensOnFirstUse) {
    const std::string cmd = std::string("readelf -d '") + QV_BINARY_DIR + "/desktop/qorvane' 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string needed;
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
        if (std::string_view(line).find("(NEEDED)") != std::string_view::npos) needed += line;
    ::pclose(pipe);
    if (needed.empty()) GTEST_SKIP() << "readelf is not installed";
    EXPECT_NE(needed.find("libSDL2-2.0"), std::string::npos) << needed;
    for (const char* lazy : {"libcurl", "SDL2_mixer", "SDL2_image", "SDL2_ttf", "freetype", "harfbuzz"})
        EXPECT_EQ(needed.find(lazy), std::string::npos) << needed;
}

} // namespace
