/*
 * Puts the play rules on the one board object, where BoardHints, BoardObstacles and BoardSelection
 * look up SolitaireMatch and one another with GetComponent and use the result without a null
 * check.
 */
#include "game/cardgame/board/BoardRules.h"

#include "engine/core/GameObject.h"
#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardMotion.h"
#include "game/cardgame/board/BoardObstacles.h"
#include "game/cardgame/board/BoardSelection.h"
#include "game/cardgame/board/LevelEnd.h"

void BoardRules::AddTo(engine::GameObject* boardObject) {
    boardObject->AddComponent<BoardMotion>();
    boardObject->AddComponent<BoardObstacles>();
    boardObject->AddComponent<BoardHints>();
    boardObject->AddComponent<LevelEnd>();
    boardObject->AddComponent<BoardSelection>();
}
