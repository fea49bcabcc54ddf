#pragma once

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine
class InteractionObject;
class InteractionTrigger;

// The pieces every station model is put together from: tinted unit shapes from the shared
// registry, the station's pad with its trigger, ground label and icon.
namespace content::stations {

namespace palette {
inline constexpr engine::Color kPad = engine::ColorFromHex(0xFFFFFF, 0.55f);
inline constexpr engine::Color kPadEdge = engine::ColorFromHex(0xFFFFFF, 0.9f);
inline constexpr engine::Color kPadFill = engine::ColorFromHex(0xFFD23F);
inline constexpr engine::Color kLabel = engine::ColorFromHex(0xFFFFFF);
inline constexpr engine::Color kWood = engine::ColorFromHex(0xC98A4B);
inline constexpr engine::Color kWoodDark = engine::ColorFromHex(0x8E5A2E);
inline constexpr engine::Color kRed = engine::ColorFromHex(0xE8413C);
inline constexpr engine::Color kYellow = engine::ColorFromHex(0xFFD23F);
inline constexpr engine::Color kDark = engine::ColorFromHex(0x2B2D3A);
inline constexpr engine::Color kSteel = engine::ColorFromHex(0x9AA7B8);
inline constexpr engine::Color kBlue = engine::ColorFromHex(0x3D8BFF);
inline constexpr engine::Color kGreen = engine::ColorFromHex(0x4CCB64);
inline constexpr engine::Color kPurple = engine::ColorFromHex(0x9B5CFF);
inline constexpr engine::Color kOrange = engine::ColorFromHex(0xFF8A2A);
inline constexpr engine::Color kWhite = engine::ColorFromHex(0xF4F1EA);
}  // namespace palette

enum class Shape { Box, Ball, Trunk };

// A tinted shape as a child of `parent`, at a local position and size (and turn, in degrees).
engine::MeshRenderer& AddPart(engine::Transform& parent, const char* name, Shape shape, glm::vec3 position,
                              glm::vec3 size, engine::Color color, glm::vec3 euler = glm::vec3(0));
// An empty child: a point other code aims at.
engine::Transform& AddPoint(engine::Transform& parent, const char* name, glm::vec3 position);

// The station's pad: a trigger volume (on the interactable layer) with a flat marking, the
// label's text and icon lying on it; the station gets it as its trigger.
InteractionTrigger& AddPad(InteractionObject& station, glm::vec2 size, engine::Color accent);
// The station's model holder, `depth` behind the pad; hidden while the station is locked.
engine::Transform& AddVisual(InteractionObject& station, float depth);

}  // namespace content::stations
