// Scrambles or unscrambles a packaged text asset (the same operation both ways).
//   bytes: the byte form, for the balance grids and the level files;
//   text:  the text form, for the deck texts (read and written as UTF-8).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"
#include "game/app/Utf16.h"

namespace {

// Hands back exit code 2 so main can return it directly; a rejected key also ends with 2, a file
// that cannot be read or written with 1.
int Usage()
{
    std::fputs("usage: scrambler [--key KEY] bytes|text INPUT OUTPUT\n"
               "  bytes  byte form (balance grids, level files)\n"
               "  text   text form (deck texts, UTF-8)\n"
               "  KEY defaults to the game's key; scrambling twice gives back the input.\n",
               stderr);
    return 2;
}

// Binary mode keeps line ends as they are. An empty file gives an empty string, one that cannot be
// opened gives nullopt.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv)
{
    std::string key(DataUtil::ScrambleKey());
    std::string form, input, output;
    // Positional arguments fill form, input and output in that order, with --key and its value
    // allowed anywhere among them.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--key" && i + 1 < argc) key = argv[++i];
        else if (form.empty()) form = arg;
        else if (input.empty()) input = arg;
        else if (output.empty()) output = arg;
        else return Usage();
    }
    // The slots fill in order, so a filled output means an input was given too.
    if ((form != "bytes" && form != "text") || output.empty()) return Usage();
    std::string error;
    std::optional<Scrambler> scrambler = Scrambler::WithKey(key, &error);
    if (!scrambler) {
        std::fprintf(stderr, "scrambler: %s\n", error.c_str());
        return 2;
    }
    std::optional<std::string> content = ReadFile(input);
    if (!content) {
        std::fprintf(stderr, "scrambler: cannot read %s\n", input.c_str());
        return 1;
    }
    std::string result;
    if (form == "bytes") {
        result = scrambler->Bytes(std::string_view(*content));
    } else {
        bool valid = true;
        // Bad bytes only bring a warning: the run goes on with the replacement characters in the
        // text.
        std::u16string text = Utf16::FromUtf8(*content, &valid);
        if (!valid) std::fprintf(stderr, "scrambler: %s is not UTF-8; bad bytes read as U+FFFD\n", input.c_str());
        result = Utf16::ToUtf8(scrambler->Text(text));
    }
    // The input was read whole and closed before this truncates, so INPUT and OUTPUT may name the
    // same file.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(result.data(), static_cast<std::streamsize>(result.size()));
    if (!out) {
        std::fprintf(stderr, "scrambler: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
