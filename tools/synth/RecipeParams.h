#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw };

// Typed, checked access to a clip's key=value parameters. Every key a recipe reads is
// remembered, so a misspelt key in the table is reported instead of silently ignored.
class RecipeParams {
public:
    explicit RecipeParams(std::map<std::string, std::string> values);

    double Number(const std::string& key, double fallback, double min, double max);
    int Integer(const std::string& key, int fallback, int min, int max);
    double Pitch(const std::string& key, const std::string& fallback);
    std::vector<double> Pitches(const std::string& key, const std::string& fallback);
    std::vector<std::string> Words(const std::string& key, const std::string& fallback);
    Wave WaveShape(const std::string& key, Wave fallback);

    // Keys given in the table that no recipe read.
    std::vector<std::string> Unread() const;

private:
    const std::string* Find(const std::string& key);

    std::map<std::string, std::string> values_;
    std::set<std::string> read_;
};

}  // namespace synth
