#pragma once

// The reward wheels in the running game, each turning: "booster_wheel" (reached through the
// power-ups hub), "win_moves_wheel", "lucky_wheel" (through the free gift and the bonus panel),
// and the free-gift panel, "free_gift_video".
class WheelCheckScene {
public:
    static void Register();
};
