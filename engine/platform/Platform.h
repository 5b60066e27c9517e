#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the device: open a link, quit, the system language.
class Platform {
public:
    // Gets a link that UrlFilter already let through (and translated).
    using UrlOpener = std::function<bool(const std::string& url)>;

    // Opens a web page or store link with the system handler ("xdg-open").
    // False when the link is refused (see UrlFilter) or could not be opened.
    static bool OpenUrl(std::string_view url);
    // Replaces the handler (tests); nullptr puts the system handler back.
    static void SetUrlOpener(UrlOpener opener);

    static void Quit();

    // Two-letter lower-case ISO 639-1 code of the user's language, from
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order; "en" when none tells.
    static std::string SystemLanguage();
    // Upper-case two-letter region of the same locale ("TW" of "zh_TW"), or "".
    static std::string SystemRegion();
    // Pretends the system locale is `locale` ("pt_BR", "de"); "" reads the environment again.
    static void SetSystemLocale(std::string_view locale);

    // Default handler and no locale override.
    static void Reset();
};

} // namespace engine
