#include "game/app/UISuccessful.h"

#include "engine/core/Log.h"
#include "game/app/SingletonRegistry.h"

namespace {
const bool kRegistered = (SingletonRegistry::Add([] { UISuccessful::Reset(); }), true);
}

void UISuccessful::Reset() {
    title.clear();
    content.clear();
    type = UISuccessfullType::Income2xForever;
}

void UISuccessful::SelfClose() {
    engine::Log::Debug("UISuccessful CloseDDD");
    RewardPopUp::SelfClose();
}
