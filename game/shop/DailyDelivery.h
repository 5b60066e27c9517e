#pragma once
#include "game/shop/BaseDelibery.h"

// The daily delivery's widget as the templates place it.
class DailyDelivery : public BaseDelibery {};
