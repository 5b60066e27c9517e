// Writes the plain level files and deck texts of levels FIRST to LAST into DIR (regen-levels
// scrambles them into assets/) and prints the report, one line per level.
//   levelgen FIRST LAST DIR
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/io/MemoryPrefs.h"
#include "engine/io/Prefs.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: levelgen FIRST LAST DIR\n", stderr);
        return 2;
    }
    const int firstLevel = std::atoi(argv[1]);
    const int lastLevel = std::atoi(argv[2]);
    const std::string dir = argv[3];
    // Play counts stay in memory: generating never touches a player's saved data.
    engine::Prefs::Set(std::make_unique<engine::MemoryPrefs>());
    int failed = 0;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        const LevelGenerator::Level l = LevelGenerator::Generate(level);
        std::printf("%s\n", l.report.c_str());
        std::fflush(stdout);
        if (!l.ok) {
            ++failed;
            continue;
        }
        char name[16];
        std::snprintf(name, sizeof name, "level%03d.xml", level);
        if (!Write(dir + "/" + name, l.xml) || !Write(dir + "/level" + std::to_string(level) + ".txt", l.deckLine + "\n"))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
