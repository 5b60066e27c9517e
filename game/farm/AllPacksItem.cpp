/*
 * Polls the shortest running offer once a second, shows or hides the button by it and writes the
 * time left. A tap opens the packs panel.
 */
#include "game/farm/AllPacksItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/farm/AllPacksModel.h"

void AllPacksItem::Start() {
    // The name must be registered before InvokeRepeating uses it. The direct call sets the button
    // at once, since the first repeat comes a second later.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void AllPacksItem::RefreshContent() {
    const int left = AllPacksModel::Instance().ShortestRunningLeft();
    ViewShow::Set(objButton, left >= 1);
    if (left < 1) return;
    if (engine::Text* t = textLeftTime.Get()) {
        t->SetText(Utility::GetWatchString(static_cast<float>(left)));
        // The last minutes of an offer read red.
        t->SetColor(left < kHurrySeconds ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    }
}

void AllPacksItem::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIAllPacks);
}
