#include "game/cardgame/board/CardPool.h"

#include "game/app/ObjectPoolManager.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardTemplate.h"

ObjectPool* CardPool::Ensure() {
    CardTemplate::Register();
    ObjectPoolManager::Create();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (ObjectPool* pool = pools->FindPool(kPoolName)) return pool;
    return pools->CreateObjectPool<CardPool>(kPoolName, CardController::kTemplate);
}
