/*
 * Presents an amount that was paid beforehand, taken from two static fields. Entering fills the
 * widgets, sends coins flying if the amount is above zero, and schedules the close.
 */
#include "game/mall/management/UICollectSuccessful.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/management/CashFlyIn.h"
#include "game/mall/simulation/CashBigIcon.h"
#include "game/mall/simulation/CashIcon.h"

void UICollectSuccessful::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    if (cashToAdd > BigNum(0.0f)) {
        const engine::Vec2 from = startPos.Get() ? startPos.Get()->transform().TransformPoint({0, 0}) : engine::Vec2{};
        // The offset is centred on cash type 1: type 0 gets minus one spacing, type 1 none, type 2
        // plus one.
        CashFlyIn::Start(from, CashBigIcon::GetCashSprite(cashType),
                         static_cast<float>(cashType - 1) * CashFlyIn::kCashTypeSpacing);
    }
    RegisterMethod("CloseNow", [this] { CloseNow(); });
    // Drops a close still pending from an earlier opening, which would cut this one short.
    CancelInvoke("CloseNow");
    Invoke("CloseNow", kCloseSeconds);
}

void UICollectSuccessful::RefreshContent() {
    if (engine::GameObject* big = imageBigContent.Get()) big->SetActive(cashType == 0);
    if (engine::Image* icon = imageCash.Get()) icon->SetSprite(CashIcon::GetCashSprite(cashType));
    if (engine::Text* text = textCash.Get())
        text->SetText(cashToAdd.GetStringForShow() + " " + MultiLanguage::GetLanguageStringById(kCollectedText));
}

void UICollectSuccessful::CloseNow() {
    OnCloseAnimationFinshied();
    engine::Log::Debug("UISuccessful CloseDDD");
}
