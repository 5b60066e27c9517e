/*
 * Stores a clip's parameters as text and converts each one when a recipe asks for it. A missing
 * key yields the fallback, while text that a getter rejects throws. Lookups all pass through Find,
 * which records the key, so Unread means something only after the recipe has run.
 */
#include "tools/synth/RecipeParams.h"

#include "tools/synth/Pitch.h"

#include <sstream>
#include <stdexcept>

namespace synth {

RecipeParams::RecipeParams(std::map<std::string, std::string> values) : values_(std::move(values)) {}

const std::string* RecipeParams::Find(const std::string& key) {
    // Recorded before the lookup, so a key counts as read even when it is absent.
    read_.insert(key);
    const auto it = values_.find(key);
    // The pointer refers into values_, which no method changes after construction.
    return it == values_.end() ? nullptr : &it->second;
}

double RecipeParams::Number(const std::string& key, double fallback, double min, double max) {
    const std::string* text = Find(key);
    // The fallback is returned as it is, without a range check.
    if (!text) return fallback;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(*text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Both bounds are inclusive. Trailing text fails because used stops early: "12ms" has size 4
    // but only 2 characters are consumed.
    if (used != text->size() || value < min || value > max)
        throw std::runtime_error(key + "=" + *text + " is not a number in [" + std::to_string(min) + ", " +
                                 std::to_string(max) + "]");
    return value;
}

int RecipeParams::Integer(const std::string& key, int fallback, int min, int max) {
    const double value = Number(key, fallback, min, max);
    // The text is parsed as a double, so "3.0" is accepted as 3 while "2.5" throws.
    if (value != static_cast<int>(value)) throw std::runtime_error(key + " must be a whole number");
    return static_cast<int>(value);
}

double RecipeParams::Pitch(const std::string& key, const std::string& fallback) {
    const std::string* text = Find(key);
    return ParsePitch(text ? *text : fallback);
}

std::vector<std::string> RecipeParams::Words(const std::string& key, const std::string& fallback) {
    const std::string* text = Find(key);
    std::istringstream in(text ? *text : fallback);
    std::vector<std::string> words;
    for (std::string word; std::getline(in, word, ',');) {
        // "C,,F" throws here. Spaces are not trimmed and stay part of the word.
        if (word.empty()) throw std::runtime_error(key + " has an empty entry");
        words.push_back(word);
    }
    // Guarantees callers at least one entry, which the recipes rely on when they divide by the
    // note count or index by remainder.
    if (words.empty()) throw std::runtime_error(key + " is empty");
    return words;
}

std::vector<double> RecipeParams::Pitches(const std::string& key, const std::string& fallback) {
    std::vector<double> hz;
    for (const std::string& word : Words(key, fallback)) hz.push_back(ParsePitch(word));
    return hz;
}

// Names must match exactly, in lower case.
Wave RecipeParams::WaveShape(const std::string& key, Wave fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    if (*text == "sine") return Wave::Sine;
    if (*text == "triangle") return Wave::Triangle;
    if (*text == "square") return Wave::Square;
    if (*text == "saw") return Wave::Saw;
    throw std::runtime_error("unknown wave '" + *text + "'");
}

// The keys come out sorted, following the order of the map.
std::vector<std::string> RecipeParams::Unread() const {
    std::vector<std::string> unread;
    for (const auto& [key, value] : values_)
        if (!read_.count(key)) unread.push_back(key);
    return unread;
}

}  // namespace synth
