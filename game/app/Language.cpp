/*
 * Keeps the current language in memory and in the preferences, and picks a starting language from
 * the device's settings. Init restores a stored choice and InitOnlyOnce replaces it with the
 * device's language. Neither tells the subscribers; whoever changes the language invokes
 * languageChangeAction itself.
 */
#include "game/app/Language.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "game/app/SingletonRegistry.h"

namespace {

// Device languages the game starts in; Hindi, Urdu, Persian and Serbian are
// offered only on the language panel.
constexpr std::array<std::pair<std::string_view, int>, 22> kDeviceLanguages = {{
    {"es", 2},  {"pt", 3},  {"ar", 4},  {"fr", 5},  {"ja", 6},  {"de", 7},  {"ko", 8},  {"zh", 10},
    {"ru", 11}, {"tr", 12}, {"vi", 13}, {"uk", 15}, {"th", 17}, {"el", 19}, {"ro", 20}, {"hu", 21},
    {"cs", 22}, {"lt", 23}, {"be", 24}, {"pl", 25}, {"bg", 26}, {"it", 27},
}};

// The Chinese column is written in traditional characters; a device set to
// simplified Chinese starts in English.
bool IsSimplifiedChinese(std::string_view region) { return region == "CN" || region == "SG"; }

// The comma expression runs the registration during static initialisation and leaves true as the
// value.
const bool kRegistered = (SingletonRegistry::Add([] { Language::Reset(); }), true);

} // namespace

void Language::Init() {
    const int stored = engine::Prefs::Get().GetInt(kPrefKey, kEnglish);
    // A number outside 1 to 27 falls back to English in memory only; the stored value stays as it
    // was.
    if (!IsLanguage(stored)) {
        engine::Log::Warning("Language: stored language " + std::to_string(stored) + " is none; using English");
        currentLanguage = kEnglish;
        return;
    }
    currentLanguage = stored;
}

void Language::InitOnlyOnce() {
    SetCurrentLangugae(FromSystemLanguage(engine::Platform::SystemLanguage(), engine::Platform::SystemRegion()));
}

void Language::SetCurrentLangugae(int cur) {
    currentLanguage = cur;
    engine::Prefs::Get().SetInt(kPrefKey, cur);
}

void Language::CleanUp() { languageChangeAction.Clear(); }

int Language::FromSystemLanguage(std::string_view code, std::string_view region) {
    // Must come before the table, where zh alone gives 10: zh with TW starts in 10, zh with CN in
    // English.
    if (code == "zh" && IsSimplifiedChinese(region)) return kEnglish;
    for (const auto& [deviceCode, language] : kDeviceLanguages) {
        if (deviceCode == code) return language;
    }
    return kEnglish;
}

// Leaves the stored preference alone, so a later Init brings the player's choice back.
void Language::Reset() {
    (void)kRegistered;
    currentLanguage = kEnglish;
    languageChangeAction.Clear();
}
