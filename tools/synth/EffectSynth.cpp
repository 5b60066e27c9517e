/*
 * Turns a recipe name and its text parameters into a short mono signal. Render finds the recipe's
 * member function in a table and calls it; the recipe reads its parameters, sizes a one-shot
 * buffer and adds tones, filtered noise or both into it. Times arrive in milliseconds and are
 * worked with in seconds. Noise and jitter draw on one generator whose state carries over between
 * calls, so adding, removing or reordering draws changes the samples that follow. The sum is
 * returned without normalizing, so layered sounds can exceed 1.
 */
#include "tools/synth/EffectSynth.h"

#include "tools/synth/Pitch.h"
#include "tools/synth/StateVariableFilter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace synth {
namespace {

constexpr double kMinEffectMs = 5;
// Also caps gaps and steps, which Seconds reads, so it bounds a single time value and not the
// whole clip.
constexpr double kMaxEffectMs = 950;

}  // namespace

// Zero is allowed here, unlike in Length, so a gap of 0 makes all notes start together. The text
// "60" comes back as 0.06.
double EffectSynth::Seconds(RecipeParams& p, const char* key, double fallbackMs) {
    return p.Number(key, fallbackMs, 0, kMaxEffectMs) / 1000.0;
}

// The minimum of 5 ms still gives 110 samples, which keeps recipes that divide by the length away
// from zero.
double EffectSynth::Length(RecipeParams& p, double fallbackMs) {
    return p.Number("ms", fallbackMs, kMinEffectMs, kMaxEffectMs) / 1000.0;
}

Signal EffectSynth::Render(const std::string& recipe, RecipeParams& p) {
    using Recipe = Signal (EffectSynth::*)(RecipeParams&);
    // Built once, on the first call, and shared by all instances: it holds pointers to member
    // functions, not bound objects. A new recipe can be reached only once it has an entry here.
    static const std::map<std::string, Recipe> recipes = {
        {"click", &EffectSynth::Click}, {"blip", &EffectSynth::Blip},       {"chime", &EffectSynth::Chime},
        {"coin", &EffectSynth::Coin},   {"arp", &EffectSynth::Arp},         {"sweep", &EffectSynth::Sweep},
        {"whoosh", &EffectSynth::Whoosh}, {"thud", &EffectSynth::Thud},     {"burst", &EffectSynth::Burst},
        {"sparkle", &EffectSynth::Sparkle}, {"buzz", &EffectSynth::Buzz},
    };
    const auto it = recipes.find(recipe);
    if (it == recipes.end()) throw std::runtime_error("unknown effect recipe '" + recipe + "'");
    // Binds the pointer to this instance, so the recipe draws from this object's generator.
    return (this->*(it->second))(p);
}

// Band-passed white noise with a sharp attack and exponential decay: the body of clicks and crackles.
void EffectSynth::AddNoiseBurst(Signal& out, double start, double length, double bandHz, double decay, double gain) {
    // A new filter for each burst starts from silence, so no ringing carries over from the
    // previous one.
    StateVariableFilter filter(kSampleRate, 1.2);
    const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kSampleRate));
    // Used only for its envelope through Level; the pitch fields keep their defaults and play no
    // part.
    const Tone shape{.length = length, .gain = gain, .attack = 0.0005, .decay = decay, .release = 0.002};
    for (std::size_t i = 0; i < count; ++i) {
        // One draw per sample, even for samples that Add drops past the end of the buffer.
        const auto f = filter.Process(random_.Signed(), bandHz);
        out.Add(first + i, shape.Level(double(i) / kSampleRate) * (f.band + 0.3 * f.high));
    }
}

// A struck bell: fundamental plus slightly stretched upper partials that die away faster.
void EffectSynth::AddBell(Signal& out, double start, double length, double hz, double gain) {
    // Pairs of frequency ratio and level, both relative to the fundamental.
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.4}, {3.01, 0.15}, {4.2, 0.06}};
    for (const auto& [ratio, level] : partials) {
        // The divisor grows with the ratio: in a 0.4 s bell the fundamental has a time constant of
        // 0.4 / 3.5 = 0.114 s, the 4.2 partial 0.4 / 6.7 = 0.06 s.
        out.AddTone({.start = start, .length = length, .fromHz = hz * ratio, .gain = gain * level,
                     .attack = 0.002, .decay = length / (2.5 + ratio), .release = 0.02});
    }
}

Signal EffectSynth::Click(RecipeParams& p) {
    // Here "ms" is the length of one tap, not of the whole clip.
    const double length = Length(p, 18);
    const double band = p.Pitch("tone", "3000");
    const int repeat = p.Integer("repeat", 1, 1, 32);
    const double gap = Seconds(p, "gap", 60);
    // The last tap starts after repeat - 1 gaps. Three taps with the default times need 2 * 0.06 +
    // 0.018 + 0.005 = 0.143 s, the final 5 ms being a silent margin.
    Signal out = Signal::OfSeconds((repeat - 1) * gap + length + 0.005);
    for (int r = 0; r < repeat; ++r) {
        const double start = r * gap;
        AddNoiseBurst(out, start, length, band, length / 4, 1.0);
        // A faint tonal knock under the noise gives the tap some weight.
        out.AddTone({.start = start, .length = length, .fromHz = band / 2, .gain = 0.25, .attack = 0.0005,
                     .decay = length / 5, .release = 0.002});
    }
    return out;
}

Signal EffectSynth::Blip(RecipeParams& p) {
    const double length = Length(p, 80);
    const double hz = p.Pitch("note", "A5");
    const double bend = p.Number("bend", 0, -24, 24);
    Signal out = Signal::OfSeconds(length);
    // The bend is in semitones and finishes after 60% of the length, then the pitch holds. With
    // bend 12 and the defaults, 880 Hz reaches 1760 Hz at 48 ms; with bend 0 both ends are equal
    // and the pitch stays level.
    out.AddTone({.length = length, .fromHz = hz, .toHz = Transpose(hz, bend), .glide = length * 0.6,
                 .wave = p.WaveShape("wave", Wave::Sine), .attack = 0.002, .decay = length / 3, .release = 0.01});
    return out;
}

Signal EffectSynth::Chime(RecipeParams& p) {
    const auto notes = p.Pitches("notes", "C6");
    const double gap = Seconds(p, "gap", 0);
    const double length = Length(p, 400);
    Signal out = Signal::OfSeconds(length);
    // Scales by the root of the note count so that chords of different sizes have similar
    // loudness: four notes get 0.5 each. Pitches never returns an empty list, so the divisor is
    // not zero.
    const double gain = 1.0 / std::sqrt(double(notes.size()));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = i * gap;
        // Every bell rings until the clip ends, so later ones are shorter. Notes due at or after
        // the end are skipped, as their length would be zero or negative.
        if (start < length) AddBell(out, start, length - start, notes[i], gain);
    }
    return out;
}

Signal EffectSynth::Coin(RecipeParams& p) {
    const auto notes = p.Pitches("notes", "B5,E6");
    const double step = Seconds(p, "step", 70);
    const double length = Length(p, 420);
    Signal out = Signal::OfSeconds(length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = i * step;
        const bool last = i + 1 == notes.size();
        // Later notes start no earlier than this one, so the loop can stop. The note marked last
        // is then never reached, and nothing rings out in its place.
        if (start >= length) break;
        // With the defaults, B5 fills 0 to 70 ms and E6 rings from 70 to 420 ms. Only the final
        // note decays; the others hold their level and end with a 6 ms release.
        const double dur = last ? length - start : step;
        const Tone tone{.start = start, .length = dur, .fromHz = notes[i], .wave = Wave::Square, .gain = 0.5,
                        .attack = 0.001, .decay = last ? dur / 3 : 0, .release = last ? 0.02 : 0.006};
        out.AddTone(tone);
        // An octave sine on top keeps the ring bright once the square has faded.
        Tone shine = tone;
        shine.fromHz *= 2;
        shine.wave = Wave::Sine;
        shine.gain = 0.25;
        out.AddTone(shine);
    }
    return out;
}

Signal EffectSynth::Arp(RecipeParams& p) {
    const auto notes = p.Pitches("notes", "C5,E5,G5");
    const double step = Seconds(p, "step", 80);
    const double length = Length(p, 600);
    const Wave wave = p.WaveShape("wave", Wave::Triangle);
    Signal out = Signal::OfSeconds(length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = i * step;
        if (start >= length) break;
        const bool last = i + 1 == notes.size();
        // Inner notes last two steps and so overlap the next one, cut at the clip's end. With the
        // defaults the notes start at 0, 80 and 160 ms and last 160, 160 and 440 ms.
        const double dur = last ? length - start : std::min(step * 2.0, length - start);
        // A square wave carries more energy than the other shapes at the same peak, so it gets a
        // lower gain.
        const Tone tone{.start = start, .length = dur, .fromHz = notes[i], .wave = wave,
                        .gain = wave == Wave::Square ? 0.45 : 0.8, .attack = 0.003,
                        .decay = last ? dur / 2.5 : dur / 3, .release = 0.02};
        out.AddTone(tone);
        Tone octave = tone;
        octave.fromHz *= 2;
        octave.wave = Wave::Sine;
        octave.gain = 0.2;
        out.AddTone(octave);
    }
    return out;
}

Signal EffectSynth::Sweep(RecipeParams& p) {
    const double from = p.Pitch("from", "440");
    const double to = p.Pitch("to", "880");
    const double length = Length(p, 400);
    const double noise = p.Number("noise", 0, 0, 1);
    Signal out = Signal::OfSeconds(length);
    // No glide time is set, so the pitch moves over the whole length. The release covers the last
    // 35%, which is 140 ms of the default 400.
    const Tone tone{.length = length, .fromHz = from, .toHz = to, .wave = p.WaveShape("wave", Wave::Sine),
                    .attack = 0.01, .release = length * 0.35};
    out.AddTone(tone);
    // Without noise no random numbers are drawn, so the generator is left untouched.
    if (noise > 0) {
        // Hiss that follows the pitch, like air rushing past a rising rocket.
        StateVariableFilter filter(kSampleRate, 2.0);
        for (std::size_t i = 0; i < out.Size(); ++i) {
            const double t = double(i) / kSampleRate;
            // Reuses the tone's envelope and pitch curve, with the band centred an octave above
            // the tone.
            out.Add(i, noise * tone.Level(t) * filter.Process(random_.Signed(), tone.HzAt(t) * 2).band);
        }
    }
    return out;
}

Signal EffectSynth::Whoosh(RecipeParams& p) {
    const double from = p.Pitch("from", "500");
    const double to = p.Pitch("to", "3000");
    const double length = Length(p, 250);
    // The limits keep both peak and 1 - peak above zero, since each is a divisor below.
    const double peak = p.Number("peak", 0.4, 0.05, 0.95);
    Signal out = Signal::OfSeconds(length);
    StateVariableFilter filter(kSampleRate, 1.5);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double x = double(i) / double(out.Size());
        // Smooth swell to the peak and away again.
        const double edge = x < peak ? x / peak : (1 - x) / (1 - peak);
        // Edge runs from 0 to 1 and back; the squared sine flattens the curve at both ends. With
        // peak 0.4, x = 0.2 gives edge 0.5 and level 0.5, and so does x = 0.7.
        const double level = std::pow(std::sin(edge * std::numbers::pi / 2), 2);
        // Moves by equal ratios in equal times, as pitch is heard: halfway from 500 to 3000 Hz the
        // cutoff is about 1225 Hz, not 1750.
        const auto f = filter.Process(random_.Signed(), from * std::pow(to / from, x));
        out.Add(i, level * (f.band + 0.2 * f.low));
    }
    return out;
}

Signal EffectSynth::Thud(RecipeParams& p) {
    const double hz = p.Pitch("note", "E2");
    const double length = Length(p, 200);
    Signal out = Signal::OfSeconds(length);
    // The pitch drops from 2.5 times the note to the note in 40 ms, for E2 from about 206 to 82
    // Hz. A clip shorter than that ends before the drop is complete.
    out.AddTone({.length = length, .fromHz = hz * 2.5, .toHz = hz, .glide = 0.04, .attack = 0.001,
                 .decay = length / 4, .release = 0.02});
    // A short knock at the onset, capped at the clip length because that can be as little as 5 ms.
    AddNoiseBurst(out, 0, std::min(length, 0.03), 1500, 0.008, 0.5);
    return out;
}

Signal EffectSynth::Burst(RecipeParams& p) {
    const double length = Length(p, 500);
    const double cutoff = p.Pitch("cutoff", "1500");
    const double crackle = p.Number("crackle", 0, 0, 4);
    Signal out = Signal::OfSeconds(length);
    StateVariableFilter filter(kSampleRate, 0.7);
    const Tone shape{.length = length, .attack = 0.002, .decay = length / 4, .release = 0.03};
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The blast darkens as it dies away.
        const double fc = cutoff * std::pow(0.25, t / length);
        // The exponent runs from 0 to 1, so the cutoff falls two octaves: 1500 Hz at the start,
        // 750 halfway, 375 at the end.
        out.Add(i, shape.Level(t) * filter.Process(random_.Signed(), fc).low);
    }
    // A low boom under the noise, sliding from 70 to 45 Hz over the whole clip.
    out.AddTone({.length = length, .fromHz = 70, .toHz = 45, .gain = 0.6, .attack = 0.002,
                 .decay = length / 5, .release = 0.03});
    // Crackle: sparse short grains scattered over the tail, fading out with it.
    const int grains = static_cast<int>(crackle * 60 * length);
    // The grain count scales with the length and is truncated: crackle 1 over 0.5 s gives 30
    // grains, while very small values give none.
    for (int g = 0; g < grains; ++g) {
        const double start = random_.Between(0.15, 0.85) * length;
        // Three factors: a base level, a random spread and a linear fade, so a grain halfway
        // through has half the reach of one at the start.
        const double gain = 0.6 * random_.Between(0.3, 1.0) * (1 - start / length);
        AddNoiseBurst(out, start, 0.004, random_.Between(2500, 6000), 0.0015, gain);
    }
    return out;
}

Signal EffectSynth::Sparkle(RecipeParams& p) {
    const auto notes = p.Pitches("notes", "C7,E7,G7");
    const int count = p.Integer("count", 6, 1, 32);
    const double length = Length(p, 500);
    Signal out = Signal::OfSeconds(length);
    for (int i = 0; i < count; ++i) {
        // Onsets spread evenly with jitter, so the pings neither clump nor march.
        const double slot = length * 0.65 / count;
        // The onsets share the first 65% of the clip. Jitter stays below 0.8 of a slot, so they
        // keep their order and length - start below stays positive. Six pings in 500 ms have slots
        // of about 54 ms.
        const double start = slot * (i + random_.Between(0.0, 0.8));
        // The remainder is a valid index because the note list has at least one entry.
        const double hz = notes[random_.Next() % notes.size()];
        AddBell(out, start, std::min(0.25, length - start), hz, random_.Between(0.5, 0.9));
    }
    return out;
}

Signal EffectSynth::Buzz(RecipeParams& p) {
    const double hz = p.Pitch("note", "E3");
    const int pulses = p.Integer("pulses", 2, 1, 8);
    const double length = Length(p, 300);
    Signal out = Signal::OfSeconds(length);
    // Pulses and the equal silences between them make 2 * pulses - 1 slots. Two pulses in 300 ms
    // give 100 ms slots, with sound in the first and third.
    const double pulse = length / (2 * pulses - 1);
    for (int i = 0; i < pulses; ++i) {
        // Two voices a little apart beat against each other: the "wrong move" rasp.
        for (const double detune : {1.0, 1.03}) {
            // For E3 the fundamentals lie about 165 * 0.03 = 5 Hz apart, which is the rate of the
            // beating.
            out.AddTone({.start = i * 2 * pulse, .length = pulse, .fromHz = hz * detune, .wave = Wave::Square,
                         .gain = 0.4, .attack = 0.003, .release = 0.015});
        }
    }
    return out;
}

}  // namespace synth
