/*
 * Converts note names and plain numbers to frequencies, tuned to A4 = 440 Hz. The first character
 * decides: a letter from A to G means a note name, anything else is read as Hz.
 */
#include "tools/synth/Pitch.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

// Accepts either case; -1 means the text is not a note name.
int LetterSemitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

double ParseHz(const std::string& text) {
    size_t used = 0;
    double hz = 0;
    try {
        hz = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Comparing used with the size rejects trailing text such as "440x", and the negated test also
    // catches NaN.
    if (used != text.size() || !(hz > 0) || hz > 20000) throw std::runtime_error("bad pitch '" + text + "'");
    return hz;
}

}  // namespace

double Transpose(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12.0); }

double ParsePitch(const std::string& text) {
    if (text.empty()) throw std::runtime_error("empty pitch");
    const int base = LetterSemitone(text[0]);
    if (base < 0) return ParseHz(text);
    size_t pos = 1;
    int semitone = base;
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        semitone += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Exactly one octave digit must remain, so "C", "C10" and "C-1" are refused.
    if (pos + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        throw std::runtime_error("bad note name '" + text + "'");
    const int octave = text[pos] - '0';
    // C4 is 60 and A4 is 69. Accidentals may cross the octave: Cb4 gives 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
