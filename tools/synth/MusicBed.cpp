/*
 * Builds a looping backing track from a tempo and a list of chord names. Render fixes the beat as
 * a whole number of samples, allocates one bar per chord and has each layer add its notes at times
 * given in seconds. The layers share only the output buffer, and only the hats use the random
 * generator. Normalizing comes last because it needs the finished sum.
 */
#include "tools/synth/MusicBed.h"

#include "tools/synth/Pitch.h"
#include "tools/synth/StateVariableFilter.h"

#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

// The arpeggio pattern has two entries per beat and the bass places its notes by beat number, so
// both must change along with this value.
constexpr int kBeatsPerBar = 4;

}  // namespace

MusicBed::Chord MusicBed::ParseChord(const std::string& name) {
    // The length check keeps a lone "m" from becoming a minor chord with an empty root. "Bbm"
    // splits into root "Bb" and minor.
    const bool minor = name.size() > 1 && name.back() == 'm';
    const std::string root = minor ? name.substr(0, name.size() - 1) : name;
    try {
        return {ParsePitch(root + "4"), minor};
    } catch (const std::exception&) {
        // ParsePitch would report the text with the octave appended, such as "H4"; this names the
        // chord as it was written.
        throw std::runtime_error("bad chord '" + name + "'");
    }
}

// Root, third and fifth: three semitones to the third make the chord minor, four make it major. A
// minor without a shift gives 440, 523.3 and 659.3 Hz.
std::vector<double> MusicBed::ChordTones(const Chord& chord, int octaveShift) {
    const double root = Transpose(chord.rootHz, 12.0 * octaveShift);
    return {root, Transpose(root, chord.minor ? 3 : 4), Transpose(root, 7)};
}

Signal MusicBed::Render(RecipeParams& p) {
    const double bpm = p.Number("bpm", 112, 60, 200);
    std::vector<Chord> chords;
    for (const std::string& name : p.Words("chords", "C,Am,F,G")) chords.push_back(ParseChord(name));

    // Whole samples per beat, so bars and the loop length fall exactly on sample boundaries.
    const auto beatSamples = static_cast<std::size_t>(std::lround(kSampleRate * 60.0 / bpm));
    // Derived back from the rounded count, not from bpm, so layer times agree with the buffer. At
    // 112 bpm a beat of 11812.5 samples becomes 11813.
    const double beat = double(beatSamples) / kSampleRate;
    const double bar = beat * kBeatsPerBar;
    Signal out(beatSamples * kBeatsPerBar * chords.size(), true);
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const double start = b * bar;
        AddPad(out, chords[b], start, bar);
        AddBass(out, chords[b], start, beat);
        AddArpeggio(out, chords[b], start, beat);
        AddHats(out, start, beat);
    }
    // Must follow every layer, since a later addition could push the peak past 0.6.
    out.Normalize(0.6);
    return out;
}

void MusicBed::AddPad(Signal& out, const Chord& chord, double start, double bar) {
    // Each pad chord overlaps the next by its release, so the harmony crossfades instead of stepping.
    for (const double hz : ChordTones(chord, 0)) {
        // The release starts 50 ms before the bar line and ends 400 ms after it, while the next
        // chord rises over 300 ms.
        out.AddTone({.start = start, .length = bar + 0.4, .fromHz = hz, .wave = Wave::Triangle, .gain = 0.1,
                     .attack = 0.3, .release = 0.45});
    }
}

void MusicBed::AddBass(Signal& out, const Chord& chord, double start, double beat) {
    const double root = Transpose(chord.rootHz, -24);
    // Beats count from 0. Each note lasts 1.9 beats, leaving a tenth of a beat before the next.
    for (const int b : {0, 2}) {
        const Tone low{.start = start + b * beat, .length = beat * 1.9, .fromHz = root, .gain = 0.45,
                       .attack = 0.006, .decay = 0.45, .release = 0.05};
        out.AddTone(low);
        Tone octave = low;
        octave.fromHz *= 2;
        octave.gain = 0.15;
        out.AddTone(octave);
    }
}

void MusicBed::AddArpeggio(Signal& out, const Chord& chord, double start, double beat) {
    std::vector<double> tones = ChordTones(chord, 1);
    // Adds the root an octave higher as index 3, the top of the pattern below.
    tones.push_back(tones.front() * 2);
    static const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
    const double step = beat / 2;
    for (int i = 0; i < 2 * kBeatsPerBar; ++i) {
        // Notes last 1.8 steps, so each one fades beneath its successor.
        out.AddTone({.start = start + i * step, .length = step * 1.8, .fromHz = tones[pattern[i]],
                     .wave = Wave::Triangle, .gain = 0.14, .attack = 0.004, .decay = 0.12, .release = 0.03});
    }
}

void MusicBed::AddHats(Signal& out, double start, double beat) {
    const double length = 0.05;
    const Tone shape{.length = length, .gain = 0.05, .attack = 0.0005, .decay = 0.012, .release = 0.005};
    for (int b = 0; b < kBeatsPerBar; ++b) {
        StateVariableFilter filter(kSampleRate, 0.8);
        // The added half beat puts each hat midway between two beats.
        const auto first = static_cast<std::size_t>(std::lround((start + (b + 0.5) * beat) * kSampleRate));
        for (std::size_t i = 0; i < static_cast<std::size_t>(length * kSampleRate); ++i)
            out.Add(first + i, shape.Level(double(i) / kSampleRate) * filter.Process(random_.Signed(), 7000).high);
    }
}

}  // namespace synth
