#pragma once

namespace engine {

// Said on purpose where a callback belongs to no object: it touches nothing
// that can be destroyed before it runs (a static service, captured values).
struct NoOwner {
    explicit constexpr NoOwner(int) {}
};
inline constexpr NoOwner noOwner{0};

} // namespace engine
