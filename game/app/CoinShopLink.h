#pragma once
#include <functional>

// Opens the coin shop for the places that find the player short of coins or gems. The panel
// manager installs the opener when it comes up; until then a request is only logged.
class CoinShopLink {
public:
    using Opener = std::function<void()>;

    // An empty opener takes the link back to logging only.
    static void SetOpener(Opener opener);
    static void Open();

private:
    static Opener& Current();
};
