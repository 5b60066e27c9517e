/*
 * Moves an unusable file out of the way by renaming it within its own folder, to a name made of
 * the local time and, on a clash, a counter.
 */
#include "engine/io/DamagedFile.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

std::filesystem::path DamagedFile::AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::error_code ec;
    std::filesystem::path candidate = base;
    // The first clash adds "-1", the next "-2". A link whose target is gone still counts as a
    // taken name, because symlink_status looks at the link itself.
    for (int n = 1; std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found;
         ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return std::nullopt;
    const std::filesystem::path aside = AsideName(file);
    // The error_code form reports failure without throwing. For a link, the link is renamed and
    // its target stays where it is.
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("cannot move the unusable " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    Log::Error("kept the unusable " + file.string() + " as " + aside.string());
    return aside;
}

} // namespace engine
