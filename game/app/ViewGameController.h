#pragma once
#include "game/app/BottomViewController.h"

// Controller of a play view that needs nothing beyond the base.
class ViewGameController : public BottomViewController {};
