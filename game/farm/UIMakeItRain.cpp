#include "game/farm/UIMakeItRain.h"

#include "game/farm/VideoDoubleModelFarm.h"

void UIMakeItRain::VideoFinished() {
    VideoDoubleModelFarm::Instance().AddDoubleTime();
    RefreshContent();
}
