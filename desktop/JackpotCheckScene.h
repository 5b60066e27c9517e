#pragma once

// The pinball jackpot on its own over a plain backdrop: "jackpot" opens the board and drops a
// ball at once, so that a run of some 100 frames catches it falling through the pegs.
class JackpotCheckScene {
public:
    static constexpr const char* kName = "jackpot";
    static void Register();
};
