#pragma once
#include "game/app/MonoSingleton.h"
#include "game/shop/DeliveryButtons.h"
#include "game/shop/DeliveryModel.h"
#include "game/shop/DeliveryParts.h"

// A delivery's widget, redrawn every frame from the stored state: the terms come from the
// delivery class T (its static firstCoins, dailyCoins, dataPrefix and uiPanel).
template <class T>
class DeliveryWidget : public MonoSingleton<T>, public DeliveryParts {
public:
    static DeliveryTerms Terms() { return {T::dataPrefix, T::firstCoins, T::dailyCoins, T::uiPanel}; }
    static DeliveryModel Model() { return DeliveryModel(Terms()); }

    bool HasBought() const { return Model().HasBought(); }
    int GetCollectTimes() const { return Model().GetCollectTimes(); }
    double GetCollectPassedTime() const { return Model().GetCollectPassedTime(); }

    void RefreshContent() { Show(Model()); }
    void OnButtonCollectTaped() { DeliveryButtons::Collect(Model()); }
    void OnButtonDetailTaped() { DeliveryButtons::Detail(Model()); }
    // The purchase grant, called by the item-bought dispatch.
    static void NotifyUserBought() { Model().Buy(); }

protected:
    void Start() override { RefreshContent(); }
    void Update() override { RefreshContent(); }
};
