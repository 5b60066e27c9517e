#pragma once

#include "tools/synth/Random.h"
#include "tools/synth/RecipeParams.h"
#include "tools/synth/Signal.h"

#include <string>
#include <vector>

namespace synth {

// A background loop: one chord per bar as a soft pad, a bass on beats one and three, an
// eighth-note arpeggio and an off-beat hat. Rendered into a looping signal, so every tail that
// runs past the last bar lands on the first and the loop point has no seam.
class MusicBed {
public:
    explicit MusicBed(Random random) : random_(random) {}

    Signal Render(RecipeParams& p);

private:
    struct Chord {
        double rootHz;  // in octave 4
        bool minor;
    };

    static Chord ParseChord(const std::string& name);
    static std::vector<double> ChordTones(const Chord& chord, int octaveShift);

    void AddPad(Signal& out, const Chord& chord, double start, double bar);
    void AddBass(Signal& out, const Chord& chord, double start, double beat);
    void AddArpeggio(Signal& out, const Chord& chord, double start, double beat);
    void AddHats(Signal& out, double start, double beat);

    Random random_;
};

}  // namespace synth
