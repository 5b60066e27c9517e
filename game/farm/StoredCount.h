#pragma once
#include <string>

#include "engine/core/Action.h"

// A farm count kept under one preference key, with a mirror of the last value read or
// written. Writing announces the change through the owner's event.
class StoredCount {
public:
    explicit StoredCount(const char* key) : m_key(key) {}

    const char* key() const { return m_key; }
    // Reads the key (and refreshes the mirror).
    int Read();
    // Never below 0: a negative count is stored as 0 with a log line.
    void Write(int value, const engine::Action<>& changed);
    int count = 0;

private:
    const char* m_key;
};
