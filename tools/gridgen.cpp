// Writes the mall's balance grids (the DataEn assets) from their formulas, scrambled as the game
// reads them. A rebuild reproduces the shipped files byte for byte; `cmake --build <dir> --target
// regen-grids` runs it over the source tree's assets.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/app/BalanceSheet.h"
#include "game/app/DataAsset.h"
#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"

namespace {

int Usage()
{
    std::fputs("usage: gridgen [--key KEY] [--plain] ASSET_ROOT\n"
               "  Writes ASSET_ROOT/DataEn/<name>.bytes for the 63 balance grids, scrambled with KEY\n"
               "  (default: the game's key). --plain writes them unscrambled, for reading.\n",
               stderr);
    // Status 2 means bad arguments or a bad key; a file that cannot be written gives 1.
    return 2;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    std::string key(DataUtil::ScrambleKey());
    bool plain = false;
    std::filesystem::path root;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A --key with nothing after it fails this test and ends in Usage, since it starts with a
        // dash. A second path does too, because root is already set.
        if (arg == "--key" && i + 1 < argc) {
            key = argv[++i];
        } else if (arg == "--plain") {
            plain = true;
        } else if (!arg.starts_with("-") && root.empty()) {
            root = arg;
        } else {
            return Usage();
        }
    }
    if (root.empty()) return Usage();
    std::string error;
    // The key is checked before anything is created, even with --plain, so a bad one leaves the
    // asset tree untouched.
    std::optional<Scrambler> scrambler = Scrambler::WithKey(key, &error);
    if (!scrambler) {
        std::fprintf(stderr, "gridgen: %s\n", error.c_str());
        return 2;
    }
    std::error_code ec;
    // This overload reports through ec instead of throwing; a directory that could not be made
    // shows up as a failed write below.
    std::filesystem::create_directories(root / "DataEn", ec);
    for (const DataAsset& asset : DataAsset::All()) {
        std::filesystem::path file = root / BalanceSheet::PackagedFile(asset);
        std::string bytes = plain ? BalanceSheet::PlainText(asset) : BalanceSheet::PackagedBytes(asset, *scrambler);
        // The first failure stops the run, and grids written before it stay on disk.
        if (!WriteFile(file, bytes)) {
            std::fprintf(stderr, "gridgen: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("gridgen: wrote %zu grids under %s\n", DataAsset::All().size(), (root / "DataEn").string().c_str());
    return 0;
}
