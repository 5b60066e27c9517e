#pragma once
#include <functional>
#include <vector>

// Remembers how to drop every plain singleton, so a test (or a fresh start in
// the same process) begins from clean state.
class SingletonRegistry {
public:
    static void Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    static void ResetAll() {
        for (auto& r : Resets()) r();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> v;
        return v;
    }
};
