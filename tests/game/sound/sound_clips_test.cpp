// The rendered sound assets: every clip of the table exists in the build tree as a playable WAV
// of the right shape, and the synthesiser that makes them is strict and reproducible.

#include "tests/game/sound/WavClip.h"
#include "tests/support/TempDir.h"
#include "tools/synth/ClipTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The table comes from the source tree but the clips and the synthesiser from the build tree, so
// both must be built before these tests run.
const std::string kTable = QV_SOURCE_DIR "/tools/sound_clips.txt";
const fs::path kSoundDir = fs::path(QV_BINARY_DIR) / "assets" / "Sound";
const fs::path kSynth = fs::path(QV_BINARY_DIR) / "tools" / "soundsynth";

// The magnitude of the lowest 16-bit sample, so levels divided by it lie between 0 and 1.
constexpr double kFullScale = 32768.0;

// A table that does not load is recorded as a failure, and the calling test goes on with an empty
// one.
synth::ClipTable LoadTable() {
    std::string error;
    auto table = synth::ClipTable::Load(kTable, error);
    if (!table) {
        ADD_FAILURE() << error;
        return synth::ClipTable{};
    }
    return *table;
}

// Sums in double, since the squares of a long clip would overflow an int. An empty clip gives 0
// instead of dividing by zero.
double Rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto x : s) sum += double(x) * x;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size())) / kFullScale;
}

// Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
int Peak(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (auto x : s) peak = std::max(peak, std::abs(int(x)));
    return peak;
}

// Neighbouring samples can lie up to 65535 apart, hence the int arithmetic. Fewer than two samples
// give 0.
int LargestStep(const std::vector<std::int16_t>& s) {
    int step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(int(s[i]) - int(s[i - 1])));
    return step;
}

void ExpectPlayable(const WavClip& wav) {
    EXPECT_EQ(wav.format, 1) << "not PCM";
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    // A quarter of full scale is 8192. The RMS check goes with it because a single loud click in a
    // silent clip would pass on its peak alone.
    EXPECT_GT(Peak(wav.samples), 0.25 * kFullScale) << "too quiet to hear";
    EXPECT_GT(Rms(wav.samples), 0.02) << "mostly silent";
}

// Reads the first and last sample, so the clip must not be empty. The limit of 64 is about 0.2 %
// of full scale.
void ExpectEffectShape(const WavClip& wav) {
    EXPECT_GT(wav.Seconds(), 0.005);
    EXPECT_LE(wav.Seconds(), 1.0) << "an effect must stay short";
    // A one-shot that starts or stops away from zero pops on every play.
    EXPECT_LE(std::abs(int(wav.samples.front())), 64);
    EXPECT_LE(std::abs(int(wav.samples.back())), 64);
}

void ExpectSeamlessLoop(const WavClip& wav) {
    EXPECT_GE(wav.Seconds(), 2.0);
    EXPECT_LE(wav.Seconds(), 30.0);
    // Across the loop point the wave must move no more than it does between any two samples inside it.
    const int loopStep = std::abs(int(wav.samples.back()) - int(wav.samples.front()));
    EXPECT_LE(loopStep, LargestStep(wav.samples)) << "the loop point jumps";
    // A noisy loop may have large steps everywhere and pass the check above, so the jump is also
    // capped at about 1638.
    EXPECT_LE(loopStep, 0.05 * kFullScale) << "the loop point clicks";
}

// A file that cannot be opened comes back as an empty string, which is why the caller checks for
// emptiness before comparing.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Paths are quoted so that spaces survive the shell, and error output is dropped because some
// tests provoke refusals. Callers rely only on zero meaning success.
int RunSynth(const fs::path& table, const fs::path& out) {
    const std::string cmd = "\"" + kSynth.string() + "\" \"" + table.string() + "\" \"" + out.string() + "\" 2>/dev/null";
    return std::system(cmd.c_str());
}

// Each test gets a folder of its own process, so suites running side by side never share one.
class SoundSynth : public ::testing::Test {
protected:

    // The file name is the same each time, so a second call replaces the previous table.
    fs::path WriteTable(const std::string& text) {
        const fs::path path = dir_ / "clips.txt";
        std::ofstream(path) << text;
        return path;
    }

    // Declared before dir_, which is initialised from it; members are built in the order of
    // declaration.
    qvtest::TempDir tmp_;
    const fs::path dir_ = tmp_.path();
};

}  // namespace

TEST(SoundAssets, EveryListedClipIsAPlayableWavOfItsKind) {
    const synth::ClipTable table = LoadTable();
    ASSERT_FALSE(table.Clips().empty());
    for (const synth::ClipSpec& clip : table.Clips()) {
        SCOPED_TRACE(clip.name + " (" + clip.kind + ")");
        std::string error;
        const auto wav = WavClip::Read((kSoundDir / (clip.name + ".wav")).string(), error);
        // An unreadable clip is recorded and skipped, so one run reports every bad clip in the
        // table.
        if (!wav) {
            ADD_FAILURE() << error;
            continue;
        }
        ExpectPlayable(*wav);
        if (clip.IsMusic())
            ExpectSeamlessLoop(*wav);
        else
            ExpectEffectShape(*wav);
    }
}

TEST(SoundAssets, StartupMusicIsAListedLoop) {
    const synth::ClipTable table = LoadTable();
    const auto& clips = table.Clips();
    const auto bg = std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c.name == "bg"; });
    ASSERT_NE(bg, clips.end());
    EXPECT_TRUE(bg->IsMusic());
}

// Callers build names like a prefix plus a running number; a gap would leave one step silent.
TEST(SoundAssets, NumberedClipFamiliesHaveNoGaps) {
    std::map<std::string, std::set<int>> families;
    const synth::ClipTable table = LoadTable();
    for (const synth::ClipSpec& clip : table.Clips()) {
        // Splits off the trailing digits: "step12" has its last non-digit at index 3, so the
        // prefix is "step" and the number 12. A name made only of digits wraps from npos to 0 and
        // gets an empty prefix.
        const auto digits = clip.name.find_last_not_of("0123456789") + 1;
        if (digits < clip.name.size()) families[clip.name.substr(0, digits)].insert(std::stoi(clip.name.substr(digits)));
    }
    for (const auto& [prefix, numbers] : families) {
        // One number alone may simply be part of a name, so it is not held to the rules of a
        // family.
        if (numbers.size() < 2) continue;
        // The numbers are distinct, so span and count agree only without gaps: 1, 2, 4 span 4 but
        // count 3.
        EXPECT_EQ(*numbers.rbegin() - *numbers.begin() + 1, int(numbers.size())) << prefix << " has a gap";
        EXPECT_LE(*numbers.begin(), 1) << prefix << " does not start at 0 or 1";
    }
}

TEST(ClipTableParse, AcceptsCommentsSharpsAndParameters) {
    std::istringstream in(
        "# header\n"
        "\n"
        "coin_a  effect coin notes=F#6,Bb5 ms=300   # trailing note\n"
        "loop    music  bed  bpm=100\n");
    std::string error;
    const auto table = synth::ClipTable::Parse(in, "t", error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->Clips().size(), 2u);
    const auto& coin = table->Clips()[0];
    EXPECT_EQ(coin.name, "coin_a");
    // The comment and the blank line are counted too, so that an error points at the line an
    // editor shows.
    EXPECT_EQ(coin.line, 3);
    // The # inside a note name is kept, while the one after the parameters starts a comment.
    EXPECT_EQ(coin.params.at("notes"), "F#6,Bb5");
    EXPECT_EQ(coin.params.at("ms"), "300");
    EXPECT_EQ(coin.params.size(), 2u);
    EXPECT_TRUE(table->Clips()[1].IsMusic());
}

TEST(ClipTableParse, RejectsMalformedLines) {
    // In the last case both lines are well formed on their own; only the repeated name makes the
    // table invalid.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"a effect\n", "recipe missing"},
        {"a sound click\n", "unknown kind"},
        {"a effect click ms\n", "parameter without value"},
        {"a effect click =3\n", "parameter without key"},
        {"a effect click\na music bed\n", "name listed twice"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::string error;
        EXPECT_FALSE(synth::ClipTable::Parse(in, "t", error)) << c.why;
        // "t" is the name given to Parse for its source, so an error that names its place contains
        // "t:".
        EXPECT_NE(error.find("t:"), std::string::npos) << c.why << ": error names no place: " << error;
    }
}

TEST_F(SoundSynth, SameTableGivesSameBytes) {
    const fs::path table = WriteTable("hiss effect burst ms=200 crackle=1\nloop music bed bpm=150 chords=Am,F\n");
    ASSERT_EQ(RunSynth(table, dir_ / "a"), 0);
    ASSERT_EQ(RunSynth(table, dir_ / "b"), 0);
    for (const char* name : {"hiss.wav", "loop.wav"}) {
        const std::string a = ReadBytes(dir_ / "a" / name);
        // Two missing files would compare equal, so the first is checked for content.
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadBytes(dir_ / "b" / name)) << name << " differs between runs";
    }
}

TEST_F(SoundSynth, RefusesBadRecipes) {
    const char* cases[] = {
        "a effect click tnoe=3000\n",     // misspelt key would otherwise be ignored silently
        "a effect kazoo\n",               // unknown recipe
        "a effect chime notes=H5\n",      // bad note name
        "a effect click ms=5000\n",       // an effect longer than a second
        "a music click\n",                // a one-shot cannot loop
        "a effect bed\n",                 // a loop is not an effect
    };
    for (const char* text : cases) {
        const fs::path out = dir_ / "out";
        // Clears the folder between cases, so an a.wav found afterwards can only come from this
        // one.
        fs::remove_all(out);
        // A refusal has two sides: a non-zero result, and no clip left behind that a build could
        // pick up.
        EXPECT_NE(RunSynth(WriteTable(text), out), 0) << text;
        EXPECT_FALSE(fs::exists(out / "a.wav")) << text;
    }
}
