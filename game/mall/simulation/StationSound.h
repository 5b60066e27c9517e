#pragma once
#include <string>

// Plays a mall sound when the audio service is up (it is not in headless models' tests).
class StationSound {
public:
    static void Play(const std::string& name);
};
