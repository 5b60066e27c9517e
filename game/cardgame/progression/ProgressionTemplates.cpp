/*
 * Passes one Register call on to the lives, entry, level-end and rank templates in turn, keeping
 * no state of its own.
 */
#include "game/cardgame/progression/ProgressionTemplates.h"

#include "game/cardgame/progression/EntryTemplates.h"
#include "game/cardgame/progression/LevelEndTemplates.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/cardgame/progression/RankTemplates.h"

void ProgressionTemplates::Register() {
    LivesTemplates::Register();
    EntryTemplates::Register();
    LevelEndTemplates::Register();
    RankTemplates::Register();
}
