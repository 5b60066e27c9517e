/*
 * Classifies code points by script through a sorted range table, and splits text into runs
 * labelled with a script and a reading direction. Segment passes code points to a Segmenter in
 * index order: letters, and digits where direction matters, go to Strong, while spaces and
 * punctuation go to Neutral and wait. The next strong character, or Finish, decides which run
 * takes the waiting ones. The runs come out in text order and cover the text without gaps.
 */
#include "engine/ui/TextScript.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Range {
    char32_t lo, hi;
    Script script;
};

// Sorted by lo; anything between the ranges is Common.
constexpr Range kRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},      {0x0300, 0x036F, Script::Inherited},
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0591, 0x05C7, Script::Inherited},  {0x05D0, 0x05FF, Script::Hebrew},
    {0x0600, 0x060B, Script::Arabic},     {0x060D, 0x061A, Script::Arabic},
    {0x061C, 0x064A, Script::Arabic},     {0x064B, 0x065F, Script::Inherited},
    {0x0660, 0x0669, Script::Arabic},     {0x066A, 0x066F, Script::Arabic},
    {0x0670, 0x0670, Script::Inherited},  {0x0671, 0x06D5, Script::Arabic},
    {0x06D6, 0x06ED, Script::Inherited},  {0x06EE, 0x06FF, Script::Arabic},
    {0x0750, 0x077F, Script::Arabic},     {0x08A0, 0x08D2, Script::Arabic},
    {0x08D3, 0x08FF, Script::Inherited},  {0x0900, 0x097F, Script::Devanagari},
    {0x0980, 0x09FF, Script::Bengali},    {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},     {0x1AB0, 0x1AFF, Script::Inherited},
    {0x1DC0, 0x1DFF, Script::Inherited},  {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x200C, 0x200D, Script::Inherited},
    {0x20D0, 0x20FF, Script::Inherited},  {0x2E80, 0x2FDF, Script::Han},
    {0x3000, 0x303F, Script::Han},        {0x3040, 0x30FF, Script::Kana},
    {0x3130, 0x318F, Script::Hangul},     {0x31F0, 0x31FF, Script::Kana},
    {0x3400, 0x4DBF, Script::Han},        {0x4E00, 0x9FFF, Script::Han},
    {0xA8E0, 0xA8FF, Script::Devanagari}, {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7FF, Script::Hangul},     {0xF900, 0xFAFF, Script::Han},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE00, 0xFE0F, Script::Inherited},  {0xFE20, 0xFE2F, Script::Inherited},
    {0xFE70, 0xFEFF, Script::Arabic},     {0xFF01, 0xFF65, Script::Han},
    {0xFF66, 0xFF9F, Script::Kana},       {0x20000, 0x2FFFF, Script::Han},
};

// Devanagari, Bengali and Thai vowel signs and marks (no break before them).
bool IsIndicOrThaiMark(char32_t cp) {
    if (cp >= 0x0900 && cp <= 0x0903) return true;
    if (cp >= 0x093A && cp <= 0x094F && cp != 0x093D) return true;
    if (cp >= 0x0951 && cp <= 0x0957) return true;
    if (cp >= 0x0962 && cp <= 0x0963) return true;
    if (cp >= 0x0981 && cp <= 0x0983) return true;
    if (cp >= 0x09BC && cp <= 0x09D7 && cp != 0x09BD) return true;
    if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) return true;
    return false;
}

// Builds runs as half-open index ranges, with at most one stretch of neutrals waiting, from
// pendingBegin up to the current index. Indices must arrive in rising order, because a run is only
// extended when it ends exactly at the new index.
struct Segmenter {
    std::u32string_view text;
    bool rtlParagraph;
    std::vector<ScriptRun> runs;
    size_t pendingBegin = 0; // first neutral not yet given to a run
    bool havePending = false;
    bool lastWasNumber = false;
    Script rtlScript = Script::Arabic; // of the last right-to-left run

    void Strong(size_t i, Script script, bool rtl, bool number = false) {
        // This comes first because it reads lastWasNumber and rtlScript as the previous strong
        // character left them, and because it may stretch the last run up to i. In "ab cd" the
        // space extends the first run to 3, so 'c' joins it and one run results.
        if (havePending) ResolvePending(i, script, rtl, number);
        lastWasNumber = number;
        if (rtl) rtlScript = script;
        if (!runs.empty() && runs.back().script == script && runs.back().rtl == rtl && runs.back().end == i) {
            runs.back().end = i + 1;
            return;
        }
        runs.push_back({i, i + 1, script, rtl});
    }

    // "1,000", "1.5", "1/10", "1-2": one separator between digits stays in the number.
    bool InsideNumber(size_t i) const {
        // True only if a single neutral is waiting. In "1,000" the comma is at 1 and the next
        // digit at 2; in "1, 0" the digit is at 3, so the test fails.
        return i == pendingBegin + 1 && std::u32string_view(U",.:/+-").find(text[pendingBegin]) != std::u32string_view::npos;
    }

    // Neutrals between two runs go to the earlier one when both read the same
    // way or the earlier one reads the paragraph's way, else to the later one.
    // Between two numbers of right-to-left text they read right to left, so
    // "1000، 1" keeps its numbers in the paragraph's order.
    void ResolvePending(size_t i, Script nextScript, bool nextRtl, bool nextIsNumber) {
        havePending = false;
        // In a right-to-left paragraph "10 20" gives three runs: 0 to 2, the space as a
        // right-to-left run from 2 to 3, and 3 to 5.
        if (rtlParagraph && lastWasNumber && nextIsNumber && !InsideNumber(i)) {
            runs.push_back({pendingBegin, i, rtlScript, true});
            return;
        }
        // In a left-to-right paragraph, a space after Latin and before Hebrew stays with the Latin
        // run; after Hebrew and before Latin it goes to the later, Latin run.
        if (!runs.empty() && (runs.back().rtl == nextRtl || runs.back().rtl == rtlParagraph)) {
            runs.back().end = i;
            return;
        }
        // Leading neutrals land here too. Strong then finds a run ending at i with the same script
        // and direction, and extends it.
        runs.push_back({pendingBegin, i, nextScript, nextRtl});
    }

    void Neutral(size_t i) {
        if (!havePending) {
            havePending = true;
            pendingBegin = i;
        }
    }

    void Finish(size_t n) {
        if (!havePending) return;
        // Trailing neutrals join the last run. With no run at all, as for "123" in a left-to-right
        // paragraph, the whole text becomes one Latin run in the paragraph's direction.
        if (!runs.empty()) {
            runs.back().end = n;
        } else {
            runs.push_back({0, n, Script::Latin, rtlParagraph});
        }
    }
};

} // namespace

Script TextScript::Of(char32_t cp) {
    // No range starts below 'A', so spaces, ASCII digits and much punctuation skip the search.
    if (cp < 0x41) return Script::Common;
    size_t lo = 0, hi = std::size(kRanges);
    while (lo < hi) {
        // Binary search over the half-open span lo to hi, which relies on the ranges being sorted
        // and not overlapping. A code point in a gap, such as '[' at 0x5B, empties the span and
        // comes out as Common.
        const size_t mid = (lo + hi) / 2;
        if (cp < kRanges[mid].lo) {
            hi = mid;
        } else if (cp > kRanges[mid].hi) {
            lo = mid + 1;
        } else {
            return kRanges[mid].script;
        }
    }
    return Script::Common;
}

TextScript::CjkMix TextScript::CjkMixOf(std::u32string_view text) {
    CjkMix mix;
    for (char32_t c : text) {
        const Script s = Of(c);
        mix.kana = mix.kana || s == Script::Kana;
        mix.hangul = mix.hangul || s == Script::Hangul;
        // The table also files U+3000 to U+303F and U+FF01 to U+FF65 under Han, so CJK or
        // full-width punctuation alone sets this flag.
        mix.han = mix.han || s == Script::Han;
    }
    return mix;
}

bool TextScript::ContainsRightToLeft(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        // Next moves pos forward, which is why the loop has no step of its own.
        const char32_t cp = Utf8::Next(utf8, pos);
        // Digits alone do not make a text right to left, as numbers read left to right. The Arabic
        // comma U+060C does not count either, since it lies in a gap of the table.
        if (IsRightToLeft(Of(cp)) && !IsArabicDigit(cp)) return true;
    }
    return false;
}

bool TextScript::IsMark(char32_t cp) { return Of(cp) == Script::Inherited || IsIndicOrThaiMark(cp); }

const char* TextScript::Tag(Script s) {
    switch (s) {
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Devanagari: return "Deva";
    case Script::Bengali: return "Beng";
    case Script::Thai: return "Thai";
    case Script::Han: return "Hani";
    case Script::Kana: return "Kana";
    case Script::Hangul: return "Hang";
    // Common and Inherited have no tag of their own and share the Latin one.
    default: return "Latn";
    }
}

std::vector<ScriptRun> TextScript::Segment(std::u32string_view text, bool rtlParagraph) {
    Segmenter seg{text, rtlParagraph, {}};
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        Script s = Of(cp);
        // Japanese mixes kana and Han within words; merging them keeps such text in one run, so no
        // run is labelled Kana.
        if (s == Script::Kana) s = Script::Han;
        // Tested before the general branch, which would make these digits right to left because of
        // their Arabic script.
        if (IsArabicDigit(cp)) {
            seg.Strong(i, Script::Arabic, false, true); // Arabic-Indic numbers read left to right
        } else if (cp >= '0' && cp <= '9' && rtlParagraph) {
            // Numbers keep their order inside right-to-left text.
            const bool inLtrRun = !seg.havePending && !seg.runs.empty() && !seg.runs.back().rtl;
            // A digit directly after left-to-right letters takes their script, so "A1" stays one
            // run. After a neutral or right-to-left text it is labelled Latin.
            seg.Strong(i, inLtrRun ? seg.runs.back().script : Script::Latin, false, true);
        } else if (s == Script::Common || s == Script::Inherited) {
            // A combining mark stays in the run of the character before it. At the start of the
            // text or after a neutral it waits with the neutrals.
            if (s == Script::Inherited && !seg.havePending && !seg.runs.empty()) {
                seg.runs.back().end = i + 1;
            } else {
                seg.Neutral(i);
            }
        } else {
            seg.Strong(i, s, IsRightToLeft(s));
        }
    }
    seg.Finish(text.size());
    // A member is not moved implicitly on return, so without std::move the vector would be copied.
    return std::move(seg.runs);
}

} // namespace engine
