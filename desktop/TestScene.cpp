#include "desktop/TestScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({pos.x, pos.y});
    go->transform().SetSize(size);
    return go;
}

Image* Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* img = Box(sprite, parent, pos, size)->AddComponent<Image>();
    img->SetSprite(sprite);
    return img;
}

Text* Label(const std::string& s, GameObject* parent, Vec2 pos, Vec2 size, int fontSize, PaletteRole colour) {
    auto* t = Box("text", parent, pos, size)->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    t->SetColor(Palette::Of(colour));
    return t;
}

void Build() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    Sprite("bg_sky", root, {0, 0}, {720, 1280});

    GameObject* panel = Sprite("panel", root, {0, 150}, {640, 760})->gameObject();
    Text* title = Label("Scripts", panel, {0, 330}, {600, 70}, Text::kTitleSize, PaletteRole::TextOnButton);
    title->SetBold(true);
    title->SetOutline(Palette::Of(PaletteRole::TextOutline), 2);

    static const std::array<const char*, 7> kLines = {
        "Hello, cards!", "Привет, карты!", "مرحبا بالبطاقات", "नमस्ते, पत्ते!", "สวัสดี ไพ่", "你好，纸牌！",
        "안녕하세요, 카드!"};
    for (size_t i = 0; i < kLines.size(); ++i)
        Label(kLines[i], panel, {0, 230.f - 80.f * static_cast<float>(i)}, {580, 70}, Text::kBodySize,
              PaletteRole::TextOnPanel);

    static const std::array<const char*, 5> kCards = {"card_h_1", "card_s_12", "card_d_10", "card_c_13", "card_back"};
    for (size_t i = 0; i < kCards.size(); ++i) {
        Image* card = Sprite(kCards[i], root, {-240.f + 120.f * static_cast<float>(i), -380}, {112, 158});
        card->transform().SetLocalRotation(-8.f + 4.f * static_cast<float>(i));
    }

    GameObject* button = Sprite("button_primary", root, {0, -540}, {300, 100})->gameObject();
    button->AddComponent<Button>();
    Text* play = Label("Play", button, {0, 0}, {280, 90}, Text::kButtonSize, PaletteRole::TextOnButton);
    play->SetBold(true);
    play->SetOutline(Palette::Of(PaletteRole::TextOutline), 2);
    // The next thing to tap pulses gently.
    Tweens::DOScale(button->transform(), 1.06f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);

    Sprite("icon_coin", root, {-290, 590}, {64, 64});
    Sprite("icon_gem", root, {-190, 590}, {64, 64});
    Sprite("icon_heart", root, {290, 590}, {64, 64});
}

} // namespace

void TestScene::Register() { SceneManager::Get().Register(kName, Build); }
