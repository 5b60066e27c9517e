#pragma once
#include <filesystem>
#include <string>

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

    // The folder PersistentDataPath() gives, without making it.
    static std::filesystem::path PersistentDataPathUnchecked();

    // Why the persistent folder cannot keep the game's data (it is a file, it
    // cannot be made, it is not writable), or empty when it can. Makes the
    // folder when missing; logs nothing.
    static std::string FolderProblem();
};

} // namespace engine
