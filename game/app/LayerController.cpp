/*
 * Sets every canvas it finds once, at start, so a canvas added later keeps its own sorting.
 */
#include "game/app/LayerController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void LayerController::Start() {
    for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(sortingLayerName);
        canvas->SetSortingOrder(sortingOrder);
    }
}
