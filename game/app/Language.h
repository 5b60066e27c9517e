#pragma once
#include <string_view>

#include "engine/core/Action.h"

// The player's language: a number 1 to 27, which is also the column every
// text table is read in. Kept under the preference "lang".
class Language {
public:
    static constexpr int kEnglish = 1;
    static constexpr int kCount = 27;
    static constexpr const char* kPrefKey = "lang";

    static inline int currentLanguage = kEnglish;
    // Raised when the player picks a language; every text widget refreshes.
    static inline engine::Action<> languageChangeAction;

    // Reads the stored language.
    static void Init();
    // Takes the device's language, for a first launch.
    static void InitOnlyOnce();
    // Sets and stores the language; raises nothing.
    static void SetCurrentLangugae(int cur);
    // Drops every subscriber (before a scene reload).
    static void CleanUp();

    // The language a device set to `code` ("de", ISO 639-1) in `region`
    // ("TW", may be empty) starts in; English for every language not offered.
    static int FromSystemLanguage(std::string_view code, std::string_view region);
    static bool IsLanguage(int language) { return language >= kEnglish && language <= kCount; }

    // Back to English with no subscribers.
    static void Reset();
};
