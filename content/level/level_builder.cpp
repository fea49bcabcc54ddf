#include "content/level/level_builder.h"

#include <optional>

#include "content/house/house_generator.h"
#include "content/house/piece_builder.h"
#include "content/house/small_buildings.h"
#include "content/level/decorations.h"
#include "content/story/story_builder.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/nav/walkable_area.h"
#include "engine/physics/box_collider.h"
#include "game/core/level_intro.h"
#include "game/items/item_system.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/interaction_object.h"
#include "game/world/layers.h"
#include "game/world/level.h"

namespace content {
namespace {

// How far inside the plot's edges (its fences) debris lands, so the collector reaches it there.
constexpr float kPlotInset = 1.0f;

glm::vec3 Point(const std::vector<float>& xyz) { return {xyz[0], xyz[1], xyz[2]}; }

glm::quat Turn(float degrees) { return engine::AngleAxis(degrees, {0, 1, 0}); }

engine::Transform& Child(engine::Transform& parent, const char* name, glm::vec3 position = glm::vec3(0)) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  return object.transform();
}

using ItemSystem::CollectableType;

std::vector<PieceBox> ExplicitPieces(const DestructibleFile& part, CollectableType resource) {
  std::vector<PieceBox> pieces;
  const Palette& palette = PaletteOf(resource);
  for (std::size_t i = 0; i < part.pieces.size(); ++i) {
    const PieceFile& piece = part.pieces[i];
    pieces.push_back({Point(piece.position), Point(piece.size), Turn(piece.turn), palette.wall[i % 3]});
  }
  return pieces;
}

// A partial part shows its pieces from the start and has no intact look.
void BuildPartial(engine::GameObject& object, const DestructibleFile& part, CollectableType resource) {
  std::vector<PieceBox> pieces;
  if (part.look == "house") {
    CutHouse(part.house, PaletteOf(resource), pieces);
  } else if (part.look == "pieces") {
    pieces = ExplicitPieces(part, resource);
  } else {
    pieces = CutSmallBuilding(part.look, Point(part.size), PaletteOf(resource)).pieces;
  }
  engine::Transform& fractured = Child(object.transform(), "Fractured");
  BuildPieces(fractured, pieces, Layers::Destructible);
  auto& destructible = object.AddComponent<DestructiblePartial>();
  destructible.type = resource;
  destructible.fractured = {&fractured.gameObject()};
}

// An absolute part stands whole behind one collider; its pieces wait hidden, off the destructible layer.
void BuildAbsolute(engine::GameObject& object, const DestructibleFile& part, CollectableType resource) {
  SmallBuilding building;
  if (part.look == "house") {
    // A whole house keeps the plain look of a hut of its size until it goes.
    building = CutSmallBuilding(
        "shed", {part.house.footprint[0], part.house.storeys * part.house.storeyHeight, part.house.footprint[1]},
        PaletteOf(resource));
    building.pieces.clear();
    CutHouse(part.house, PaletteOf(resource), building.pieces);
  } else if (part.look == "pieces") {
    building.pieces = ExplicitPieces(part, resource);
    building.intact = building.pieces;
  } else {
    building = CutSmallBuilding(part.look, Point(part.size), PaletteOf(resource));
  }
  engine::Transform& intact = Child(object.transform(), "Main");
  BuildLook(intact, building.intact);
  engine::Transform& fractured = Child(object.transform(), "Fractured");
  BuildPieces(fractured, building.pieces, Layers::Default);
  fractured.gameObject().SetActive(false);
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.SetCenter(building.boundsCentre);
  collider.SetSize(building.boundsSize);
  auto& destructible = object.AddComponent<DestructibleAbsolute>();
  destructible.type = resource;
  destructible.main = {&intact.gameObject()};
  destructible.fractured = {&fractured.gameObject()};
}

// The plot inside its fences: the ground where debris may land.
engine::WalkableArea& PlotGround(engine::Transform& ground, const LevelFile& level) {
  const glm::vec2 size = glm::max(glm::vec2(level.plotSize[0], level.plotSize[1]) - 2 * kPlotInset, glm::vec2(0.1f));
  auto& area = ground.gameObject().AddComponent<engine::WalkableArea>();
  area.AddRectangle({level.plotCentre[0], level.plotCentre[1]}, size, 0);
  return area;
}

void BuildStations(engine::Transform& interaction, const LevelFile& level) {
  engine::Scene& scene = interaction.gameObject().scene();
  for (const StationFile& station : level.stations) {
    const engine::Blueprint* blueprint = scene.engine().blueprints().Find(station.type);
    if (!blueprint) {
      engine::Log::Warning("LevelBuilder : Build : unknown station blueprint {}", station.type);
      continue;
    }
    // Placed and priced before the station wakes: it reads both when it initialises.
    scene.Instantiate(*blueprint, &interaction, [&](engine::GameObject& object) {
      object.transform().SetLocalPosition(Point(station.position));
      object.transform().SetLocalRotation(Turn(station.turn));
      if (auto* base = object.GetComponent<InteractionObject>()) {
        base->Unlocked = station.unlocked;
        base->SetBaseUnlockPrice(station.unlockPrice);
      }
    });
  }
}

}  // namespace

std::vector<LevelFile> LoadLevelFiles(const std::filesystem::path& assetsFolder, const LevelsDataSO& levels) {
  std::vector<LevelFile> files;
  for (const std::string& name : levels.Levels) files.push_back(LoadLevelFile(assetsFolder / "levels" / name));
  return files;
}

void BuildLevel(engine::GameObject& root, const LevelFile& level, const DialoguesDataSO* dialogues) {
  engine::Transform& transform = root.transform();
  engine::Transform& ground = Child(transform, "Ground");
  BuildGround(ground, level);
  Level::Layout layout;
  layout.ground = &PlotGround(ground, level);
  layout.playerPoint = &Child(transform, "PlayerPoint", Point(level.playerPoint));
  layout.housePoint = &Child(transform, "HousePoint", Point(level.housePoint));
  layout.houseSize = level.houseSize;
  layout.partial = &Child(transform, "Partial");
  layout.absolute = &Child(transform, "Absolute");
  for (const DestructibleFile& part : level.destructibles) {
    const std::optional<CollectableType> resource = ItemSystem::ResourceNamed(part.resource);
    if (!resource) {
      engine::Log::Error("LevelBuilder : Build : {} is of unknown resource \"{}\", left out", part.name, part.resource);
      continue;
    }
    const bool partial = part.kind == "partial";
    engine::GameObject& object = root.scene().CreateObject(part.name, partial ? layout.partial : layout.absolute);
    object.transform().SetLocalPosition(Point(part.position));
    object.transform().SetLocalRotation(Turn(part.turn));
    if (partial) {
      BuildPartial(object, part, *resource);
    } else {
      BuildAbsolute(object, part, *resource);
    }
  }
  layout.interaction = &Child(transform, "Interaction");
  BuildStations(*layout.interaction, level);
  engine::Transform& intro = Child(transform, "Intro");
  Child(intro, "CarStart", Point(level.car.start));
  Child(intro, "CarMiddle", Point(level.car.middle));
  Child(intro, "CarEnd", Point(level.car.end));
  Child(intro, "CarNext", Point(level.car.next));
  Child(intro, "OwnerPoint", Point(level.ownerPoint));
  if (dialogues) layout.intro = &BuildStory(intro, level, *dialogues);
  engine::Transform& decorations = Child(transform, "Decorations");
  for (const DecorationFile& decoration : level.decorations) BuildDecoration(decorations, decoration);
  root.AddComponent<Level>().SetLayout(layout);
}

void RegisterLevelBlueprints(engine::BlueprintLibrary& library, const LevelsDataSO& names,
                             const std::vector<LevelFile>& levels, const DialoguesDataSO* dialogues) {
  for (std::size_t i = 0; i < names.Levels.size() && i < levels.size(); ++i) {
    library.Register(names.Levels[i],
                     [level = levels[i], dialogues](engine::GameObject& root) { BuildLevel(root, level, dialogues); });
  }
}

}  // namespace content
