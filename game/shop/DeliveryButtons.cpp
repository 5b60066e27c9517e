/*
 * Tests the model before each button acts, so a tap that is not allowed makes no sound and changes
 * nothing.
 */
#include "game/shop/DeliveryButtons.h"

#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/shop/DeliveryModel.h"

void DeliveryButtons::Collect(const DeliveryModel& model) {
    if (!model.CanCollect()) return;
    UISound::ButtonTaped();
    model.Collect();
}

void DeliveryButtons::Detail(const DeliveryModel& model) {
    if (model.HasBought()) return;
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(model.terms().uiPanel);
}
