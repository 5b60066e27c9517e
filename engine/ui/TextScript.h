#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The writing systems the game's texts use, for picking a font per run and
// for right-to-left layout.
enum class Script : uint8_t {
    Common,    // spaces, punctuation, symbols, ASCII digits
    Inherited, // combining marks and joiners: take the script before them
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Devanagari,
    Bengali,
    Thai,
    Han,  // ideographs and CJK punctuation
    Kana, // hiragana and katakana
    Hangul,
};

// A stretch of text in one script and one direction, in logical order
// [begin, end) of code point indices.
struct ScriptRun {
    size_t begin = 0, end = 0;
    Script script = Script::Latin;
    bool rtl = false;
};

class TextScript {
public:
    static Script Of(char32_t cp);
    static bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }
    // True when the text holds a letter of a right-to-left script.
    static bool ContainsRightToLeft(std::string_view utf8);
    static bool IsDigit(char32_t cp) { return (cp >= '0' && cp <= '9') || IsArabicDigit(cp); }
    static bool IsArabicDigit(char32_t cp) { return (cp >= 0x660 && cp <= 0x669) || (cp >= 0x6F0 && cp <= 0x6F9); }
    // A mark that belongs to the character before it (no line break before it).
    static bool IsMark(char32_t cp);
    static bool IsSpace(char32_t cp) { return cp == ' ' || cp == 0x3000 || cp == 0xA0 || cp == '\t'; }
    // Ideographic scripts break lines between any two characters; so do
    // scripts written without spaces (Thai).
    static bool BreaksAnywhere(Script s) { return s == Script::Han || s == Script::Kana || s == Script::Thai; }
    // Which of the scripts that pick among the CJK faces a text holds.
    struct CjkMix {
        bool kana = false, hangul = false, han = false;
    };
    static CjkMix CjkMixOf(std::u32string_view text);
    // ISO 15924 tag for the shaper ("Latn", "Arab", ...).
    static const char* Tag(Script s);

    // Splits a paragraph into runs. Han and kana share runs. Numbers inside
    // right-to-left text keep their left-to-right order; spaces and
    // punctuation between runs of different direction take the paragraph's.
    static std::vector<ScriptRun> Segment(std::u32string_view text, bool rtlParagraph);
};

} // namespace engine
