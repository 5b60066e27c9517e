#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps what must survive a restart (preferences, record files).
class Paths {
public:
    // $XDG_DATA_HOME/qorvane, else $HOME/.local/share/qorvane, unless overridden.
    // The folder is created on first use; a failure to create it is logged.
    static std::filesystem::path PersistentDataPath();

    // The desktop's --data-dir flag and tests point the folder elsewhere.
    static void SetPersistentDataPath(const std::filesystem::path& dir);
    // Back to the environment's default.
    static void ClearPersistentDataPath();

    // The default folder as the environment gives it, without creating it.
    static std::filesystem::path DefaultPersistentDataPath();
};

} // namespace engine
