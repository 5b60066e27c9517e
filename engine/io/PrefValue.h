#pragma once
#include <string>
#include <variant>

namespace engine {

// One stored preference: an int or a string.
using PrefValue = std::variant<int, std::string>;

} // namespace engine
