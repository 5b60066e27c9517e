/*
 * Runs a store's disco boost: collected gifts fill a gauge, a free or paid start sets off showers
 * of cash, and each piece pays the store's output when it lands. Update drains and draws the
 * gauge, while RefreshContent derives the visible parts from its state and so has to follow a
 * change of state. The effects are coroutines and tweens that outlast the call that starts them,
 * so the tween callbacks hold references and check them before use. Build creates the component
 * and connects it to its store and its parts.
 */
#include "game/mall/simulation/DiscoBoost.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/mall/simulation/CashIcon.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/StoreController.h"

using engine::GameObject;
using engine::Ref;

namespace {

void Play(const char* clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

engine::Vec3 At(const GameObject& o) { return o.transform().localPosition(); }

} // namespace

void DiscoBoost::Start() {
    gauge.SetValue(DiscoGauge::kEmpty);
    RefreshContent();
}

void DiscoBoost::Update() {
    // The parts are switched only when Drain reports true; the fill amount below is redrawn on
    // every frame.
    if (gauge.isDiscoing() && gauge.Drain(engine::Time::deltaTime())) RefreshContent();
    if (engine::Image* fill = slider.Get()) fill->SetFillAmount(gauge.value());
}

// Derives everything from the gauge and keeps no state of its own, so it can be called again at
// any time.
void DiscoBoost::RefreshContent() {
    const bool discoing = gauge.isDiscoing();
    SetShown(objDisco, discoing);
    SetShown(objMask, discoing);
    SetShown(objButtonBoost, !discoing);
    if (engine::Image* handle = sliderHandle.Get()) {
        handle->gameObject()->SetActive(!discoing);
        handle->SetSprite("disco_handle_" + std::to_string(gauge.HandleSprite()));
    }
    gauge.SetValue(gauge.value());
    SetShown(objBoostFree, gauge.IsFree());
    SetShown(objBoostCoins, !gauge.IsFree());
    if (engine::Image* fill = slider.Get()) fill->SetFillAmount(gauge.value());
}

void DiscoBoost::OnButtonBoostTaped() {
    Play("button_taped");
    // Tested before any payment, so a tap during a running disco costs no coins.
    if (gauge.isDiscoing()) return;
    if (gauge.IsFree()) {
        if (FloorStoreOpenMananger::openLayerCount >= kAdvertFloors)
            SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_TAP_AD);
        StartDisco();
    } else if (DataManager::Instance().ChangeCoinsCount(-DiscoGauge::kPrice)) {
        StartDisco();
    }
    RefreshContent();
}

void DiscoBoost::StartDisco() {
    // The gauge has the final say: if it refuses, no cash shower begins.
    if (!gauge.Start()) return;
    // Fill ties its gauge tween to this same object, so this ends a gift's fill that is still
    // running when the disco begins.
    if (engine::Image* fill = slider.Get()) engine::Tweens::Kill(fill->gameObject()->ref());
    StartCoroutine(ShowCashAnimation(kPieces));
}

void DiscoBoost::AddExpToBoost() {
    // Hearts need time to arrive, so a disco may have started since the gift was collected; that
    // gift then adds nothing.
    if (gauge.isDiscoing()) return;
    StartCoroutine(Fill());
}

engine::Coroutine DiscoBoost::Fill() {
    engine::Image* handle = sliderHandle.Get();
    engine::Image* fill = slider.Get();
    if (!handle || !fill) co_return;
    GameObject* sparkle = engine::UiBuilder::Sprite("icon_heart", handle->gameObject()->parent(), At(*handle->gameObject()).xy(),
                                                    {48, 48}, "ParticleHeart")->gameObject();
    engine::Tweens::DOScale(sparkle->transform(), 1.6f, 1.0f);
    engine::Ref<DiscoBoost> self(this);
    // Only the gauge value is animated here; Update draws it. The isDiscoing test keeps a late
    // step from overwriting a gauge that a disco is already draining.
    engine::Tweens::Float(fill->gameObject()->ref(), gauge.value(), gauge.GiftTarget(), 1.0f, [self](float v) {
        if (DiscoBoost* d = self.Get(); d && !d->gauge.isDiscoing()) d->gauge.SetValue(v);
    });
    // As long as the tween above, so the refresh sees the filled gauge and can switch the button
    // between its price and "Free".
    co_await engine::WaitForSeconds(1.0f);
    GameObject::Destroy(sparkle, 0.1f);
    RefreshContent();
}

engine::Coroutine DiscoBoost::ShowHeartAnimation(int heartCount, Ref<GameObject> startPos) {
    engine::Image* handle = sliderHandle.Get();
    GameObject* start = startPos.Get();
    // A gift without a parent gives no place to create the hearts. Leaving here also skips
    // AddExpToBoost, so the gauge gains nothing.
    if (!handle || !start || !start->parent()) co_return;
    GameObject* gaugeParent = handle->gameObject()->parent();
    std::vector<Ref<GameObject>> hearts;
    for (int i = 0; i < heartCount; ++i) {
        GameObject* heart = engine::UiBuilder::Sprite("icon_heart", start->parent(), At(*start).xy(), {48, 48}, "Heart")->gameObject();
        heart->transform().SetLocalScale(0.0f);
        // The heart is created in the gift's space and then moved under the gauge's parent. Its
        // position must be read after this, so that start, spread and handle all use the same
        // local coordinates.
        heart->SetParent(gaugeParent, true);
        const engine::Vec3 from = At(*heart);
        const engine::Vec3 spread{from.x + static_cast<float>(engine::Random::Range(-100, 100)),
                                  from.y + static_cast<float>(engine::Random::Range(-100, 100)), from.z};
        engine::Sequence::Create()
            .Append(engine::Tweens::DOLocalMove(heart->transform(), spread, 0.66f))
            .Join(engine::Tweens::DOScale(heart->transform(), 1.3f, 0.66f))
            .Append(engine::Tweens::DOLocalMove(heart->transform(), At(*handle->gameObject()), 1.36f))
            .AppendCallback([] { Play("heart_to_target"); })
            .SetTarget(heart);
        hearts.push_back(heart->ref());
    }
    // The flight takes 0.66 + 1.36 = 2.02 seconds; the other half second leaves the hearts on the
    // handle before they are removed.
    co_await engine::WaitForSeconds(2.52f);
    for (const Ref<GameObject>& heart : hearts)
        if (GameObject* h = heart.Get()) GameObject::Destroy(h);
    // Called once for the whole group, so the number of hearts does not change what a gift is
    // worth.
    AddExpToBoost();
    RefreshContent();
}

// Each shower scatters pieces in the store, sends them to the cash counter and clears them before
// the next begins, about 2.36 seconds later (1.31 + 1.05). The payment is made in LandPiece, not
// here.
engine::Coroutine DiscoBoost::ShowCashAnimation(int count) {
    for (int shower = 0; shower < kShowers; ++shower) {
        GameObject* parent = transformCashParent.Get();
        // Resolved again for each shower, since the store's object may be destroyed during the
        // waits.
        if (!parent) co_return;
        std::vector<Ref<GameObject>> pieces;
        const std::string sprite = CashIcon::GetCashSprite(DataManager::Instance().GetCurrentCashType());
        for (int k = 0; k < count; ++k) {
            const auto x = static_cast<float>(engine::Random::Range(-250, 250));
            const auto y = static_cast<float>(engine::Random::Range(-150, -20));
            GameObject* piece = engine::UiBuilder::Sprite(sprite, parent, {x, y}, {64, 64}, "Cash")->gameObject();
            piece->transform().SetLocalScale(0.39f * 2.0f);
            const engine::Vec3 end{x + static_cast<float>(engine::Random::Range(-100, 100)),
                                   y + static_cast<float>(engine::Random::Range(0, 100)), 0};
            engine::Tweens::DOLocalJump(piece->transform(), end, 100, 2, 1.3f).SetEase(engine::Ease::Linear);
            pieces.push_back(piece->ref());
        }
        // Slightly longer than the 1.3-second jump, so the pieces have come to rest before they
        // are moved to another parent.
        co_await engine::WaitForSeconds(1.31f);
        GameUIController* screen = GameUIController::currentInstance();
        GameObject* landing = screen ? screen->cashPos.Get() : nullptr;
        for (int k = 0; k < static_cast<int>(pieces.size()); ++k) {
            GameObject* piece = pieces[static_cast<size_t>(k)].Get();
            // Without a counter to fly to, a piece gets no tween, so it pays nothing and is just
            // removed below.
            if (!piece || !landing) continue;
            piece->SetParent(landing->parent(), true);
            engine::Ref<DiscoBoost> self(this);
            Ref<GameObject> pieceRef = piece->ref();
            // Later pieces fly longer and so land one after another: piece 0 takes 0.8 seconds,
            // piece 4 takes 0.8 + 4 x 0.05 = 1.0.
            engine::Tweens::DOLocalMove(piece->transform(), At(*landing), 0.8f + 0.05f * static_cast<float>(k))
                .OnComplete([self, pieceRef] {
                    DiscoBoost* disco = self.Get();
                    GameObject* p = pieceRef.Get();
                    if (disco && p) disco->LandPiece(*p);
                });
        }
        // Payment depends on landing, so this wait, the flight times above and the number of
        // pieces have to be changed together.
        co_await engine::WaitForSeconds(1.05f);
        // Pieces that landed were only hidden, so they are destroyed here with the rest.
        for (const Ref<GameObject>& piece : pieces)
            if (GameObject* p = piece.Get()) GameObject::Destroy(p);
        RefreshContent();
    }
}

// Each piece pays the store's output per second at the moment it lands, once.
void DiscoBoost::LandPiece(GameObject& piece) {
    Play("gold_coin_collect");
    // Hidden rather than destroyed, because ShowCashAnimation still holds the piece and removes
    // the whole shower together.
    piece.SetActive(false);
    GameUIController* screen = GameUIController::currentInstance();
    if (GameObject* landing = screen ? screen->cashPos.Get() : nullptr) {
        GameObject* flash = engine::UiBuilder::Sprite("icon_star", landing->parent(), At(*landing).xy(), {80, 80}, "Flash")->gameObject();
        GameObject::Destroy(flash, 0.5f);
    }
    const StoreController* store = storeController.Get();
    // The sound and the flash need no store, but without one there is no output to pay.
    if (!store) return;
    DataManager::Instance().ChangeCash(DataManager::Instance().GetCurrentCashType(), store->lastOutPut);
}

// Returns null for a null store, a store without a boost node, or a node without this component,
// so callers have to test the result.
DiscoBoost* DiscoBoost::Of(const StoreController* store) {
    GameObject* node = store ? store->goDiscoBoost.Get() : nullptr;
    return node ? node->GetComponent<DiscoBoost>() : nullptr;
}

// The gauge does not rise at once: the hearts fly first, and the fill starts about 2.52 seconds
// later.
void DiscoBoost::GiftCollected(Ref<GameObject> from) { StartCoroutine(ShowHeartAnimation(kHearts, std::move(from))); }

// Spreads the parts over two parents: the party and its tint go under the store, the gauge and the
// button under node. The references set here are what the other methods use to find them.
DiscoBoost* DiscoBoost::Build(GameObject* node, StoreController& store) {
    using Ui = engine::UiBuilder;
    auto* disco = node->AddComponent<DiscoBoost>();
    disco->storeController = Ref<StoreController>(&store);
    disco->transformCashParent = store.gameObject()->ref();

    GameObject* party = Ui::Box("Disco", store.gameObject(), {0, 60}, {560, 240});
    Ui::Sprite("icon_disco", party, {0, 60}, {120, 120}, "Ball")->SetRaycastTarget(false);
    for (int i = 0; i < 3; ++i) {
        engine::Image* light = Ui::Sprite("icon_star", party, {-180.0f + 180.0f * static_cast<float>(i), -20}, {70, 70}, "Light");
        light->SetRaycastTarget(false);
        // The lights pulse without end at 0.35, 0.45 and 0.55 seconds, so they drift out of step
        // with each other.
        engine::Tweens::DOScale(light->transform(), 0.6f, 0.35f + 0.1f * static_cast<float>(i)).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Starts hidden, like the mask below; RefreshContent shows both while a disco runs.
    party->SetActive(false);
    disco->objDisco = party->ref();
    engine::Image* mask = Ui::Sliced("panel_inset", store.gameObject(), {0, 60}, {600, 250}, "DiscoMask");
    mask->SetColor(engine::Color{0.55f, 0.2f, 0.8f, 0.35f});
    // The tint covers the store, so it must let taps through to what lies beneath it.
    mask->SetRaycastTarget(false);
    mask->gameObject()->SetActive(false);
    disco->objMask = mask->gameObject()->ref();

    const engine::Vec2 bar{150, 26};
    Ui::Sliced("bar_back", node, {0, 0}, bar, "Back");
    engine::Image* fill = Ui::Sliced("bar_fill_gold", node, {0, 0}, bar, "Fill");
    // Update sets a fill amount on this image, so it is switched from sliced drawing to a
    // horizontal fill.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    disco->slider = Ref<engine::Image>(fill);
    engine::Image* handle = Ui::Sprite("disco_handle_0", node, {-bar.x / 2 - 14, 0}, {44, 44}, "Handle");
    disco->sliderHandle = Ref<engine::Image>(handle);

    engine::Image* button = Ui::Sliced("button_primary", node, {bar.x / 2 + 56, 0}, {96, 56}, "ButtonBoost");
    Ref<DiscoBoost> owner(disco);
    // Captures a reference instead of the raw pointer, so a tap after the component is gone does
    // nothing.
    button->gameObject()->AddComponent<engine::Button>()->onClick.Add(button, [owner] {
        if (DiscoBoost* d = owner.Get()) d->OnButtonBoostTaped();
    });
    disco->objButtonBoost = button->gameObject()->ref();
    GameObject* coins = Ui::Box("Coins", button->gameObject(), {0, 0}, {96, 56});
    Ui::Sprite("icon_coin", coins, {-24, 0}, {34, 34}, "Icon")->SetRaycastTarget(false);
    engine::Text* price = Ui::Outlined(Ui::Label(coins, std::to_string(DiscoGauge::kPrice), {14, 0}, {50, 40},
                                                 engine::Text::kSmallSize, engine::PaletteRole::TextOnButton));
    price->SetRaycastTarget(false);
    disco->objBoostCoins = coins->ref();
    // Shares the button's centre with the coin price; RefreshContent shows one and hides the
    // other.
    engine::Text* free = Ui::Outlined(Ui::Label(button->gameObject(), "Free", {0, 0}, {90, 44}, engine::Text::kSmallSize,
                                                engine::PaletteRole::TextOnButton));
    // The label lies over the button and must not catch the tap meant for it.
    free->SetRaycastTarget(false);
    disco->objBoostFree = free->gameObject()->ref();
    return disco;
}
