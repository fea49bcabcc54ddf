#pragma once

#include <glm/glm.hpp>

#include "content/common/swatches.h"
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
inline constexpr engine::Color kPad = swatch::Faded(swatch::kWhite, 0.55f);
inline constexpr engine::Color kPadEdge = swatch::Faded(swatch::kWhite, 0.9f);
inline constexpr engine::Color kPadFill = swatch::kYellow;
inline constexpr engine::Color kLabel = swatch::kWhite;
inline constexpr engine::Color kWood = swatch::kWood;
inline constexpr engine::Color kWoodDark = swatch::kWoodDark;
inline constexpr engine::Color kRed = swatch::kRed;
inline constexpr engine::Color kYellow = swatch::kYellow;
inline constexpr engine::Color kDark = swatch::kInk;
inline constexpr engine::Color kSteel = swatch::kSteel;
inline constexpr engine::Color kBlue = swatch::kBlue;
inline constexpr engine::Color kGreen = swatch::kGreen;
inline constexpr engine::Color kPurple = swatch::kPurple;
inline constexpr engine::Color kOrange = swatch::kOrange;
inline constexpr engine::Color kWhite = swatch::kCream;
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
