/*
 * Lays out the same few table rows in several languages on one panel, each language under a
 * heading with its code. The space is shared out evenly, so one builder serves both the
 * five-language scene and the English one.
 */
#include "desktop/MallTextScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/text/LanguageCodes.h"
#include "game/text/MallTextTable.h"

using namespace engine;

namespace {

// Short and long texts, a joined fragment, a manager name and a percent sign.
constexpr std::array<int, 4> kIds = {89, 85, 120, 192};
constexpr int kEnglish = 1;

void Build(const std::vector<int>& languages) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", root, {0, 0}, {720, 1280});
    GameObject* panel = UiBuilder::Sliced("panel", root, {0, 0}, {680, 1220})->gameObject();
    const ITextTable& table = MallTextTable::langStrings();
    // Needs at least one language. With five, a block is 224 high and each of its five rows,
    // heading included, 44.8; English alone gets rows of 224.
    const float blockHeight = 1120.f / static_cast<float>(languages.size());
    const float lineHeight = blockHeight / static_cast<float>(kIds.size() + 1);
    // Positions are row centres, so the first lies half a row below the top at 560; five languages
    // start at 537.6.
    float y = 560.f - lineHeight / 2;
    for (int language : languages) {
        const std::string heading = std::string(LanguageCodes::Code(language)) + " · " + table.Cell(1, language);
        UiBuilder::Outlined(UiBuilder::Label(panel, heading, {0, y}, {640, lineHeight}, Text::kBodySize,
                                             PaletteRole::TextOnButton));
        y -= lineHeight;
        for (int id : kIds) {
            Text* t = UiBuilder::Label(panel, table.Cell(id, language), {0, y}, {640, lineHeight}, Text::kSmallSize,
                                       PaletteRole::TextOnPanel);
            // Lets a long translation shrink to fit its row.
            t->SetBestFit(true, 14);
            y -= lineHeight;
        }
    }
}

} // namespace

void MallTextScene::Register() {
    // en, ar, ja, hi, ru
    SceneManager::Get().Register(kName, [] { Build({kEnglish, 4, 6, 9, 11}); });
    SceneManager::Get().Register(kEnglishName, [] { Build({kEnglish}); });
}
