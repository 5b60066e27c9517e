#pragma once

// A check of the text tables on screen: a few rows in scripts that need
// shaping next to the English, read straight from a table. The mall variant
// shows Arabic joining, Devanagari clusters, kana and kanji and Cyrillic, a
// second one the English alone, to compare what the other scripts cost; the
// card variant shows Thai, Greek, Hangul, Persian and Serbian Cyrillic.
class TextTableScene {
public:
    static constexpr const char* kMallName = "mall_texts";
    static constexpr const char* kMallEnglishName = "mall_texts_en";
    static constexpr const char* kCardName = "card_texts";
    static void Register();
};
