#include "desktop/TextTableScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/text/LanguageCodes.h"
#include "game/text/LanguageString1.h"
#include "game/text/MallTextTable.h"
#include "game/text/SolitaireTextTable.h"

using namespace engine;

namespace {

constexpr int kEnglish = 1;

// The rows that one block of the scene shows: the heading, then the texts.
struct Rows {
    const ITextTable& table;
    int headingRow;
    std::vector<int> rows;
};

// Short and long texts, a joined fragment, a manager name and a percent sign.
Rows MallRows() { return {MallTextTable::langStrings(), 1, {89, 85, 120, 192}}; }

// A question, a fragment a time follows, a player's name from the first table; a number
// written the language's way and a tutorial line from the second. Five lines a language
// leave room for the tall line boxes of the Arabic-script faces.
std::vector<Rows> CardRows() {
    return {{SolitaireTextTable::langStrings(), 3, {11, 49, 120}}, {LanguageString1::langStrings(), 1, {180}}};
}

void Build(const std::vector<Rows>& blocks, const std::vector<int>& languages) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", root, {0, 0}, {720, 1280});
    GameObject* panel = UiBuilder::Sliced("panel", root, {0, 0}, {680, 1220})->gameObject();
    size_t lines = 1;
    for (const Rows& block : blocks) lines += block.rows.size();
    const float blockHeight = 1120.f / static_cast<float>(languages.size());
    const float lineHeight = blockHeight / static_cast<float>(lines);
    float y = 560.f - lineHeight / 2;
    for (int language : languages) {
        const Rows& first = blocks.front();
        const std::string heading =
            std::string(LanguageCodes::Code(language)) + " · " + first.table.Cell(first.headingRow, language);
        UiBuilder::Outlined(UiBuilder::Label(panel, heading, {0, y}, {640, lineHeight}, Text::kBodySize,
                                             PaletteRole::TextOnButton));
        y -= lineHeight;
        for (const Rows& block : blocks) {
            for (int row : block.rows) {
                // Only the width may shrink a text: the Arabic-script faces have taller line boxes than
                // their letters need, and a fit to the line's height would draw them smaller than the rest.
                Text* t = UiBuilder::Label(panel, block.table.Cell(row, language), {0, y}, {640, 2 * lineHeight},
                                           Text::kSmallSize, PaletteRole::TextOnPanel);
                t->SetBestFit(true, 14);
                y -= lineHeight;
            }
        }
    }
}

} // namespace

void TextTableScene::Register() {
    // en, ar, ja, hi, ru
    SceneManager::Get().Register(kMallName, [] { Build({MallRows()}, {kEnglish, 4, 6, 9, 11}); });
    SceneManager::Get().Register(kMallEnglishName, [] { Build({MallRows()}, {kEnglish}); });
    // th, el, ko, fa, sr
    SceneManager::Get().Register(kCardName, [] { Build(CardRows(), {17, 19, 8, 16, 18}); });
}
