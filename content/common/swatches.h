#pragma once

#include "engine/render/color.h"

// The game's one palette. Every colour of the ground, the buildings, the stations, the characters,
// the effects and the interface is one of these swatches (or one of them made see-through), so
// the whole screen keeps one bright, warm, readable look. Change a colour here, not at its use.
namespace content::swatch {

using engine::Color;
using engine::ColorFromHex;

// Neutrals, darkest first: text and outlines, dark parts, metal, light fills, paper, white.
inline constexpr Color kInk = ColorFromHex(0x1F2430);
inline constexpr Color kInkSoft = ColorFromHex(0x3A4254);
inline constexpr Color kSlate = ColorFromHex(0x5C6B7A);
inline constexpr Color kSlateLight = ColorFromHex(0x6D7D8C);
inline constexpr Color kSteel = ColorFromHex(0x9AA7B8);
inline constexpr Color kMist = ColorFromHex(0xD5D9E0);
inline constexpr Color kCream = ColorFromHex(0xF4F1EA);
inline constexpr Color kWhite = ColorFromHex(0xFFFFFF);

// Warm accents.
inline constexpr Color kRed = ColorFromHex(0xE8413C);
inline constexpr Color kRedDark = ColorFromHex(0xB8312A);
inline constexpr Color kAlert = ColorFromHex(0xFF4A3D);  // warnings over the world: brighter than kRed
inline constexpr Color kOrange = ColorFromHex(0xFF8A2A);
inline constexpr Color kFlame = ColorFromHex(0xFF7A1A);
inline constexpr Color kAmber = ColorFromHex(0xFFB020);
inline constexpr Color kAmberDark = ColorFromHex(0xD07A00);
inline constexpr Color kYellow = ColorFromHex(0xFFD23F);
inline constexpr Color kYellowLight = ColorFromHex(0xFFE45C);
inline constexpr Color kGold = ColorFromHex(0xC8A23C);
inline constexpr Color kPink = ColorFromHex(0xFF4F9A);
inline constexpr Color kGlow = ColorFromHex(0xFFF6D8);  // flashes and lamps

// Greens: money and go, foliage, the grass.
inline constexpr Color kGreen = ColorFromHex(0x4CCB64);
inline constexpr Color kGreenDark = ColorFromHex(0x2E8B44);
inline constexpr Color kMint = ColorFromHex(0x7CFC8A);
inline constexpr Color kLeaf = ColorFromHex(0x4CC463);
inline constexpr Color kLeafLight = ColorFromHex(0x5ED674);
inline constexpr Color kBush = ColorFromHex(0x3FB85A);
inline constexpr Color kGrass = ColorFromHex(0x8FD16A);

// Blues and violet.
inline constexpr Color kBlue = ColorFromHex(0x39A0F7);
inline constexpr Color kBlueDark = ColorFromHex(0x1E6FD1);
inline constexpr Color kCyan = ColorFromHex(0x7FDBFF);
inline constexpr Color kIce = ColorFromHex(0xBFE9FF);
inline constexpr Color kSky = ColorFromHex(0xBFE6FF);
inline constexpr Color kPurple = ColorFromHex(0x9B5CFF);

// Earth: timber, bark, sand and dust.
inline constexpr Color kPlank = ColorFromHex(0xF2B35E);
inline constexpr Color kPlankDark = ColorFromHex(0xE6A04A);
inline constexpr Color kPlankLight = ColorFromHex(0xF7C67A);
inline constexpr Color kWood = ColorFromHex(0xC98A4B);
inline constexpr Color kTimber = ColorFromHex(0xB5834A);
inline constexpr Color kWoodDark = ColorFromHex(0x8E5A2E);
inline constexpr Color kBark = ColorFromHex(0x8A5A3C);
inline constexpr Color kDoor = ColorFromHex(0x5A3E2B);
inline constexpr Color kSand = ColorFromHex(0xF2E3C2);
inline constexpr Color kPath = ColorFromHex(0xE9D8B4);
inline constexpr Color kDust = ColorFromHex(0xD9C39A);

// Masonry and metal sheets.
inline constexpr Color kBrick = ColorFromHex(0xE07A5F);
inline constexpr Color kBrickDark = ColorFromHex(0xD9694F);
inline constexpr Color kBrickLight = ColorFromHex(0xEE9A7A);
inline constexpr Color kMortar = ColorFromHex(0xC9B79C);
inline constexpr Color kStone = ColorFromHex(0xA7A9B4);
inline constexpr Color kStoneDark = ColorFromHex(0x7D8190);
inline constexpr Color kPanel = ColorFromHex(0x8FB8DE);
inline constexpr Color kPanelDark = ColorFromHex(0x7AA6D1);
inline constexpr Color kPanelLight = ColorFromHex(0xA9CBEA);
inline constexpr Color kRoofRed = ColorFromHex(0xD9503F);
inline constexpr Color kRoofRedDark = ColorFromHex(0xC4463A);
inline constexpr Color kRoofSlate = ColorFromHex(0x4F6D7A);
inline constexpr Color kRoofSlateLight = ColorFromHex(0x5B7C8A);

// Skin.
inline constexpr Color kSkin = ColorFromHex(0xF6C79E);

// A swatch made see-through.
constexpr Color Faded(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

}  // namespace content::swatch
