/*
 * Opens links, quits the engine and reports the user's language and region. OpenUrl passes a link
 * through UrlFilter and gives only the filtered result to the installed opener, or to xdg-open
 * when there is none. Language and region are worked out anew on each call, from the override if
 * one is set, else from the environment, with "en" as the fallback. The opener and the override
 * share one state, which Reset replaces as a whole.
 */
#include "engine/platform/Platform.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DetachedProcess.h"
#include "engine/platform/UrlFilter.h"

namespace engine {
namespace {

struct Locale {
    std::string language;
    std::string region;
};

struct PlatformState {
    Platform::UrlOpener opener;
    std::optional<std::string> localeOverride;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

// A refused link may hold anything; keep the log line one printable line.
std::string Printable(std::string_view text) {
    std::string out;
    // Looks at no more than the first 200 bytes; bytes outside printable ASCII, including those of
    // UTF-8 letters, each become '?'.
    for (char c : text.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u >= 0x20 && u < 0x7F ? c : '?');
    }
    return out;
}

// The link is a single argument of its own. True means that xdg-open started, not that a page was
// shown.
bool SystemOpen(const std::string& url) { return DetachedProcess::Run({"xdg-open", url}); }

bool IsLetters(std::string_view s) {
    for (char c : s) {
        // The cast matters: isalpha is undefined for negative values other than EOF, which a plain
        // char above 0x7F can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return !s.empty();
}

std::string Cased(std::string_view s, bool upper) {
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(static_cast<char>(upper ? std::toupper(u) : std::tolower(u)));
    }
    return out;
}

// Older codes some systems still report.
std::string Modern(std::string code) {
    if (code == "iw") return "he";
    if (code == "in") return "id";
    if (code == "ji") return "yi";
    return code;
}

// "zh_TW.UTF-8@x", "pt-BR", "de": the language and region, or nullopt when it
// names no two-letter language ("C", "POSIX", "", "fil").
std::optional<Locale> ParseLocale(std::string_view text) {
    // Cuts off the encoding and modifier; when neither is there, find_first_of gives npos and
    // substr keeps the whole text.
    text = text.substr(0, text.find_first_of(".@"));
    const std::size_t sep = text.find_first_of("_-");
    const std::string_view lang = text.substr(0, sep);
    if (lang.size() != 2 || !IsLetters(lang)) return std::nullopt;
    Locale locale{Modern(Cased(lang, false)), ""};
    // The npos case is handled apart because npos + 1 wraps to 0, which would read the language
    // again as a region.
    std::string_view rest = sep == std::string_view::npos ? std::string_view{} : text.substr(sep + 1);
    // Skips tags that are not two letters, such as a script: "zh_Hant_TW" passes over "Hant" and
    // takes "TW". With no such tag the region stays empty.
    while (!rest.empty()) {
        const std::size_t next = rest.find_first_of("_-");
        const std::string_view tag = rest.substr(0, next);
        if (tag.size() == 2 && IsLetters(tag)) {
            locale.region = Cased(tag, true);
            break;
        }
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return locale;
}

std::optional<Locale> FromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr) continue;
        std::string_view list(value);
        // LANGUAGE is a priority list "de_AT:de:en".
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // The first entry that names a language wins: "C:de_AT" skips "C" and gives "de" with
            // "AT". If no entry does, the next variable is tried.
            if (auto locale = ParseLocale(list.substr(0, colon))) return locale;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    return std::nullopt;
}

Locale CurrentLocale() {
    const auto& override = State().localeOverride;
    // A set override hides the environment even if it cannot be parsed; "fil", for example, ends
    // up as "en" with no region.
    std::optional<Locale> locale = override ? ParseLocale(*override) : FromEnvironment();
    return locale.value_or(Locale{"en", ""});
}

} // namespace

bool Platform::OpenUrl(std::string_view url) {
    const auto allowed = UrlFilter::Filter(url);
    if (!allowed) {
        Log::Warning("Platform: refusing to open link '" + Printable(url) + "'");
        return false;
    }
    const UrlOpener& opener = State().opener;
    // An empty std::function tests false, which is how SetUrlOpener(nullptr) brings the system
    // handler back.
    return opener ? opener(*allowed) : SystemOpen(*allowed);
}

void Platform::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Platform::Quit() { Engine::Get().Quit(); }

std::string Platform::SystemLanguage() { return CurrentLocale().language; }

std::string Platform::SystemRegion() { return CurrentLocale().region; }

void Platform::SetSystemLocale(std::string_view locale) {
    if (locale.empty()) {
        State().localeOverride.reset();
    } else {
        State().localeOverride = std::string(locale);
    }
}

void Platform::Reset() { State() = PlatformState{}; }

} // namespace engine
