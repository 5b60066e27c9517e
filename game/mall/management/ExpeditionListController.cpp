/*
 * Fills a fixed set of views with the studio's offers, asking the model to draw new ones only when
 * it holds none, so reopening the list does not change them.
 */
#include "game/mall/management/ExpeditionListController.h"

#include "engine/core/GameObject.h"
#include "game/mall/management/ExpeditionItemController.h"
#include "game/mall/management/ExpeditionModel.h"

void ExpeditionListController::Show() {
    gameObject()->SetActive(true);
    ExpeditionModel& model = ExpeditionModel::Instance();
    if (!model.currentList) model.GenerateExpeditionItemList();
    const auto& offers = *model.currentList;
    for (size_t i = 0; i < items.size(); ++i) {
        ExpeditionItemController* view = items[i].Get();
        if (!view) continue;
        // Views beyond the number of offers are hidden.
        view->gameObject()->SetActive(i < offers.size());
        if (i < offers.size()) view->SetExpeditionItem(offers[i]);
    }
}

void ExpeditionListController::Hide() { gameObject()->SetActive(false); }
