#pragma once

namespace engine {
class SpriteRegistry;
}

// The game's look, registered into the engine's sprite registry by name:
//   panel, panel_plain, panel_inset          rounded panels (with/without title bar)
//   button_primary|green, button_secondary|blue, button_warning|red, button_disabled|grey
//   bar_back, bar_fill, bar_fill_gold        progress bars
//   card_<suit>_<rank>                       suit h d s c, rank 1..13 (1 ace, 11 jack,
//                                            12 queen, 13 king): "card_h_12"
//   card_joker, card_back
//   card_blank, card_turnover, card_select, card_glow, card_shadow, card_slot (CardMarkPainter.h)
//   icon_coin, icon_gem, icon_gem_blue, icon_cash, icon_heart, icon_star, icon_star_off,
//   icon_lock, icon_gear, icon_clock, icon_close, icon_plus, icon_check
//   bg_sky, bg_felt                          full-screen backgrounds
//   obstacle_*, guide_hand                   what obstacles lay over a card (ObstaclePainter.h)
//   bg_home, home_map, bottom_bar, icon_map, icon_shop, curtain, logo, ribbon, finish_glow
//                                            start-up screens and play views (ViewPainter)
//   story_farm, story_meteor, story_help     the first-run story (StoryPainter)
//   rank_avatar_*, rank_frame_*, rank_medal_* the leaderboards' players (RankPainter)
//   icon_quest                               the quests' clipboard (QuestPainter)
// Every screen's new art is added here, so one look holds everywhere.
class GameArt {
public:
    // Into the shared registry; again after the registry was reset.
    static void Register();
    static void Register(engine::SpriteRegistry& registry);
};
