#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine
struct GamePlayer;

// One row of a leaderboard: place, picture in its frame, name and count.
class RankItem : public engine::Component {
public:
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Text> texName;
    engine::Ref<engine::Text> textLevelPassed;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> imageAvatar;

    void SetRank(int rank);
    // A card-side text id: the made-up players' first names.
    void SetName(int nameId);
    void SetNameText(const std::string& name);
    void SetLevelCount(int cout);
    void SetFrame(const std::string& sprite);
    void SetAvatar(const std::string& sprite);

    // Everything of one opponent on this row.
    void ShowOpponent(int rank, int count, const GamePlayer& player, const std::vector<std::string>& frames,
                      const std::vector<std::string>& avatars);
    // The player, with the stored name; `frame` and `avatar` wrap into the pictures there are,
    // so no stored choice can point past them.
    void ShowPlayer(int rank, int count, int frame, int avatar, const std::vector<std::string>& frames,
                    const std::vector<std::string>& avatars);
    // Lays this row over `row`, covering it.
    void Cover(RankItem& row);

    static const std::string& Pick(const std::vector<std::string>& sprites, int index);
    // Row `index` of a list, or none past its ends.
    static RankItem* At(const std::vector<engine::Ref<RankItem>>& rows, int index);
};
