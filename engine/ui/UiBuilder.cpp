/*
 * Builds UI objects by creating a GameObject under the given parent and placing its transform,
 * then adding an Image or Text where one is wanted. Sliced goes through Sprite, and both Sprite
 * and Label go through Box, so a change to Box's placement reaches them all. Pinned and Stretched
 * create and place their own objects.
 */
#include "engine/ui/UiBuilder.h"

namespace engine {

GameObject* UiBuilder::Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({pos.x, pos.y, 0});
    go->transform().SetSize(size);
    return go;
}

GameObject* UiBuilder::Pinned(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Transform& t = go->transform();
    t.SetPivot(anchor);
    t.SetAnchors(anchor);
    t.SetAnchoredPosition(offset);
    t.SetSizeDelta(size);
    return go;
}

GameObject* UiBuilder::Stretched(const std::string& name, GameObject* parent, float inset) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().Stretch(inset);
    return go;
}

Image* UiBuilder::Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name) {
    auto* img = Box(name.empty() ? sprite : name, parent, pos, size)->AddComponent<Image>();
    img->SetSprite(sprite);
    return img;
}

Image* UiBuilder::Sliced(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name) {
    Image* img = Sprite(sprite, parent, pos, size, name);
    img->SetType(Image::Type::Sliced);
    return img;
}

Text* UiBuilder::Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                       PaletteRole colour) {
    // Each label's object is named "text", so labels under one parent can't be told apart by name.
    auto* t = Box("text", parent, pos, size)->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(Palette::Of(colour));
    return t;
}

// Changes the text it is given and returns the same pointer, so it can wrap a Label call; t must
// not be null.
Text* UiBuilder::Outlined(Text* t) {
    t->SetBold(true);
    t->SetOutline(Palette::Of(PaletteRole::TextOutline), 2);
    return t;
}

} // namespace engine
