/*
 * Clamps the slot to the track end it overruns and turns it round there, so no Step leaves it
 * outside.
 */
#include "game/liveops/JackpotSlotMotion.h"

void JackpotSlotMotion::Step() {
    x += speed;
    if (x > maxVectorX) {
        speed = -speed;
        x = maxVectorX;
    } else if (x < minVectorX) {
        speed = -speed;
        x = minVectorX;
    }
}

void JackpotSlotMotion::ChangeSpeed() {
    speed += speed >= 0 ? kSpeedUp : -kSpeedUp;
    if (x >= -kPushZone && x <= kPushZone) x += speed >= 0 ? kPush : -kPush;
}
