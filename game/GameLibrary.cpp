// Anchors the game library so it always has one translation unit.
namespace game {
int LibraryAnchor() { return 0; }
} // namespace game
