/*
 * Draws one floor of the tower from the stored state and turns its button taps into payments and
 * openings. RefreshContent reads that state anew each time, and on the next floor to open a
 * coroutine repeats it every second. A paid opening goes through BeginOpen, which records it at
 * once, and then OpenFloor, which ends the animation and calls FollowUps. In between, doNotRefresh
 * holds back redraws and further opening taps.
 */
#include "game/mall/simulation/Floor.h"

#include <optional>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/Utility.h"
#include "game/app/VideoResquet.h"
#include "game/farm/FarmGuide.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/FloorOpening.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/mall/simulation/StationSound.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/WarehouseController.h"
#include "game/shop/ShopHud.h"

using engine::Coroutine;
using engine::GameObject;
using engine::WaitForSeconds;

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

void SetActive(const engine::Ref<GameObject>& go, bool on) {
    // Objects already in the wanted state are left alone, which matters because the refresh
    // repeats every second.
    if (GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (T* t = c.Get(); t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}

// The income per second before multipliers, as the mall screen last computed it.
BigNum Income() { return IdleCash::idleCash; }

} // namespace

void Floor::SetIndex(int value) {
    index = value;
    // Index 2, the third floor, lands at 698 + 2 x 314 = 1326.
    transform().SetLocalPosition({0, kBaseHeight + kFloorHeight * static_cast<float>(index), 0});
}

void Floor::Start() { RefreshContent(); }

void Floor::ShowBlocks(bool on) {
    for (auto& b : blocksArray) SetActive(b, on);
}

BigNum Floor::GetBarrierRemoveBigNum(int b) const { return FloorOpening::BarrierRemovePrice(b); }

std::string Floor::GetUnblockCoins(int b) const { return std::to_string(FloorOpening::SkipCoins(b)); }

void Floor::RefreshContent() {
    // While the floor opens, its store already counts as open, so a refresh now would hide the
    // boards in the middle of their animation.
    if (doNotRefresh) return;
    ShowBlocks(!DataMangagerStore::Instance().IsStoreOpen(index));
    RefreshOpenButtons();
    RefreshBarrier();
}

// The price and its colours are set on any floor, but the buttons show on the next one alone. The
// index must be one that openCashes has an entry for.
void Floor::RefreshOpenButtons() {
    const BigNum price = FloorOpening::FloorPrice(index);
    const bool affordable = DataManager::Instance().GetCurrentCash() >= price;
    SetText(textCashPrice, std::string(DataManager::openCashes[static_cast<size_t>(index)]));
    if (engine::Button* cash = buttonByCash.Get()) cash->SetInteractable(affordable);
    if (engine::Text* t = textCashPrice.Get()) t->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
    const engine::Color outline = affordable ? engine::Color{0, 0.353f, 0, 1} : engine::Color{0.3f, 0.3f, 0.3f, 1};
    for (const auto& text : {textCashPrice, textCashLabel})
        if (engine::Text* t = text.Get()) t->SetOutline(outline, 2);

    // Indexes count from 0, so with 3 floors open the floor with index 3 is the next one.
    const bool next = index == FloorStoreOpenMananger::openLayerCount && !DataMangagerStore::Instance().IsStoreOpen(index);
    if (!next) {
        SetActive(buttonByCash, false);
        SetActive(buttonByCoin, false);
        StopCoroutine(m_repeat);
        m_repeat = 0;
        return;
    }
    SetActive(buttonByCash, true);
    const std::optional<int> coins = FloorOpening::CoinPrice(index, Income());
    SetText(textOpenByCoins, coins ? std::to_string(*coins) : "");
    // Without a coin price there is no coin offer, and the button stays hidden.
    SetActive(buttonByCoin, coins.has_value());
    // The earlier loop is stopped before a new one starts, or repeated refreshes would pile up
    // loops.
    StopCoroutine(m_repeat);
    m_repeat = StartCoroutine(RepeatRefresh());
}

// Keeps the affordable state, the coin price and a barrier countdown on the next floor up to date
// while cash, income and time change.
Coroutine Floor::RepeatRefresh() {
    while (true) {
        co_await WaitForSeconds(1.0f);
        RefreshContent();
    }
}

// Status 1 shows the removal price and status 2 the countdown; any other status hides both. A
// negative barrier number means that the floor has none.
void Floor::RefreshBarrier() {
    const int b = FloorOpening::BarrierOf(index);
    if (b < 0) {
        SetActive(removeBarriers, false);
        SetActive(unblockByVideos, false);
        return;
    }
    DataManager& data = DataManager::Instance();
    const int status = data.GetBarrierStatus(b);
    const BigNum price = GetBarrierRemoveBigNum(b);
    SetActive(removeBarriers, status == 1);
    SetActive(unblockByVideos, status == 2);
    if (status == 1) {
        const bool affordable = data.GetCurrentCash() >= price;
        // Two lookalike buttons share the place, one for when the price can be paid and one for
        // when it cannot.
        SetActive(buttonRemoves, affordable);
        SetActive(buttonCanNotRemoves, !affordable);
    } else if (status == 2) {
        SetText(textUnBlockCoins, GetUnblockCoins(b));
        const float left = data.GetUnblockLeftTime(b);
        if (left > 0) {
            const float total = data.GetUnblockTotalTime(b);
            // The bar fills as time runs out: 25 left of 100 gives 0.75. A total of 0 counts as
            // full, which avoids the division.
            if (engine::Slider* bar = countDownSliders.Get()) bar->SetValueWithoutNotify(total > 0 ? 1 - left / total : 1);
            SetText(textLeftTime, Utility::GetTimeSting(left));
        } else {
            // The wait is over. The panels set above stay as they are until the next refresh reads
            // the status again.
            FloorOpening::SettleBarrier(b);
        }
    }
    SetText(textCashs, price.GetStringForShow());
    SetText(textGrayCashs, price.GetStringForShow());
    SetText(textTimes, FloorOpening::barrierWaitTimeString[static_cast<size_t>(b)]);
    SetText(textGrayTimes, FloorOpening::barrierWaitTimeString[static_cast<size_t>(b)]);
}

void Floor::OnButtonOpenByCashTaped() {
    if (doNotRefresh || !FloorOpening::CanOpen(index, FloorStoreOpenMananger::openLayerCount)) return;
    // The payment comes after the checks, and a refused one leaves the floor unchanged.
    if (!DataManager::Instance().SpendCurrentCash(FloorOpening::FloorPrice(index))) return;
    StationSound::Play("button_taped");
    BeginOpen();
    if (!FarmGuide::FinishFirstOpen()) FarmGuide::SetFinishFirstOpen();
}

void Floor::OnButtonOpenByCoinTaped() {
    if (doNotRefresh || !FloorOpening::CanOpen(index, FloorStoreOpenMananger::openLayerCount)) return;
    const std::optional<int> coins = FloorOpening::CoinPrice(index, Income());
    if (!coins) return;
    // The price shown is what is charged; a label that fell behind the income is refreshed.
    if (textOpenByCoins && textOpenByCoins->text() != std::to_string(*coins)) {
        RefreshContent();
        return;
    }
    // Nothing between the payment and BeginOpen can turn the opening down, so coins are not taken
    // without it.
    if (!DataManager::Instance().ChangeCoinsCount(-*coins)) return;
    BeginOpen();
}

// Both payment paths end here. The opening is recorded before the store and the floor above are
// told, because that floor compares its index with openLayerCount to decide whether to show its
// buttons.
void Floor::BeginOpen() {
    SetActive(buttonByCash, false);
    SetActive(buttonByCoin, false);
    StopCoroutine(m_repeat);
    m_repeat = 0;
    FloorStoreOpenMananger::openLayerCount = FloorOpening::RecordOpen(index);
    FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance();
    if (tower) {
        if (StoreController* store = tower->GetStoreController(index)) store->OpenStore();
    }
    StationSound::Play("store_open");
    // The top floor has none above it to refresh.
    if (tower && index < FloorStoreOpenMananger::floorCount - 1) {
        if (Floor* above = tower->GetFloor(index + 1)) above->RefreshContent();
    }
    // Held until OpenFloor clears it. The boards shrink for 0.5 seconds, the same time that
    // OpenFloor waits.
    doNotRefresh = true;
    for (auto& b : blocksArray)
        if (GameObject* block = b.Get()) engine::Tweens::DOScaleY(block->transform(), 0.0f, 0.5f);
    StartCoroutine(OpenFloor());
}

// The floor is already recorded open when this starts, so a second tap finds it open.
Coroutine Floor::OpenFloor() {
    co_await WaitForSeconds(0.5f);
    // Must be cleared before the RefreshContent below, which would otherwise return at once.
    doNotRefresh = false;
    ShowBlocks(false);
    // The boards are hidden by now, so their height can be restored unseen, ready to be shown
    // again.
    for (auto& b : blocksArray)
        if (GameObject* block = b.Get()) block->transform().SetLocalScale(1.0f);
    RefreshContent();
    FollowUps();
    co_await engine::NextFrame();
}

// Progress tied to particular floors, run after the opening animation. The cases are indexes, so
// case 9 is the tenth floor. Floors without a case still reach the ShopHud call at the end.
void Floor::FollowUps() {
    DataManager& data = DataManager::Instance();
    switch (index) {
    case 0:
        data.SetGuideFinish(GUIDE_TYPE::open_first_store);
        SystemPorting::SendProgress(2);
        break;
    case 1:
        GameUIController::SetStoreShow();
        WarehouseController::SetBoosterSlotShow();
        data.SetGuideReady(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE, true);
        if (GameUIController* screen = GameUIController::currentInstance()) screen->RefreshUpdateStepsButton();
        SystemPorting::SendProgress(12);
        break;
    case 2:
        GameUIController::SetAdBoostShow();
        data.SetGuideReady(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST, true);
        break;
    case 3:
    case 11:
    case 15:
        UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
        GameUIController::SetIconAdShow();
        break;
    case 4: GameUIController::SetMapShow(); break;
    case 7: UIManager::Instance().OpenPanel(UIPanelType::UIRateUs); break;
    // Adding the chest raises the chest hint's refresh itself.
    case 9: ChestModel::Instance().AddChests(ChestType::Tutorial, 1); break;
    default: break;
    }
    ShopHud::OnFloorOpened(index);
}

void Floor::OnButtonRemoveBarrierTaped() {
    const int b = FloorOpening::BarrierOf(index);
    // The sound and the redraw follow an accepted payment only; the refresh then shows the
    // barrier's new status.
    if (!FloorOpening::PayBarrier(b)) return;
    StationSound::Play("barrier_timeup");
    RefreshContent();
}

void Floor::OnButtonUnblockByCoinTaped() {
    const int b = FloorOpening::BarrierOf(index);
    if (!FloorOpening::SkipBarrier(b)) return;
    StationSound::Play("unblock");
    RefreshContent();
}

void Floor::OnButtonVideoTaped() {
    const int b = FloorOpening::BarrierOf(index);
    // A video counts only during a countdown, so a tap that comes after the status has changed
    // does nothing.
    if (b < 0 || DataManager::Instance().GetBarrierStatus(b) != 2) return;
    StationSound::Play("button_taped");
    // The request is the first unblock value plus the barrier number, so the enum needs
    // consecutive entries, one per barrier, in barrier order.
    SystemPorting::OpenVideoAd(static_cast<VideoResquet>(static_cast<int>(VideoResquet::subtract_unblock_time) + b));
    RefreshContent();
}
