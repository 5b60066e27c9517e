#pragma once
#include <functional>

// Opens the coin shop for the places that find the player short of coins or gems: through the
// panel manager, or through an opener a test puts in its place.
class CoinShopLink {
public:
    using Opener = std::function<void()>;

    // An empty opener puts the panel manager back.
    static void SetOpener(Opener opener);
    static void Open();

private:
    static Opener& Current();
};
