#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts a program with exactly these arguments (no shell ever sees them) and
// lets it run on its own: the frame does not wait for it and no zombie is left.
class DetachedProcess {
public:
    // argv[0] is looked up on PATH. True when the program was started.
    static bool Run(const std::vector<std::string>& argv);
};

} // namespace engine
