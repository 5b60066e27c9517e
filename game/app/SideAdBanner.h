#pragma once
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The side advert as both settings panels show it: an image of the loaded list on a banner
// that is hidden while no list has loaded, and a tap that opens that image's store page.
class SideAdBanner {
public:
    // Shows advert `index` (wrapped round the list) and gives the index shown, or hides the
    // banner and gives -1 while no side advert is loaded.
    static int Fill(const engine::Ref<engine::GameObject>& banner, const engine::Ref<engine::Image>& image, int index);
    // Opens the store page of advert `shown`; false (and logged) when it is not loaded.
    static bool Open(int shown);
};
