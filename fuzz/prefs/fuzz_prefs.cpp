// The preference store opening a file of any content: it is used, or kept
// aside and replaced; either way a write lands and reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SqlitePrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    // In memory where the system offers it: the store syncs every commit.
    static const std::filesystem::path dir =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("qv-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::SqlitePrefs prefs(file);
        prefs.SetInt("fuzz", 7);
        prefs.EndFrame();
        if (prefs.GetInt("fuzz") != 7) std::abort();
    }
    {
        engine::SqlitePrefs again(file);
        if (again.Persistent() && again.GetInt("fuzz") != 7) std::abort();
    }
    std::filesystem::remove_all(dir);
    return 0;
}
