/*
 * Handles a tap on the sickle button: it records the tap, then either opens the out-of-tools panel
 * or takes one sickle from the store and puts a sickle object into the field.
 */
#include "game/farm/SickleItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/UIOutOfTools.h"

using namespace engine;

void SickleItem::OnButtonTaped() {
    UISound::ButtonTaped();
    SystemPorting::SendProgress(kProgressStep);
    StampNow();
    SickleItemModel& sickles = SickleItemModel::Instance();
    if (sickles.Count() < 1) {
        // Set before the panel opens, so that the choice of tool is already in place when the
        // panel starts.
        UIOutOfTools::farmTools = FarmTools::Sickle;
        UIManager::Instance().OpenPanel(UIPanelType::UIOutOfTools);
    } else {
        sickles.SetCount(sickles.Count() - 1);
        SendSickle();
    }
    RefreshContent();
    RefreshArrowGuide();
}

void SickleItem::SendSickle() {
    GameObject* sickle = Resources::Instantiate(kSickleTemplate, gameObject());
    if (!sickle) return;
    sickle->SetName(kSickleTemplate);
    sickle->transform().SetLocalScale(1);
    sickle->transform().SetLocalPosition({0, 0, 0});
    // The field is the parent of the first path object; with an empty path or a reference that has
    // gone, the sickle stays under the button.
    GameObject* first = harvetPath.empty() ? nullptr : harvetPath.front().Get();
    Transform* field = first ? first->transform().parent() : nullptr;
    if (field) sickle->SetParent(field->gameObject(), true);
}
