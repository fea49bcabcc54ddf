#include "content/characters/player_blueprint.h"

#include <vector>

#include "content/characters/figure_looks.h"
#include "content/characters/figure_motion.h"
#include "content/characters/figure_rig.h"
#include "engine/anim/animator.h"
#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/character_area.h"
#include "game/characters/character_armature.h"
#include "game/characters/character_skin.h"
#include "game/characters/hands_ik.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/player_controller.h"
#include "game/characters/player_input_handler.h"
#include "game/characters/stack_controller.h"
#include "game/effects/closed_circle.h"
#include "game/world/layers.h"

namespace content {
namespace {

// The starting stats; upgrades add the bonus of their bought level to these.
constexpr BaseData::Stats kStartingStats{5.0f, 2, 4.0f, 20, 3.0f};

CharacterArea& BuildArea(engine::GameObject& root) {
  engine::GameObject& object = root.scene().CreateObject("CharacterArea", &root.transform());
  // Lifted a little so that the ring doesn't lie in the plane of the ground.
  object.transform().SetLocalPosition({0, 0.06f, 0});
  auto& line = object.AddComponent<engine::LineRenderer>();
  // In local space the ring follows the player without its points being rewritten.
  line.SetUseWorldSpace(false);
  line.SetAlignment(engine::LineAlignment::TransformZ);
  line.SetWidth(0.1f);
  line.SetColor(engine::Color(1, 1, 1, 0.9f));
  auto& circle = object.AddComponent<ClosedCircle>();
  circle.numSegments = 96;
  // Half the power is the radius, so the starting explosives power is the ring's diameter.
  circle.radius = kStartingStats.explosivesPower * 0.5f;
  auto& area = object.AddComponent<CharacterArea>();
  area.closedCircle = &circle;
  // Starts hidden; the ring shows once its object is switched on.
  object.SetActive(false);
  return area;
}

}  // namespace

void BuildPlayer(engine::GameObject& root) {
  root.SetLayer(Layers::Player);
  auto& motor = root.AddComponent<engine::KinematicCharacterMotor>();
  motor.SetCapsuleDimensions(0.5f, 2, 1);
  motor.SetCollidableLayers(engine::kAllLayers & ~(Layers::Mask(Layers::Player) | Layers::Mask(Layers::Collectable) |
                                                   Layers::Mask(Layers::Cleaner)));
  auto& kinematic = root.AddComponent<KinematicController>();
  kinematic._motor = &motor;
  kinematic.OrientationSharpness = 12;

  auto& data = root.AddComponent<BaseData>();
  data.stats = kStartingStats;

  const FigureRig rig = BuildFigureRig(root);
  kinematic.MeshRoot = rig.model;
  auto& armature = root.AddComponent<CharacterArmature>();
  armature.Head = rig.head;
  armature.LeftHand = rig.leftHand;
  armature.RightHand = rig.rightHand;
  armature.Holder = rig.holder;
  armature.CleanerHolder = rig.cleanerHolder;

  auto& skin = root.AddComponent<CharacterSkin>();
  BuildFigureLooks(root, rig, skin);
  skin.SelectSkin("Player");
  // Behind the house or a tree the player stays in sight.
  std::vector<engine::MeshRenderer*> figure;
  rig.model->gameObject().GetComponentsInChildren(figure, true);
  for (engine::MeshRenderer* renderer : figure) renderer->SetShowsSilhouette(true);

  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(FigureAnimatorController());
  auto& handler = root.AddComponent<AnimatorHandler>();
  handler.animator = &animator;
  handler.handsIK = &root.AddComponent<HandsIK>();

  auto& stack = root.AddComponent<StackController>();
  stack.holderParent = rig.holder;

  auto& player = root.AddComponent<PlayerController>();
  player.walkAnimationSpeed = kWalkGroundSpeed;
  player.runAnimationSpeed = kRunGroundSpeed;
  player.data = &data;
  player.characterArmature = &armature;
  player.characterSkin = &skin;
  player.characterArea = &BuildArea(root);
  player.animator = &handler;
  player.stack = &stack;
  player.kinematicController = &kinematic;
  player.playerInputs = &root.AddComponent<PlayerInputHandler>();
}

void RegisterPlayerBlueprint(engine::BlueprintLibrary& blueprints) { blueprints.Register("Player", BuildPlayer); }

}  // namespace content
