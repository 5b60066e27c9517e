/*
 * Writes a leaderboard entry into the widgets of one row. ShowOpponent and ShowPlayer both set all
 * five parts and differ in where the name comes from: the language table for opponents,
 * UserLevelModel for the player. A setter whose widget reference is empty does nothing.
 */
#include "game/liveops/RankItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/liveops/GamePlayer.h"

void RankItem::SetRank(int rank) {
    if (engine::Text* t = textRank.Get()) t->SetText(std::to_string(rank));
}

void RankItem::SetName(int nameId) { SetNameText(MultiLanguageSolitaire::GetLanguageStringById(nameId)); }

void RankItem::SetNameText(const std::string& name) {
    if (engine::Text* t = texName.Get()) t->SetText(name);
}

void RankItem::SetLevelCount(int cout) {
    if (engine::Text* t = textLevelPassed.Get()) t->SetText(std::to_string(cout));
}

void RankItem::SetFrame(const std::string& sprite) {
    if (engine::Image* i = imageFrame.Get()) i->SetSprite(sprite);
}

void RankItem::SetAvatar(const std::string& sprite) {
    if (engine::Image* i = imageAvatar.Get()) i->SetSprite(sprite);
}

const std::string& RankItem::Pick(const std::vector<std::string>& sprites, int index) {
    // Static because the function returns a reference, which must outlive the call; otherwise the
    // result points into `sprites` and is good only while that list is unchanged.
    static const std::string kNone;
    if (sprites.empty()) return kNone;
    const int n = static_cast<int>(sprites.size());
    // The second modulo lifts negative remainders: with 5 sprites, index 7 gives 2 and index -1
    // gives -1, then 4, the last sprite.
    return sprites[static_cast<size_t>(((index % n) + n) % n)];
}

void RankItem::ShowOpponent(int rank, int count, const GamePlayer& player, const std::vector<std::string>& frames,
                            const std::vector<std::string>& avatars) {
    SetRank(rank);
    SetLevelCount(count);
    SetName(player.nameIndex);
    SetFrame(Pick(frames, player.frameIndex));
    SetAvatar(Pick(avatars, player.iconIndex));
}

void RankItem::ShowPlayer(int rank, int count, int frame, int avatar, const std::vector<std::string>& frames,
                          const std::vector<std::string>& avatars) {
    SetRank(rank);
    SetLevelCount(count);
    SetNameText(UserLevelModel::Instance().Name());
    SetFrame(Pick(frames, frame));
    SetAvatar(Pick(avatars, avatar));
}

void RankItem::Cover(RankItem& row) {
    gameObject()->SetActive(true);
    gameObject()->SetParent(row.gameObject());
    // Must follow SetParent, since the local position is measured from the new parent; zero puts
    // the two rows exactly on top of each other.
    transform().SetLocalPosition({0, 0, 0});
}

RankItem* RankItem::At(const std::vector<engine::Ref<RankItem>>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)].Get() : nullptr;
}
