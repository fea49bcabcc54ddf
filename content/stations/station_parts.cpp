#include "content/stations/station_parts.h"

#include "content/common/shapes.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/world/interaction_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/layers.h"
#include "game/world/trigger_fill.h"

namespace content::stations {
namespace {

// World size of one canvas unit: the label's 200 × 80 canvas covers 2 by 0.8.
constexpr float kCanvasUnit = 0.01f;
// The plot's top: the pad lies on it, its frame and its label and icon just above.
constexpr float kPlotTop = 0.04f;
// The slab's top is at 0.06 and the frame's at 0.08; the label and icon float at 0.09. Equal
// heights would make the surfaces flicker.
constexpr float kSlabTop = kPlotTop + 0.02f;
constexpr float kMarkTop = kSlabTop + 0.02f;

const std::shared_ptr<engine::Mesh>& MeshOf(engine::Engine& engine, Shape shape) {
  switch (shape) {
    case Shape::Ball: return BallMesh(engine);
    case Shape::Trunk: return TrunkMesh(engine);
    case Shape::Box: break;
  }
  // Box and any value outside the enum end here, so a mesh is returned in every case.
  return BoxMesh(engine);
}

std::shared_ptr<engine::Material> PadMaterial(engine::Engine& engine) {
  return engine::AssetRegistry::Of(engine).GetMaterial("station_pad", [] {
    // White, so that the colour set on each renderer shows unchanged and pads of different
    // stations can use one material.
    auto material = std::make_shared<engine::Material>(engine::Colors::white, "station_pad");
    material->SetShading(engine::Shading::Unlit);
    material->SetBlendMode(engine::BlendMode::Transparent);
    material->SetFillColor(palette::kPadFill);
    // The fill advances along the pad's depth, its local z.
    material->SetFillAxis({0, 0, 1});
    return material;
  });
}

std::shared_ptr<engine::Material> EdgeMaterial(engine::Engine& engine) {
  return engine::AssetRegistry::Of(engine).GetMaterial("station_pad_edge", [] {
    auto material = std::make_shared<engine::Material>(engine::Colors::white, "station_pad_edge");
    material->SetShading(engine::Shading::Unlit);
    material->SetBlendMode(engine::BlendMode::Transparent);
    return material;
  });
}

// The marking: a translucent slab framed by four bright strips.
engine::GameObject& AddMarking(engine::Transform& trigger, glm::vec2 size, engine::Color accent) {
  engine::Engine& engine = trigger.gameObject().scene().engine();
  engine::GameObject& marking = trigger.gameObject().scene().CreateObject("Marking", &trigger);
  engine::GameObject& slab = marking.scene().CreateObject("Pad", &marking.transform());
  slab.transform().SetLocalPosition({0, kSlabTop - 0.01f, 0});
  slab.transform().SetLocalScale({size.x, 0.02f, size.y});
  auto& pad = slab.AddComponent<engine::MeshRenderer>(BoxMesh(engine), PadMaterial(engine));
  // Four fifths accent and one fifth pad colour, but the opacity comes from the pad colour alone,
  // so an opaque accent still gives a translucent slab.
  pad.SetColor(engine::Color(glm::vec3(glm::mix(palette::kPad, accent, 0.8f)), palette::kPad.w));
  pad.SetFloat(engine::ShaderProperty::Fill, 0);
  pad.SetCastShadows(false);
  // The component keeps the slab's renderer, whose fill was just set to 0, so the pad starts
  // empty.
  slab.AddComponent<TriggerFill>().fillRect = &pad;
  constexpr float kEdge = 0.12f;
  // Strips are centred on the pad's border, half inside and half outside. The two that run along x
  // are longer by one strip width to close the corners: 2.12 on a pad of 2. Their undersides at
  // 0.05 sink 0.01 into the slab, so no gap shows.
  const struct {
    glm::vec3 position;
    glm::vec3 scale;
  } edges[] = {{{0, kMarkTop - 0.015f, size.y / 2}, {size.x + kEdge, 0.03f, kEdge}},
               {{0, kMarkTop - 0.015f, -size.y / 2}, {size.x + kEdge, 0.03f, kEdge}},
               {{size.x / 2, kMarkTop - 0.015f, 0}, {kEdge, 0.03f, size.y}},
               {{-size.x / 2, kMarkTop - 0.015f, 0}, {kEdge, 0.03f, size.y}}};
  for (const auto& edge : edges) {
    engine::GameObject& strip = marking.scene().CreateObject("Edge", &marking.transform());
    strip.transform().SetLocalPosition(edge.position);
    strip.transform().SetLocalScale(edge.scale);
    auto& renderer = strip.AddComponent<engine::MeshRenderer>(BoxMesh(engine), EdgeMaterial(engine));
    renderer.SetColor(glm::mix(palette::kPadEdge, accent, 0.85f));
    renderer.SetCastShadows(false);
  }
  return marking;
}

// Letters that read on the pale plot and on the tinted pad alike: white over a drop of the pad's
// own colour, darkened; on a pad as light as yellow, that dark shade itself over a pale drop.
engine::Text& AddLabel(engine::Transform& trigger, engine::Color accent) {
  engine::Scene& scene = trigger.gameObject().scene();
  engine::GameObject& object = scene.CreateObject("Label", &trigger);
  // Its lower edge stays on the pad when the game tilts it up towards the camera.
  object.transform().SetLocalPosition({0, kMarkTop + 0.15f, 0});
  object.transform().SetLocalScale(glm::vec3(kCanvasUnit));
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  // Wide and tall enough that the longest name keeps about 12 pixels an em across the plot.
  canvas.rectTransform().SetSizeDelta({240, 110});
  object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  auto& text = object.AddComponent<engine::Text>();
  text.SetFont(&engine::AssetRegistry::Of(scene.engine()).defaultFont());
  text.SetFontSize(44);
  text.SetBestFit(true, 36, 44);
  const engine::Color dark(glm::vec3(accent) * 0.4f, 1);
  const float luminance = glm::dot(glm::vec3(accent), glm::vec3(0.2126f, 0.7152f, 0.0722f));
  const bool lightPad = luminance > 0.75f;
  text.SetColor(lightPad ? dark : palette::kLabel);
  text.SetAlignment(engine::Alignment::MiddleCenter);
  text.SetRaycastTarget(false);
  auto& shadow = object.AddComponent<engine::Shadow>();
  shadow.effectColor = lightPad ? swatch::Faded(swatch::kWhite, 0.7f) : dark;
  shadow.effectDistance = {0, -4};
  return text;
}

engine::SpriteRenderer& AddIcon(engine::Transform& trigger) {
  engine::GameObject& object = trigger.gameObject().scene().CreateObject("Icon", &trigger);
  // The same spot as the label, so the two overlap if both are shown.
  object.transform().SetLocalPosition({0, kMarkTop + 0.01f, 0});
  object.transform().SetLocalScale(glm::vec3(0.9f));
  return object.AddComponent<engine::SpriteRenderer>();
}

}  // namespace

// The shared white material is tinted on the renderer, so parts differ in colour without a
// material each. The size applies along the part's own axes before the rotation: a trunk of {0.1,
// 0.9, 0.1} turned 90 degrees about z ends up 0.9 wide, not tall. Children of a part would inherit
// its size as a scale, so hang things from an AddPoint transform instead.
engine::MeshRenderer& AddPart(engine::Transform& parent, const char* name, Shape shape, glm::vec3 position,
                              glm::vec3 size, engine::Color color, glm::vec3 euler) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(engine::Euler(euler.x, euler.y, euler.z));
  object.transform().SetLocalScale(size);
  engine::Engine& engine = object.scene().engine();
  auto& renderer =
      object.AddComponent<engine::MeshRenderer>(MeshOf(engine, shape), WhiteMaterial(engine, "station_white"));
  renderer.SetColor(color);
  return renderer;
}

// Sets neither scale nor rotation, so what hangs from the point keeps its proportions.
engine::Transform& AddPoint(engine::Transform& parent, const char* name, glm::vec3 position) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  return object.transform();
}

InteractionTrigger& AddPad(InteractionObject& station, glm::vec2 size, engine::Color accent) {
  engine::Scene& scene = station.gameObject().scene();
  engine::GameObject& object = scene.CreateObject("Trigger", &station.transform());
  object.SetLayer(Layers::Interactable);
  auto& volume = object.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetSize({size.x, 1.5f, size.y});
  volume.SetCenter({0, 0.75f, 0});
  auto& trigger = object.AddComponent<InteractionTrigger>();
  trigger.baseCollider = &volume;
  trigger.visual = &AddMarking(object.transform(), size, accent);
  trigger.descriptionText = &AddLabel(object.transform(), accent);
  trigger.descriptionIcon = &AddIcon(object.transform());
  station.trigger = &trigger;
  return trigger;
}

// The depth runs along the station's z from the pad's middle: 1.5 on a pad 2 deep puts the model's
// centre half a unit past the edge.
engine::Transform& AddVisual(InteractionObject& station, float depth) {
  engine::Transform& visual = AddPoint(station.transform(), "Visual", {0, 0, depth});
  station.visual = &visual;
  return visual;
}

}  // namespace content::stations
