#pragma once
#include <memory>

#include "engine/io/IPrefs.h"

namespace engine {

// The preference store game code reads and writes. The desktop installs the
// file-backed store at start-up; tests install an in-memory one.
class Prefs {
public:
    // With no store installed, an in-memory one is made (and a warning logged).
    static IPrefs& Get();
    // Replaces the store; the old one is destroyed, which commits its writes.
    static void Set(std::unique_ptr<IPrefs> store);
};

} // namespace engine
