#pragma once
#include "game/app/VideoResquet.h"

// What a watched rewarded video pays, by its kind. A reward that belongs to a panel is paid
// on that panel while it is open; when it is not, the reward goes to the model behind it, or,
// where only the panel can pay it, the report is logged and dropped.
class VideoRewards {
public:
    static void Pay(VideoResquet kind);
};
