#pragma once
#include <string>

// One advert of a list: its image, the store page it opens, and once its image has loaded,
// the sprite name that shows it.
struct AdEntry {
    std::string imageUrl;
    std::string link;
    std::string sprite;
};
