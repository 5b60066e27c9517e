/*
 * Puts each test on a fake device clock with the mall's templates registered and the idle cash
 * pop-up off. A test calls StartAndShowTheMall first, which loads the game up to its home view and
 * presses the mall entrance there.
 */
#pragma once
// The whole game on a device clock of its own, with the mall's templates, reaching the mall
// screen from the home view as a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "game/app/GameScenes.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallTemplates.h"
#include "support/GameScenesFixture.h"

namespace qvtest {

class MallScreenFixture : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        clock = std::make_shared<engine::FakeDeviceClock>();
        // The time is set before the clock is installed, so no reader of DeviceClock sees its
        // default time.
        clock->Set(engine::SecondsToTicks(63'900'000'000.0));
        engine::DeviceClock::Set(clock);
        MallTemplates::Register();
        // The flag is static and outlives the fixture, so it is cleared both here and in TearDown.
        UIIdleCash::shouldPopUp = false;
    }
    void TearDown() override {
        UIIdleCash::shouldPopUp = false;
        GameScenesFixture::TearDown();
    }
    void StartAndShowTheMall() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(0.5f);
        engine::GameObject* home = engine::GameObject::Find("ViewIdleLumvo");
        ASSERT_NE(home, nullptr);
        home->FindChild(std::string(MallEntrance::kButtonName) + "/body")->GetComponent<engine::Button>()->Press();
        RunFor(0.5f);
        // A failed ASSERT returns only from this helper; the test body carries on unless it
        // checks.
        ASSERT_NE(FloorStoreOpenMananger::Instance(), nullptr);
    }
    std::shared_ptr<engine::FakeDeviceClock> clock;
};

} // namespace qvtest
