/*
 * Sets texts in many scripts and checks the bitmaps, measures and lines that come out, along with
 * which font faces get opened for them. A TextRequest goes to TextRasterizer, which takes its
 * faces from the shared FontLibrary. Tests that count faces or need a fresh start call Clear
 * first, since open faces stay from one text to the next. Tests skip when a font they depend on is
 * not installed, so a pass on a bare machine covers less.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/FontLock.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/TextScript.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

struct Sample {
    // Becomes the end of the test's name, where GoogleTest allows letters, digits and underscores
    // and wants each name to be unique.
    const char* name;
    const char* text;
    // Decides whether the sample can run; the request itself names no face, so the rasterizer has
    // to find one from the text.
    FontFace face;
    bool rtl;
};

// Counts pixels more than half opaque. Alpha is every fourth byte, starting at 3, and the rows are
// taken to follow each other without padding.
int Opaque(const PixelCanvas& c) {
    int n = 0;
    for (int i = 3; i < c.width() * c.height() * 4; i += 4) n += c.data()[i] > 128;
    return n;
}

class ScriptText : public ::testing::TestWithParam<Sample> {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_P(ScriptText, RendersIntoANonEmptyImage) {
    const Sample& s = GetParam();
    if (!FontLibrary::Get().Available(s.face))
        GTEST_SKIP() << "no font file for " << s.name << " in " << FontLibrary::Get().searchDirs().front()
                     << " (install fonts-noto-core / fonts-noto-cjk)";
    TextRequest req;
    req.text = s.text;
    req.pixelSize = 30;
    req.rtl = s.rtl;
    const TextBitmap bmp = TextRasterizer::Render(req);
    ASSERT_FALSE(bmp.fill.empty());
    EXPECT_GT(bmp.fill.width(), 30);
    EXPECT_GT(Opaque(bmp.fill), 60) << s.name;
    // Ties the sample's direction to the script detection, so both have to agree on which texts
    // run right to left.
    EXPECT_EQ(TextScript::ContainsRightToLeft(s.text), s.rtl);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptText,
    ::testing::Values(Sample{"Latin", "Ça déjà vu, Straße", FontFace::Latin, false},
                      Sample{"Vietnamese", "Tiếng Việt", FontFace::Latin, false},
                      Sample{"Cyrillic", "Привет, мир", FontFace::Latin, false},
                      Sample{"Greek", "Καλημέρα", FontFace::Latin, false},
                      Sample{"Arabic", "مرحبا بالعالم", FontFace::Arabic, true},
                      Sample{"Urdu", "خوش آمدید", FontFace::Arabic, true},
                      Sample{"Devanagari", "नमस्ते दुनिया", FontFace::Devanagari, false},
                      Sample{"Thai", "สวัสดีชาวโลก", FontFace::Thai, false},
                      Sample{"Han", "歡迎來到遊戲", FontFace::CjkTraditional, false},
                      Sample{"Japanese", "ようこそ世界", FontFace::CjkJapanese, false},
                      Sample{"Hangul", "안녕하세요 세계", FontFace::CjkKorean, false}),
    [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

class TextSetting : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // A skip in SetUp keeps the test body from running, so the tests below can rely on the
        // Latin face.
        if (!FontLibrary::Get().Available(FontFace::Latin)) GTEST_SKIP() << "NotoSans-Regular.ttf is not installed";
    }
};

TEST_F(TextSetting, ArabicIsShapedAndLaidOutRightToLeft) {
    if (!FontLibrary::Get().Available(FontFace::Arabic)) GTEST_SKIP() << "NotoSansArabic is not installed";
    TextRequest one;
    one.text = "ب";
    one.rtl = true;
    // A copy, so the two requests differ in nothing but their text and the widths can be compared.
    TextRequest three = one;
    three.text = "ببب";
    // Joined letters take their narrower medial forms: shaping is on.
    EXPECT_LT(TextRasterizer::Measure(three).x, 3 * TextRasterizer::Measure(one).x - 4);

    // The first letter in reading order lands on the right.
    TextRequest word = one;
    word.text = "سلام";
    // One colour for each of the four letters, the first red. The second and third usually join
    // into one shape; both are blue, so that shape has one colour either way.
    const std::vector<Color> colors = {Color::Hex(0xFF0000), Color::Hex(0x0000FF), Color::Hex(0x0000FF),
                                       Color::Hex(0x0000FF)};
    // Held by pointer, so the colours must live until Render is done.
    word.glyphColors = &colors;
    const PixelCanvas c = TextRasterizer::Render(word).fill;
    double redX = 0, blueX = 0;
    int reds = 0, blues = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Color p = c.Get(x, y);
            // Faint edge pixels are left out, and the two tests below leave out mixed colours.
            if (p.a < 0.5f) continue;
            if (p.r > 0.8f && p.b < 0.2f) redX += x, ++reds;
            if (p.b > 0.8f && p.r < 0.2f) blueX += x, ++blues;
        }
    // Both counts are divisors below, so an empty one has to stop the test here.
    ASSERT_GT(reds, 0);
    ASSERT_GT(blues, 0);
    // Compares the mean column of each colour: the first letter must lie to the right of the rest.
    EXPECT_GT(redX / reds, blueX / blues);
}

TEST_F(TextSetting, SignsTheScriptFaceLacksAreSetInTheLatinFace) {
    if (!FontLibrary::Get().Available(FontFace::Arabic)) GTEST_SKIP() << "NotoSansArabic is not installed";
    // The Arabic face has no "×" and no "%"; the letters and the Arabic comma stay in it.
    TextLayout layout(Utf8::Decode("اجمع ×2، فرصة 5 %"), false, 30, true);
    // A width of 0 means no wrapping, hence the single line expected next.
    const std::vector<TextLine> lines = layout.Lines(0);
    ASSERT_EQ(lines.size(), 1u);
    std::u32string inLatin, inArabic;
    for (const TextPiece& p : lines[0].pieces) {
        // A piece is a half-open range, begin up to but not including end, into the layout's own
        // text.
        const std::u32string_view piece = std::u32string_view(layout.text()).substr(p.begin, p.end - p.begin);
        (p.face == FontFace::Latin ? inLatin : inArabic) += piece;
    }
    // The digit after the × is expected in the Latin face as well, so the sign and its number are
    // set alike.
    for (char32_t c : std::u32string_view(U"×%2")) EXPECT_NE(inLatin.find(c), std::u32string::npos) << static_cast<int>(c);
    for (char32_t c : std::u32string_view(U"اجمع،")) EXPECT_NE(inArabic.find(c), std::u32string::npos) << static_cast<int>(c);
}

TEST_F(TextSetting, LongTextsWrapToTheWidth) {
    TextRequest req;
    req.text = "Clear every card on the table to win the level and earn stars";
    req.pixelSize = 30;
    req.wrapWidth = 240;
    const TextBitmap bmp = TextRasterizer::Render(req);
    EXPECT_GE(bmp.lines.size(), 3u);
    EXPECT_LE(bmp.fill.width(), 240);
    // The same text without a width must come out as one line, which shows that the width caused
    // the breaks above.
    req.wrapWidth = 0;
    EXPECT_EQ(TextRasterizer::Render(req).lines.size(), 1u);

    // A condition rather than a skip, so the Latin half still counts where the CJK fonts are
    // absent.
    if (FontLibrary::Get().Available(FontFace::CjkTraditional)) {
        TextRequest han;
        han.text = "清除桌上所有的牌即可過關並獲得星星";
        han.pixelSize = 30;
        han.wrapWidth = 200;
        const TextBitmap h = TextRasterizer::Render(han);
        EXPECT_GE(h.lines.size(), 2u); // no spaces, still wraps
        EXPECT_LE(h.fill.width(), 200);
    }
}

TEST_F(TextSetting, OutlineGrowsTheGlyphsAndBestFitShrinksTheSize) {
    TextRequest req;
    req.text = "1,250";
    req.pixelSize = 36;
    req.bold = true;
    req.outlinePx = 2;
    const TextBitmap bmp = TextRasterizer::Render(req);
    ASSERT_FALSE(bmp.outline.empty());
    // Equal widths let the outline be drawn at the fill's place without an offset.
    EXPECT_EQ(bmp.outline.width(), bmp.fill.width());
    // The outline must cover at least a fifth more: over 600 pixels where the fill has 500.
    EXPECT_GT(Opaque(bmp.outline), Opaque(bmp.fill) * 1.2);

    TextRequest fit;
    fit.text = "A rather long title";
    fit.pixelSize = 44;
    // The box is 200 wide and 60 high, and 12 is the smallest size allowed.
    const int size = TextRasterizer::FitSize(fit, 200, 60, 12);
    EXPECT_LT(size, 44);
    EXPECT_GE(size, 12);
    fit.pixelSize = size;
    EXPECT_LE(TextRasterizer::Measure(fit).x, 200);
    fit.pixelSize = 44;
    // A box with room to spare gives back the size asked for; fitting shrinks a text but does not
    // enlarge it.
    EXPECT_EQ(TextRasterizer::FitSize(fit, 2000, 200, 12), 44);

    // A wrapped title shrinks until its longest word fits on a line rather
    // than fitting the box by cutting that word in two.
    TextRequest tile;
    tile.text = "Entertainment Mall";
    tile.pixelSize = 40;
    tile.wrapWidth = 150;
    tile.pixelSize = TextRasterizer::FitSize(tile, 150, 120, 6);
    TextRequest word = tile;
    word.text = "Entertainment";
    // Measured without wrapping at the size just found, so a word that would have been cut shows
    // its full width.
    word.wrapWidth = 0;
    EXPECT_LE(TextRasterizer::Measure(word).x, 150);
}

// One font serves every size, outline and weight of its file: whatever was
// set before, a text comes out as it does when it is the first one set.
TEST_F(TextSetting, ATextIsSetAlikeWhateverWasSetBeforeIt) {
    struct Case {
        const char* text;
        int size;
        bool bold;
        int outline;
        bool rtl;
    };
    const std::vector<Case> cases = {
        {"Coins 1,250", 30, false, 0, false}, {"Coins 1,250", 30, true, 2, false}, {"Coins 1,250", 17, true, 0, false},
        {"Coins 1,250", 44, false, 3, false}, {"مرحبا 5 %", 30, true, 0, true},    {"مرحبا 5 %", 23, false, 1, true},
        {"안녕 歡迎", 30, true, 0, false},     {"안녕 歡迎", 26, false, 2, false},
        {"歡迎", 30, false, 0, false},        {"안녕하세요", 30, false, 0, false},  {"ようこそ", 30, false, 0, false},
    };
    auto set = [](const Case& c) {
        TextRequest req;
        req.text = c.text;
        req.pixelSize = c.size;
        req.bold = c.bold;
        req.outlinePx = c.outline;
        req.rtl = c.rtl;
        return TextRasterizer::Render(req);
    };
    // Sizes are compared first; without that, std::equal could read past the end of a smaller `b`.
    auto same = [](const PixelCanvas& a, const PixelCanvas& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::equal(a.data(), a.data() + static_cast<size_t>(a.pitch()) * a.height(), b.data());
    };
    std::vector<TextBitmap> first;
    for (const Case& c : cases) {
        // Closes the open fonts before each case, so every reference is set with nothing left over
        // from the one before.
        FontLibrary::Get().Clear();
        first.push_back(set(c));
    }
    // Every case after every other one, the fonts kept open throughout.
    for (size_t before = 0; before < cases.size(); ++before)
        for (size_t i = 0; i < cases.size(); ++i) {
            set(cases[before]);
            const TextBitmap again = set(cases[i]);
            EXPECT_TRUE(same(again.fill, first[i].fill)) << cases[i].text << " " << cases[i].size << " after " << before;
            EXPECT_TRUE(same(again.outline, first[i].outline)) << cases[i].text << " " << cases[i].size << " after " << before;
            EXPECT_EQ(again.lines.size(), first[i].lines.size());
        }
}

} // namespace

// Kana and Hangul look the same in every face of the CJK collection: set
// after ideographs, they open no face of their own (each costs megabytes).
// Ideographs keep the face their language draws them in.
TEST_F(TextSetting, KanaAndHangulShareAnOpenCjkFace) {
    if (!FontLibrary::Get().Available(FontFace::CjkTraditional)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    auto set = [](const char* text) {
        TextRequest req;
        req.text = text;
        req.pixelSize = 30;
        EXPECT_FALSE(TextRasterizer::Render(req).fill.empty()) << text;
        // The number of faces open after this text; a rise between two calls means that the later
        // text opened one.
        return FontLibrary::Get().openFaces();
    };
    FontLibrary::Get().Clear();
    set("Hi");
    // The baseline, taken once the Latin text and the ideographs have opened what they need.
    const size_t han = set("歡迎");
    EXPECT_EQ(set("안녕하세요"), han);
    EXPECT_EQ(set("ようこそ"), han);
    EXPECT_EQ(set("ようこそ世界"), han + 1) << "ideographs in a Japanese text are drawn in the Japanese face";
    FontLibrary::Get().Clear();
}

// A face opened ahead on another thread is the one texts are then set in:
// no second copy is opened, a text asking for it meanwhile waits for it, and
// a face that is open already or has no file is not reserved.
TEST_F(TextSetting, AFaceReservedAndPreparedElsewhereIsTheOneTextsUse) {
    if (!FontLibrary::Get().Available(FontFace::Arabic)) GTEST_SKIP() << "NotoSansArabic is not installed";
    FontLibrary& fonts = FontLibrary::Get();
    fonts.Clear();
    auto set = [](const char* text) {
        TextRequest req;
        req.text = text;
        req.pixelSize = 24;
        req.rtl = TextScript::ContainsRightToLeft(text);
        // Held for the whole Render, because the opener thread below works on the same library at
        // the same time.
        std::lock_guard<std::mutex> lock(FontLock::Mutex());
        return TextRasterizer::Render(req).fill;
    };
    set("Hi");
    // The reference for both pixels and face count, with the faces opened in the ordinary way by
    // the texts themselves.
    const PixelCanvas alone = set("مرحبا");
    const size_t faces = fonts.openFaces();
    fonts.Clear();
    set("Hi");
    EXPECT_FALSE(fonts.Reserve(FontFace::Latin, false)) << "open already";
    // Reserved before the thread starts, so a text that gets in ahead of the opener finds the
    // reservation and waits instead of opening a copy.
    ASSERT_TRUE(fonts.Reserve(FontFace::Arabic, false));
    EXPECT_FALSE(fonts.Reserve(FontFace::Arabic, false)) << "reserved already";
    std::thread opener([&] { fonts.Prepare(FontFace::Arabic, false, 30, "مرحبا", Script::Arabic, true); });
    const PixelCanvas prepared = set("مرحبا"); // may come before the opener is done
    // Joined before the count is read, so that the opener has finished with the library.
    opener.join();
    EXPECT_EQ(fonts.openFaces(), faces);
    // The sizes have to match before std::equal reads as many bytes from `alone` as `prepared`
    // holds.
    ASSERT_EQ(prepared.width(), alone.width());
    ASSERT_EQ(prepared.height(), alone.height());
    EXPECT_TRUE(std::equal(prepared.data(), prepared.data() + prepared.width() * prepared.height() * 4, alone.data()));

    // The library is shared with other tests, so its directories are kept here and put back below.
    const std::vector<std::string> dirs = fonts.searchDirs();
    fonts.SetSearchDirs({testing::TempDir() + "/no-fonts-here"});
    EXPECT_FALSE(fonts.Reserve(FontFace::Thai, false)) << "no file";
    fonts.SetSearchDirs(dirs);
}
