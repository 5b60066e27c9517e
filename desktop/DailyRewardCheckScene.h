#pragma once

// The card side's daily rewards on their own, over the sky, with the server time in: the login
// calendar opening today's gift box, the daily-win board adding a sticker, the reward box
// opening, and the two free gift buttons.
class DailyRewardCheckScene {
public:
    // Day 4 of the calendar, three days taken: the box drops in and opens on two boosters.
    static constexpr const char* kLoginName = "daily_login";
    // Three stickers on the card and a win today: the fourth sticker pops on.
    static constexpr const char* kWinName = "daily_win";
    // A full card claimed: the chest opens and the four rewards turn over one by one.
    static constexpr const char* kBoxName = "reward_box";
    // The free coins and the free bonus, both ready.
    static constexpr const char* kGiftsName = "free_gifts";
    static void Register();
};
