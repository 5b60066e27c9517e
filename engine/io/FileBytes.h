#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The whole content of a file that must be a plain file. Named pipes, devices,
// folders and links to them are refused without blocking, and so is a file
// larger than the cap, so a hostile entry in the data folder or among the
// assets can neither hang the game nor exhaust its memory.
class FileBytes {
public:
    enum class Outcome { Read, Missing, Unreadable };
    static constexpr std::size_t kDefaultCap = std::size_t{64} << 20;

    static FileBytes Read(const std::filesystem::path& file, std::size_t cap = kDefaultCap);

    Outcome outcome = Outcome::Missing;
    std::vector<std::uint8_t> bytes;
    std::string error; // why it is unreadable
};

} // namespace engine
