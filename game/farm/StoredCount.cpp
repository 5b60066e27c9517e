/*
 * Passes a count straight through to the preference store, with the member as a mirror only.
 */
#include "game/farm/StoredCount.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

int StoredCount::Read() {
    count = engine::Prefs::Get().GetInt(m_key, 0);
    return count;
}

void StoredCount::Write(int value, const engine::Action<>& changed) {
    if (value < 0) {
        engine::Log::Warning(std::string("StoredCount: ") + m_key + " of " + std::to_string(value) + "; storing 0");
        value = 0;
    }
    // Mirror and store both change before the event, so a listener that calls Read already gets
    // the new value.
    count = value;
    engine::Prefs::Get().SetInt(m_key, value);
    changed.Invoke();
}
