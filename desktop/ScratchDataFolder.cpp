/*
 * Tells the game's own scenes from the rest by name, and can move the persistent data path to a
 * fresh temporary folder. UseFor does not test the scene it is given, so a caller has to ask
 * IsGameScene first or a real game would run on scratch data.
 */
#include "desktop/ScratchDataFolder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "game/app/GameScenes.h"

bool ScratchDataFolder::IsGameScene(std::string_view scene) {
    static constexpr std::array<std::string_view, 5> kOwn = {GameScenes::kLoading, GameScenes::kLoadingSolitaire,
                                                             GameScenes::kMenu, GameScenes::kStory, GameScenes::kGame};
    for (std::string_view own : kOwn)
        if (scene == own) return true;
    return false;
}

bool ScratchDataFolder::UseFor(std::string_view scene) {
    std::error_code ec;
    // The error_code overload reports failure without throwing; /tmp then takes its place.
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string folder = ((ec ? std::filesystem::path("/tmp") : temp) / "qorvane-check-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so from here on folder holds the real
    // path.
    if (::mkdtemp(folder.data()) == nullptr) {
        engine::Log::Error("the check screen " + std::string(scene) + " writes sample progress, and no scratch folder for it could be made (" +
                           std::strerror(errno) + "); give it one with --data-dir");
        return false;
    }
    engine::Paths::SetPersistentDataPath(folder);
    engine::Log::Info("the check screen " + std::string(scene) + " writes sample progress: it runs on the scratch folder " +
                      folder + ", not the player's (--data-dir chooses another)");
    return true;
}
