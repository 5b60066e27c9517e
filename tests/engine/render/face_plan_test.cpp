/*
 * Checks which extra font faces a FacePlan collects as texts are added one by one, and the rank
 * Add returns for each text: 0 when it needs no extra face, otherwise the one-based place of the
 * last face it needs, or -1 while it waits for a CJK face.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FacePlan.h"

using namespace engine;

namespace {

struct PlanCase {
    const char* what;
    std::vector<const char*> texts; // added in order, regular weight
    // Runs parallel to texts, one rank for each Add; samples below runs parallel to faces in the
    // same way.
    std::vector<int> ranks;
    std::vector<FontFace> faces;
    std::vector<const char*> samples;
};

} // namespace

TEST(FacePlan, NamesTheFacesBesidesLatinInTheOrderTheyAreFirstNeeded) {
    const PlanCase cases[] = {
        {"Latin, Cyrillic and digits need no face of their own", {"Hello 42", "Привет"}, {0, 0}, {}, {}},
        {"a script run names its face, with that run as the sample",
         {"Score: مرحبا"},
         {1},
         {FontFace::Arabic},
         {"مرحبا"}},
        {"faces in first-need order; a text ranks by the last it needs",
         {"नमस्ते", "สวัสดี", "नमस्ते สวัสดี", "ok"},
         {1, 2, 2, 0},
         {FontFace::Devanagari, FontFace::Thai},
         {"नमस्ते", "สวัสดี"}},
        {"ideographs name their face; with kana, the Japanese one",
         {"你好", "ようこそ世界"},
         {1, 2},
         {FontFace::CjkTraditional, FontFace::CjkJapanese},
         {"你好", "ようこそ世界"}},
        {"kana or Hangul alone waits for whatever CJK face is open",
         {"안녕하세요", "ようこそ", "歡迎"},
         {-1, -1, 1},
         {FontFace::CjkTraditional},
         {"歡迎"}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Ranks count places within one plan, so every case starts with an empty one.
        FacePlan plan;
        std::vector<int> ranks;
        for (const char* t : c.texts) ranks.push_back(plan.Add(t, false, 20, false));
        EXPECT_EQ(ranks, c.ranks);
        // This must stop the test on a mismatch, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(plan.faces().size(), c.faces.size());
        for (size_t i = 0; i < c.faces.size(); ++i) {
            EXPECT_EQ(plan.faces()[i].face, c.faces[i]) << i;
            EXPECT_EQ(plan.faces()[i].sample, c.samples[i]) << i;
        }
    }
}

TEST(FacePlan, BoldIsAFaceOfItsOwnAndRightToLeftIsKept) {
    FacePlan plan;
    EXPECT_EQ(plan.Add("مرحبا", false, 20, true), 1);
    EXPECT_EQ(plan.Add("مرحبا", true, 24, true), 2);
    // Weight makes a separate face but size does not: the regular text at 30 pixels gets rank 1
    // again, and the list stays at two.
    EXPECT_EQ(plan.Add("مرحبا", false, 30, true), 1);
    ASSERT_EQ(plan.faces().size(), 2u);
    EXPECT_FALSE(plan.faces()[0].bold);
    EXPECT_TRUE(plan.faces()[1].bold);
    EXPECT_EQ(plan.faces()[1].pixelSize, 24);
    EXPECT_TRUE(plan.faces()[0].rtl);
    EXPECT_EQ(plan.faces()[0].script, Script::Arabic);
}
