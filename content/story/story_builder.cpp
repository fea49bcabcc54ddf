/*
 * Sets up the opening scene under the intro transform: the car at its start, the owner at their
 * point, and a LevelIntro configured with both, the dialogues and the car's markers. Positions
 * come from the level file and are local to the intro, as are the headings worked out from them.
 * The four markers must already hang under the intro with the names looked up here.
 */
#include "content/story/story_builder.h"

#include "content/story/car_builder.h"
#include "content/story/owner_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "game/core/car.h"
#include "game/core/level_intro.h"
#include "game/core/npc.h"

namespace content {
namespace {

// The list must hold at least three numbers.
glm::vec3 Point(const std::vector<float>& xyz) { return {xyz[0], xyz[1], xyz[2]}; }

glm::quat Facing(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 heading(to.x - from.x, 0, to.z - from.z);
  // Height is dropped so that car and owner stay upright. Points within about 0.001 of each other
  // give no usable direction, so the identity rotation is returned.
  return glm::dot(heading, heading) > 1e-6f ? engine::LookRotation(heading) : glm::quat(1, 0, 0, 0);
}

}  // namespace

LevelIntro& BuildStory(engine::Transform& intro, const LevelFile& level, const DialoguesDataSO& dialogues) {
  engine::Scene& scene = intro.gameObject().scene();
  LevelIntro::Setup setup;
  setup.carStart = intro.Find("CarStart");
  setup.carMiddle = intro.Find("CarMiddle");
  setup.carEnd = intro.Find("CarEnd");
  setup.carNext = intro.Find("CarNext");
  setup.dialoguesData = &dialogues;

  engine::GameObject& car = scene.CreateObject("Car", &intro);
  car.transform().SetLocalPosition(Point(level.car.start));
  car.transform().SetLocalRotation(Facing(Point(level.car.start), Point(level.car.middle)));
  setup.car = &BuildCar(car);

  engine::GameObject& owner = scene.CreateObject("Owner", &intro);
  owner.transform().SetLocalPosition(Point(level.ownerPoint));
  owner.transform().SetLocalRotation(Facing(Point(level.ownerPoint), Point(level.car.middle)));
  setup.npc = &BuildOwner(owner);

  auto& component = intro.gameObject().AddComponent<LevelIntro>();
  component.Configure(setup);
  return component;
}

}  // namespace content
