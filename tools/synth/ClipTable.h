/*
 * Reads a text table of clips, one per line, into ClipSpec entries kept in file order. Load opens
 * the file and hands the stream to Parse, which numbers the lines, has each one stripped of its
 * comment and split into words, and collects the results. The first bad line discards the whole
 * table, so a caller gets either all the clips or an error naming source and line.
 */
#pragma once

// Header-only so the asset tests read the table with the very parser the synthesiser uses.

#include "tools/synth/ClipSpec.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace synth {

class ClipTable {
public:
    // Returns nothing and fills `error` when the file is missing or a line is malformed.
    static std::optional<ClipTable> Load(const std::string& path, std::string& error) {
        std::ifstream in(path);
        if (!in) {
            error = "cannot open clip table " + path;
            return std::nullopt;
        }
        return Parse(in, path, error);
    }

    static std::optional<ClipTable> Parse(std::istream& in, const std::string& source, std::string& error) {
        ClipTable table;
        std::set<std::string> names;
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::optional<ClipSpec> clip;
            if (!ParseLine(text, line, clip, error)) {
                error = source + ":" + std::to_string(line) + ": " + error;
                return std::nullopt;
            }
            if (!clip) continue;
            // Names must be unique because soundsynth uses them as file names, where a second clip
            // would overwrite the first.
            if (!names.insert(clip->name).second) {
                error = source + ":" + std::to_string(line) + ": clip '" + clip->name + "' listed twice";
                return std::nullopt;
            }
            table.clips_.push_back(std::move(*clip));
        }
        return table;
    }

    const std::vector<ClipSpec>& Clips() const { return clips_; }

private:
    // A comment starts at a '#' that begins a word; inside a word it is a sharp (F#6).
    static std::string StripComment(const std::string& text) {
        // For "note=F#6 # high" the first # follows an F and stays; the second follows a space,
        // leaving "note=F#6 ".
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) return text.substr(0, i);
        return text;
    }

    // True with `out` still empty means there was no clip on the line, which Parse skips; false
    // means `error` is set, without the position Parse adds.
    static bool ParseLine(const std::string& text, int line, std::optional<ClipSpec>& out, std::string& error) {
        std::istringstream words(StripComment(text));
        ClipSpec clip;
        if (!(words >> clip.name)) return true;  // blank or comment
        if (!(words >> clip.kind >> clip.recipe)) {
            error = "expected <name> <kind> <recipe>";
            return false;
        }
        if (clip.kind != "effect" && clip.kind != "music") {
            error = "kind must be effect or music, not '" + clip.kind + "'";
            return false;
        }
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            // Rejects "gain", "=2" and "gain=" alike.
            if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
                error = "parameter '" + word + "' is not key=value";
                return false;
            }
            // Splits at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated key keeps its
            // last value.
            clip.params[word.substr(0, eq)] = word.substr(eq + 1);
        }
        clip.line = line;
        out = std::move(clip);
        return true;
    }

    std::vector<ClipSpec> clips_;
};

}  // namespace synth
