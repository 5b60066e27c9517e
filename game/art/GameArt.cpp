/*
 * Collects the painters in one place and has each add its sprites to a registry, so that start-up
 * code needs a single call. A new painter needs both an include and a line in the second Register,
 * or its names never reach the registry from here.
 */
#include "game/art/GameArt.h"

#include "engine/render/SpriteRegistry.h"
#include "game/art/AdvertPainter.h"
#include "game/art/BackgroundPainter.h"
#include "game/art/BoardHudPainter.h"
#include "game/art/BoosterIconPainter.h"
#include "game/art/CardMarkPainter.h"
#include "game/art/CardPainter.h"
#include "game/art/ChestPainter.h"
#include "game/art/DailyRewardPainter.h"
#include "game/art/GardenPainter.h"
#include "game/art/IconPainter.h"
#include "game/art/JackpotPainter.h"
#include "game/art/LevelMapPainter.h"
#include "game/art/LivesPainter.h"
#include "game/art/MallPainter.h"
#include "game/art/MascotPainter.h"
#include "game/art/ObstaclePainter.h"
#include "game/art/PanelPainter.h"
#include "game/art/QuestPainter.h"
#include "game/art/RankPainter.h"
#include "game/art/ShellIconPainter.h"
#include "game/art/ShopPainter.h"
#include "game/art/StationPainter.h"
#include "game/art/StoryPainter.h"
#include "game/art/ViewPainter.h"
#include "game/art/WheelPainter.h"

// The shared registry is fetched anew at each call and no note is kept of earlier calls, so
// repeating the call runs every painter's registration again.
void GameArt::Register() { Register(engine::SpriteRegistry::Get()); }

void GameArt::Register(engine::SpriteRegistry& registry) {
    PanelPainter::Register(registry);
    CardPainter::Register(registry);
    IconPainter::Register(registry);
    BackgroundPainter::Register(registry);
    BoardHudPainter::Register(registry);
    ObstaclePainter::Register(registry);
    CardMarkPainter::Register(registry);
    MallPainter::Register(registry);
    ViewPainter::Register(registry);
    StoryPainter::Register(registry);
    ShellIconPainter::Register(registry);
    StationPainter::Register(registry);
    MascotPainter::Register(registry);
    BoosterIconPainter::Register(registry);
    LevelMapPainter::Register(registry);
    LivesPainter::Register(registry);
    // This one also brings in the farm offer pictures, as GardenPainter calls FarmOfferPainter
    // itself. Adding that painter here too would register its names twice.
    GardenPainter::Register(registry);
    ChestPainter::Register(registry);
    DailyRewardPainter::Register(registry);
    JackpotPainter::Register(registry);
    RankPainter::Register(registry);
    QuestPainter::Register(registry);
    WheelPainter::Register(registry);
    ShopPainter::Register(registry);
    AdvertPainter::Register(registry);
}
