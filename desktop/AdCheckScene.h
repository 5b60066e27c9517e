#pragma once

// The advert displays filled with painted stand-in games, as they look once the advert server
// has answered: "more_games" (the more-games panel over the home view, one game tapped),
// "big_ad" (the big advert as the exit screen), "icon_ad" (the mall screen with its icon
// advert) and "settings_ad" (the mall's settings panel with its side advert).
class AdCheckScene {
public:
    static void Register();
};
