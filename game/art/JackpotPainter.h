#pragma once

namespace engine {
class SpriteRegistry;
}

// The pinball jackpot board:
//   jackpot_board   the playing field's backdrop (sliced)
//   jackpot_wall    a brass rail: walls, the roof and bin dividers (sliced along its length)
//   jackpot_peg_on, jackpot_peg_off   a peg lit by the ball, and unlit
//   jackpot_ball, jackpot_bar, jackpot_triangle   the ball and the two turning obstacles; the
//                   triangle's centroid is the sprite's centre, so it turns about it
//   jackpot_slot_<prize>   a bin's plate by prize value 1 to 7; jackpot_slot_jackpot the sliding slot
//   jackpot_avatar_<n>     a previous winner's face, n from 0
class JackpotPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
};
