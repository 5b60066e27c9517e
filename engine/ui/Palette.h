#pragma once
#include "engine/core/Math.h"

namespace engine {

// Every colour of the look, named by what it is for. Sprite painters and
// widgets ask for a role; nothing hand-picks colours.
enum class PaletteRole {
    SkyTop,
    SkyBottom,
    FeltTop,
    FeltBottom,
    PanelBody,
    PanelTitleBar,
    PanelOutline,
    PanelShadow,
    PanelInset,
    PanelInsetEdge,
    PrimaryTop,
    PrimaryBottom,
    PrimaryOutline,
    SecondaryTop,
    SecondaryBottom,
    SecondaryOutline,
    Warning,
    WarningBottom,
    WarningOutline,
    DisabledTop,
    DisabledBottom,
    DisabledOutline,
    Coin,
    CoinDark,
    PinkGem,
    Cash,
    BlueGem,
    TextOnPanel,
    TextOnButton,
    TextOutline,
    DimMask,
    CardFace,
    CardEdge,
    CardRed,
    CardBlack,
    CardBack,
    CardBackLattice,
    CardBackBorder,
    Joker,
    Heart,
    Star,
    StarDark,
    Metal,
    MetalDark,
    BarBack,
    Placeholder,
    PlaceholderEdge,
    Bandage,
    BandageDark,
    MossGreen,
    MossRed,
    VineGreen,
    VineRed,
    Leaf,
    LeafDark,
    LetterGrey,
    LetterRed,
    GuideHand,
    Count
};

class Palette {
public:
    static constexpr Color Of(PaletteRole role) { return kTable[static_cast<int>(role)]; }

    // A pressed button is this much darker.
    static constexpr float kPressedDarken = 0.12f;
    static constexpr Color Darken(Color c, float amount) {
        const float k = 1.0f - amount;
        return {c.r * k, c.g * k, c.b * k, c.a};
    }

private:
    static constexpr Color kTable[static_cast<int>(PaletteRole::Count)] = {
        Color::Hex(0x5FC6F2),      // SkyTop
        Color::Hex(0x2E8BD8),      // SkyBottom
        Color::Hex(0x2F8F5B),      // FeltTop
        Color::Hex(0x1F6B43),      // FeltBottom
        Color::Hex(0xFFF6E5),      // PanelBody
        Color::Hex(0xF5A623),      // PanelTitleBar
        Color::Hex(0x8A4B12),      // PanelOutline
        Color::Black(0.4f),        // PanelShadow
        Color::Hex(0xF3E2C3),      // PanelInset
        Color::Hex(0xD2B48A),      // PanelInsetEdge
        Color::Hex(0x4CD964),      // PrimaryTop
        Color::Hex(0x2EA44F),      // PrimaryBottom
        Color::Hex(0x1E7A38),      // PrimaryOutline
        Color::Hex(0x5AC8FA),      // SecondaryTop
        Color::Hex(0x2F80ED),      // SecondaryBottom
        Color::Hex(0x1C5BB8),      // SecondaryOutline
        Color::Hex(0xFF3B30),      // Warning
        Color::Hex(0xD92C22),      // WarningBottom
        Color::Hex(0x9E1B14),      // WarningOutline
        Color::Hex(0xC9C9C9),      // DisabledTop
        Color::Hex(0x9A9A9A),      // DisabledBottom
        Color::Hex(0x6E6E6E),      // DisabledOutline
        Color::Hex(0xFFCC00),      // Coin
        Color::Hex(0xC98A00),      // CoinDark
        Color::Hex(0xFF4FA3),      // PinkGem
        Color::Hex(0x34C759),      // Cash
        Color::Hex(0x3DA5FF),      // BlueGem
        Color::Hex(0x5A3A1A),      // TextOnPanel
        Color::Hex(0xFFFFFF),      // TextOnButton
        Color::Hex(0x2B1A0A),      // TextOutline
        Color::Black(0.7f),        // DimMask
        Color::Hex(0xFFFFFF),      // CardFace
        Color::Hex(0xBFC4CC),      // CardEdge
        Color::Hex(0xD0021B),      // CardRed
        Color::Hex(0x1A1A1A),      // CardBlack
        Color::Hex(0x2A4DA8),      // CardBack
        Color::Hex(0x4F73CC),      // CardBackLattice
        Color::Hex(0xFFFFFF),      // CardBackBorder
        Color::Hex(0x8E44AD),      // Joker
        Color::Hex(0xFF3B30),      // Heart
        Color::Hex(0xFFCC00),      // Star
        Color::Hex(0xD99A00),      // StarDark
        Color::Hex(0xB8C2CC),      // Metal
        Color::Hex(0x6B7785),      // MetalDark
        Color::Black(0.35f),       // BarBack
        Color::Hex(0xD0D0D0),      // Placeholder
        Color::Hex(0x9A9A9A),      // PlaceholderEdge
        Color::Hex(0xEBD3A8),      // Bandage
        Color::Hex(0xB48C5A),      // BandageDark
        Color::Hex(0x5DA83A),      // MossGreen
        Color::Hex(0xC8455A),      // MossRed
        Color::Hex(0x2E7D32),      // VineGreen
        Color::Hex(0xA3263A),      // VineRed
        Color::Hex(0x6CC24A),      // Leaf
        Color::Hex(0x2F7A2A),      // LeafDark
        Color::Hex(0x8E9AA6),      // LetterGrey
        Color::Hex(0xE0503C),      // LetterRed
        Color::Hex(0xFFD9B8),      // GuideHand
    };
};

} // namespace engine
