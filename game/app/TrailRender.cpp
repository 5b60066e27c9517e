/*
 * Gives the trail's canvas its own sorting layer, if a canvas is set.
 */
#include "game/app/TrailRender.h"

#include "engine/ui/Canvas.h"

void TrailRender::Start() {
    engine::Canvas* trail = m_TrailRenderer.Get();
    if (!trail) return;
    trail->SetOverrideSorting(true);
    trail->SetSortingLayerName(kLayer);
    trail->SetSortingOrder(0);
}
