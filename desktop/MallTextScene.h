#pragma once

// A check of the mall texts on screen: a few rows in scripts that need
// shaping (Arabic joining, Devanagari clusters, kana and kanji, Cyrillic)
// next to the English, read straight from the mall text table. A second
// variant shows the English alone, to compare what the other scripts cost.
class MallTextScene {
public:
    static constexpr const char* kName = "mall_texts";
    static constexpr const char* kEnglishName = "mall_texts_en";
    static void Register();
};
