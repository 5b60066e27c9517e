#pragma once

// Lets one single-arrow hint show at a time.
class OnlyOneGuide {
public:
    // 1 while a single-arrow hint shows, 0 when none does.
    static inline int count = 0;
};
