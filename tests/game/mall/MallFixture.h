#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/WarehouseController.h"
#include "support/GameFixture.h"

namespace qvtest {

// A fresh install with the mall's templates, and the running mall built on demand.
class MallFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MallTemplates::Register();
        DataManager::Instance();
    }

    engine::GameObject* BuildMall() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* tower = engine::Resources::Instantiate("MallTower", canvas);
        // The tower starts in the first frame, the stores it makes in the second.
        Frames(2);
        return tower;
    }
    static FloorStoreOpenMananger& Tower() { return *FloorStoreOpenMananger::Instance(); }
    static Floor& FloorAt(int i) { return *Tower().GetFloor(i); }
    static StoreController& StoreAt(int i) { return *Tower().GetStoreController(i); }
    static DataManager& Data() { return DataManager::Instance(); }
    static void GiveCash(const char* amount) { Data().ChangeCash(Data().GetCurrentCashType(), BigNum(amount)); }
    // The first run's manager of a station leaves its post (before the mall is built).
    template <class Roster>
    static void WithoutManager(Roster& roster, const char* filePrefix) {
        engine::Files::Delete(std::string(filePrefix) + "inuse_" + Data().GetPrefsAddString());
        roster.RefreshList();
    }
};

} // namespace qvtest
