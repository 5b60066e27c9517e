/*
 * Stores tick counts as decimal text and reads them back, turning unreadable text into 0.
 */
#include "game/app/TickPrefs.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DecimalText.h"

engine::Ticks TickPrefs::Get(std::string_view key) {
    // The default "0" parses normally, so a missing key gives 0 without the warning kept for
    // damaged text.
    const std::string text = engine::Prefs::Get().GetString(key, "0");
    const std::optional<std::int64_t> ticks = DecimalText::ParseInt64(text);
    if (ticks) return *ticks;
    engine::Log::Warning("Preference \"" + std::string(key) + "\" holds \"" + text +
                         "\", not a tick count; read as 0");
    return 0;
}

void TickPrefs::Set(std::string_view key, engine::Ticks ticks) {
    engine::Prefs::Get().SetString(key, std::to_string(ticks));
}
