#pragma once

namespace engine {
class GameObject;
}

// The video, rate and share widgets where the player finds them: the watch-for-coins bar on
// the mall screen, the rate and share buttons on the home map.
class VideoTemplates {
public:
    static engine::GameObject* AddWatchAd(engine::GameObject* mallHud);
    static void AddRateAndShare(engine::GameObject* homeRoot);
};
