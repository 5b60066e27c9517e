/*
 * Holds the table of request, cache and layout settings for the four advert lists and hands out
 * rows from it. Defaults builds the built-in rows, Rules keeps the one live copy, and SetQuery
 * changes a row's query until Reset puts the built-in rows back.
 */
#include "game/shop/AdListRule.h"

#include <array>

#include "game/app/SingletonRegistry.h"

namespace {

using Rule = AdListRule;

// Rows stand in the order of AdList's values, because Of and SetQuery index by them.
std::array<Rule, 4> Defaults() {
    return {{
        {AdList::MoreGames, "/ad/new_more/new_more.php", {{"lang", "en"}, {"id", "163"}}, "more_ad_string",
         Rule::Layout::ImageThenLink, true, 8, 0, {}, Rule::OwnGame::SkippedAtOnce, false, 1.1f, "", ".jpg",
         Rule::Encoding::Jpeg},
        {AdList::Side, "/left_ad/left_ad.php", {{"id", "155"}, {"lang", "en"}}, "left_ad_string",
         Rule::Layout::LinkThenImage, false, 0, 0, {}, Rule::OwnGame::SkippedAfterPause, true, 1.1f, "", "Pause.png",
         Rule::Encoding::Png},
        {AdList::Big, "/newgame/bigad.php", {{"id", "0"}, {"lang", "zh"}}, "big_ad_string", Rule::Layout::LinkThenImage,
         false, 0, 5, {"155", "147", "102", "150"}, Rule::OwnGame::SkippedAfterPauseCounted, true, 1.1f, "", "_h.png",
         Rule::Encoding::Png},
        {AdList::Icon, "/ad/get_games_from_cocos2d.php", {{"id", "0"}, {"lang", "zh"}}, "", Rule::Layout::Sorted,
         false, 0, 8, {"155", "147", "102"}, Rule::OwnGame::Kept, false, 0.2f, "ADIcon----", ".png",
         Rule::Encoding::Png},
    }};
}

std::array<Rule, 4>& Rules() {
    static std::array<Rule, 4> rules = Defaults();
    return rules;
}

const bool kRegistered = (SingletonRegistry::Add([] { AdListRule::Reset(); }), true);

} // namespace

// The reference points into the live table, so a later SetQuery or Reset changes what its holder
// reads.
const AdListRule& AdListRule::Of(AdList list) { return Rules()[static_cast<std::size_t>(list)]; }

void AdListRule::SetQuery(AdList list, engine::HttpQuery query) {
    Rules()[static_cast<std::size_t>(list)].query = std::move(query);
}

void AdListRule::Reset() { Rules() = Defaults(); }
