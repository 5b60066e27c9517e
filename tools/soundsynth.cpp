// Renders every clip of the clip table into <out-dir>/<name>.wav.
// Usage: soundsynth <clip-table> <out-dir>

#include "tools/synth/ClipTable.h"
#include "tools/synth/EffectSynth.h"
#include "tools/synth/MusicBed.h"
#include "tools/synth/WavWriter.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

constexpr double kEffectPeak = 0.8;
constexpr double kEffectFadeIn = 0.0005;
constexpr double kEffectFadeOut = 0.004;

// The random source is made from the clip's name alone, so moving a clip to another line of the
// table does not change it. Throws std::runtime_error on a misfit, which main reports with the
// clip's table line.
synth::Signal RenderClip(const synth::ClipSpec& clip) {
    synth::RecipeParams params(clip.params);
    const synth::Random random = synth::Random::ForName(clip.name);
    // Comparing the two booleans rejects both a music clip with a recipe other than bed and an
    // effect that asks for bed.
    if (clip.IsMusic() != (clip.recipe == "bed"))
        throw std::runtime_error("recipe '" + clip.recipe + "' does not fit kind '" + clip.kind + "'");
    synth::Signal signal = clip.IsMusic() ? synth::MusicBed(random).Render(params)
                                          : synth::EffectSynth(random).Render(clip.recipe, params);
    // Must follow the rendering, which is what reads the parameters; a misspelt key then stops the
    // run instead of being silently ignored.
    if (const auto unread = params.Unread(); !unread.empty())
        throw std::runtime_error("recipe '" + clip.recipe + "' has no parameter '" + unread.front() + "'");
    if (!clip.IsMusic()) {
        signal.Normalize(kEffectPeak);
        signal.FadeEdges(kEffectFadeIn, kEffectFadeOut);
    }
    return signal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundsynth <clip-table> <out-dir>\n";
        return 2;
    }
    std::string error;
    const auto table = synth::ClipTable::Load(argv[1], error);
    if (!table) {
        std::cerr << "soundsynth: " << error << "\n";
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    // A directory that already exists leaves ec clear, so rendering into the same place again
    // works.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "soundsynth: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }
    for (const synth::ClipSpec& clip : table->Clips()) {
        try {
            const synth::Signal signal = RenderClip(clip);
            if (!synth::WavWriter::Write((outDir / (clip.name + ".wav")).string(), signal, error))
                throw std::runtime_error(error);
        } catch (const std::exception& e) {
            // The first failing clip ends the run; files already written for earlier clips stay in
            // the output directory.
            std::cerr << "soundsynth: " << argv[1] << ":" << clip.line << ": clip '" << clip.name << "': " << e.what()
                      << "\n";
            return 1;
        }
    }
    return 0;
}
