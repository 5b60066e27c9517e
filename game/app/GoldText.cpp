/*
 * Keeps a text at the current coin count: each change event only prompts Refresh, which reads the
 * total anew.
 */
#include "game/app/GoldText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/app/DataManager.h"

void GoldText::Awake() {
    DataManager::Instance().goldChangeAction.Add(this, [this] { Refresh(); });
    Refresh();
}

void GoldText::Refresh() {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(DataManager::Instance().GetCoinsCount()));
}
