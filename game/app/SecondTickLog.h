#pragma once
#include <deque>
#include <string>
#include <vector>

// The timer models whose second tick does no work yet note here that they took it, so the
// clock's wiring to them can be seen before they fill in their countdowns. Only the latest
// few notes are kept: a long run does not grow it.
class SecondTickLog {
public:
    static constexpr size_t kKept = 16;

    static void Note(const char* model) {
        std::deque<std::string>& notes = Notes();
        notes.emplace_back(model);
        if (notes.size() > kKept) notes.pop_front();
    }
    // The notes since the last call, oldest first; the log starts empty again.
    static std::vector<std::string> Take() {
        std::deque<std::string>& notes = Notes();
        std::vector<std::string> out(notes.begin(), notes.end());
        notes.clear();
        return out;
    }

private:
    static std::deque<std::string>& Notes() {
        static std::deque<std::string> notes;
        return notes;
    }
};
