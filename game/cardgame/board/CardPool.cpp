/*
 * Looks the card pool up by name and builds it only when absent; the template is registered first
 * because the new pool is given its name to create cards from.
 */
#include "game/cardgame/board/CardPool.h"

#include "engine/core/Resources.h"
#include "game/app/ObjectPoolManager.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardTemplate.h"

ObjectPool* CardPool::Ensure() {
    if (!engine::Resources::Has(CardController::kTemplate)) CardTemplate::Register();
    ObjectPoolManager::Create();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (ObjectPool* pool = pools->FindPool(kPoolName)) return pool;
    return pools->CreateObjectPool<CardPool>(kPoolName, CardController::kTemplate);
}
