#include "game/app/ToUpper.h"

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace {

// Upper case in the scripts of the offered languages that have case: Latin, Greek, Cyrillic.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;                 // Latin-1
    if (c == 0xFF) return 0x178;                                              // ÿ
    if (c == 0x131) return U'I';                                              // dotless i
    if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149 && c != 0x178) { // Latin Extended-A
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
        return c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32; // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;               // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

} // namespace

std::string ToUpper::Upper(const std::string& utf8) {
    std::u32string s = engine::Utf8::Decode(utf8);
    for (char32_t& c : s) c = UpperOf(c);
    return engine::Utf8::Encode(s);
}

void ToUpper::Start() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(Upper(text->text()));
}
