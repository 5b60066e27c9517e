/*
 * Runs the elevator car as one coroutine loop that carries cash from the stores down to the
 * shaft's pile. Start or OnEnable starts the loop, which waits for a tap or the auto-collect flag
 * and then makes a trip: up floor by floor while there is room, down again, then unloading. The
 * content lives in Prefs as text, so a trip reads it afresh through GetCash and alters it through
 * ChangeCash. OnEnable leaves the loop alone until Start has run, which hasInit marks.
 */
#include "game/mall/simulation/ElevatorRoom.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/ElevatorController.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/ElevatorTrip.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/GuideElevator.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/WarehouseController.h"

using engine::Coroutine;
using engine::NextFrame;
using engine::WaitForSeconds;

namespace {
engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
} // namespace

std::string ElevatorRoom::GetPrefsAddString() const { return DataManager::Instance().GetPrefsAddString(); }

// The suffix from DataManager separates the stored contents, while the two flags use fixed keys.
std::string ElevatorRoom::CashKey() const { return "elevator_room_cash_" + GetPrefsAddString(); }

std::string ElevatorRoom::GetCash() const { return Prefs().GetString(CashKey(), "0"); }

void ElevatorRoom::SetCash(const std::string& money) { Prefs().SetString(CashKey(), money); }

bool ElevatorRoom::ChangeCash(const BigNum& changeAmout) {
    const BigNum content = BigNum::Parse(GetCash(), "elevator car") + changeAmout;
    // A refused change leaves the stored text untouched: with 5 in the car, a change of -8 would
    // give -3, so the method returns false.
    if (content < BigNum(0.0f)) return false;
    SetCash(content.GetStringForShow());
    return true;
}

bool ElevatorRoom::IsRoomOpen() { return Prefs().GetInt(kRoomOpenKey, 0) == 1; }

void ElevatorRoom::SetRoomOpen() {
    Prefs().SetInt(kRoomOpenKey, 1);
    if (ElevatorRoom* room = Instance()) room->Open();
}

bool ElevatorRoom::IsLevelUpShow() { return Prefs().GetInt(kLevelUpShowKey, 0) == 1; }

void ElevatorRoom::SetLevelUpShow() {
    Prefs().SetInt(kLevelUpShowKey, 1);
    if (ElevatorRoom* room = Instance()) {
        if (engine::GameObject* up = room->goUpgrade.Get()) up->SetActive(true);
    }
}

void ElevatorRoom::Open() {
    gameObject()->SetActive(true);
    if (ElevatorController* shaft = elevatorController.Get()) shaft->Show();
    if (engine::GameObject* pile = goElevatorCash.Get()) pile->SetActive(true);
}

void ElevatorRoom::ShowContent() {
    if (engine::Text* t = textCash.Get()) t->SetText(GetCash());
}

void ElevatorRoom::ToRest() {
    if (engine::GameObject* body = car.Get()) {
        // A tween still running would go on moving the car away from the rest position, so it is
        // killed first.
        engine::Tweens::Kill(body->ref());
        body->transform().SetLocalPosition({ElevatorTrip::kRestX, ElevatorTrip::kRestY, 0});
    }
}

void ElevatorRoom::Start() {
    ShowContent();
    if (engine::GameObject* money = animatorMoney ? animatorMoney->gameObject() : nullptr) money->SetActive(false);
    if (engine::GameObject* fill = elevatorCashTransform.Get())
        fill->transform().SetLocalPosition({0, ElevatorTrip::kEmptyFill, 0});
    m_loop = StartCoroutine(WaitOtherDataReady());
    if (engine::GameObject* up = goUpgrade.Get()) up->SetActive(IsLevelUpShow());
    const bool open = IsRoomOpen();
    if (ElevatorController* shaft = elevatorController.Get()) open ? shaft->Show() : shaft->Hide();
    if (engine::GameObject* pile = goElevatorCash.Get()) pile->SetActive(open);
    RefreshElevatorOpertor();
    // Set before a closed room is switched off, so that when Open activates the object later,
    // OnEnable gets past its check and starts the loop.
    hasInit = true;
    if (!open) gameObject()->SetActive(false);
}

void ElevatorRoom::OnEnable() {
    // The first enable can come before Start, which starts the loop itself; without this check two
    // loops would run.
    if (!hasInit) return;
    ToRest();
    m_loop = StartCoroutine(WaitOtherDataReady());
}

void ElevatorRoom::OnDisable() { m_loop = 0; }

void ElevatorRoom::RefreshElevatorOpertor() {
    engine::SkeletonAnimation* op = skeletonGraphic.Get();
    // The name's number is one above the active value, so 0 plays standy_1. A name the figure
    // lacks leaves its current animation as it is.
    const std::string name = "standy_" + std::to_string(CollectibleModel::GetActive(CollectibleModel::kElevatorKind) + 1);
    if (op && op->HasAnimation(name)) op->SetAnimation(0, name, true);
}

void ElevatorRoom::OnButtonDoCollectTaped() {
    // The tap just raises a flag for TripLoop to read, so several taps during a trip add up to one
    // further trip.
    doCollect = true;
    if (GuideElevator* hint = GuideElevator::instance()) hint->SetFinish();
    SystemPorting::SendProgress(std::string("2_1"));
}

Coroutine ElevatorRoom::WaitOtherDataReady() {
    co_await WaitForSeconds(0.5f);
    co_await TripLoop();
}

Coroutine ElevatorRoom::TripLoop() {
    while (true) {
        if (isAutoCollect || doCollect) {
            // Cleared before the trip rather than after it, or a tap made on the way would be
            // lost.
            doCollect = false;
            co_await Trip();
        }
        // Reached when idle too; without it the loop would spin and never give the frame back.
        co_await NextFrame();
    }
}

// Starts the move and returns at once. Trip waits the same number of seconds itself, so its timing
// holds even when there is no car body.
void ElevatorRoom::MoveCar(float y, float seconds) {
    engine::GameObject* body = car.Get();
    if (!body) return;
    engine::Tweens::DOLocalMoveY(body->transform(), y, seconds).SetEase(engine::Ease::Linear);
}

Coroutine ElevatorRoom::Stay(float height, float stay, bool send) {
    if (engine::GameObject* fill = elevatorCashTransform.Get())
        engine::Tweens::DOLocalMoveY(fill->transform(), height, stay).SetEase(engine::Ease::Linear);
    engine::Animator* money = animatorMoney.Get();
    // Stays of half a second or less skip the animation. A stay of 0.8 seconds plays it at speed 1
    // / 0.8 = 1.25.
    if (money && stay > ElevatorTrip::kMoneyShownAbove) {
        money->gameObject()->SetActive(true);
        money->SetSpeed(ElevatorTrip::MoneySpeed(stay));
        money->SetBool("send", send);
    }
    co_await WaitForSeconds(stay);
    if (money) money->gameObject()->SetActive(false);
}

Coroutine ElevatorRoom::Trip() {
    ElevatorController& shaft = co_await engine::Alive(elevatorController);
    // The level figures and the movement boost are taken once per trip, so an upgrade made on the
    // way counts from the next trip. The load and loading speed boosts are read again as the trip
    // goes on.
    const ElevatorLevelData record = shaft.LevelData();
    const int floors = FloorStoreOpenMananger::openLayerCount;
    const float floorTime =
        ElevatorTrip::FloorTime(record.movementSpeed.GetNum() * ElevatorManagerModel::Instance().GetWalkingBoostEffect(0));
    const float pause = ElevatorTrip::Pause(floors);
    if (engine::GameObject* fill = elevatorCashTransform.Get())
        fill->transform().SetLocalPosition({0, ElevatorTrip::kEmptyFill, 0});
    co_await WaitForSeconds(pause);

    int climbed = 0;
    bool full = false;
    for (int i = 0; i < floors && !full; ++i) {
        const BigNum capacity = record.load * ElevatorManagerModel::Instance().GetLoadingExpansionBoostEffect(0);
        const BigNum inCar = BigNum::Parse(GetCash(), "elevator car");
        const BigNum room = capacity - inCar;
        // Tested before the move, so a full car turns back without spending time on a floor it
        // could not load from.
        if (!(room > BigNum(0.0f))) {
            full = true;
            break;
        }
        // The first step ends at 128 + 314 = 442 in the room, which with the room's own 256 is
        // 698, the base height that Floor uses for index 0.
        MoveCar(ElevatorTrip::kRestY + ElevatorTrip::kFloorHeight * static_cast<float>(climbed + 1), floorTime);
        co_await WaitForSeconds(floorTime);
        ++climbed;
        FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance();
        StoreController* store = tower ? tower->GetStoreController(i) : nullptr;
        if (!store || !(store->leftCash > BigNum(0.0f))) continue;
        // With a capacity of 100, 70 in the car and 50 in the store, room is 30, so take is 30 and
        // the share below becomes 1.
        const BigNum take = room < store->leftCash ? room : store->leftCash;
        const BigNum rate = record.loadingSpeed * ElevatorManagerModel::Instance().GetLoadingSpeedBoostEffect(0);
        const float stay = ElevatorTrip::Stay(take.GetNum(), rate.GetNum());
        const float share = ((inCar + take) / capacity).GetNum();
        co_await Stay(ElevatorTrip::FillHeight(share), stay, false);
        // Looked up again because the tower or the store may have gone during the stay.
        FloorStoreOpenMananger* towerNow = FloorStoreOpenMananger::Instance();
        StoreController* storeNow = towerNow ? towerNow->GetStoreController(i) : nullptr;
        // The car gains the cash once the store has given it up, so a refused take adds nothing.
        if (storeNow && storeNow->TakeCash(take)) {
            ChangeCash(take);
            ShowContent();
        }
    }
    // Goes down as many floors as were climbed: after 3 the targets are 756, 442 and 128, the rest
    // height.
    for (int d = climbed - 1; d >= 0; --d) {
        MoveCar(ElevatorTrip::kRestY + ElevatorTrip::kFloorHeight * static_cast<float>(d), floorTime);
        co_await WaitForSeconds(floorTime);
    }

    const BigNum load = BigNum::Parse(GetCash(), "elevator car");
    if (load > BigNum(0.0f)) {
        const BigNum rate = record.loadingSpeed * ElevatorManagerModel::Instance().GetLoadingSpeedBoostEffect(0);
        co_await Stay(ElevatorTrip::kEmptyFill, ElevatorTrip::Stay(load.GetNum(), rate.GetNum()), true);
        ElevatorController& shaftNow = co_await engine::Alive(elevatorController);
        // The car is emptied only if the pile took the cash; otherwise the content stays stored
        // and the next trip starts with it.
        if (shaftNow.PutCash(load)) {
            ChangeCash(BigNum(0.0f) - load);
            ShowContent();
        }
        if (!WarehouseController::IsWarehouseOpen()) WarehouseController::SetWarehousOpen();
    }
    co_await WaitForSeconds(pause);
}
