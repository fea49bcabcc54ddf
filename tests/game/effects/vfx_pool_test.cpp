// The short-effect rings: instances handed out in turn, effects played under an id, and kinds the
// pool does not know.
#include "game/effects/vfx_pool.h"

#include <gtest/gtest.h>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

// Fills a pool in which all kinds share one empty blueprint. Each ring holds six instances except
// that of kind 1, which holds none and serves the empty-ring case.
class EffectPool : public engine::testing::EngineTest {
 protected:
  EffectPool() {
    const engine::Blueprint& spark = engine.blueprints().Register("Spark", [](engine::GameObject&) {});
    engine::GameObject& object = scene().CreateObject("VFXPool");
    // The object stays inactive while the table is filled, so the pool comes alive with all its
    // entries in place.
    object.SetActive(false);
    pool = &object.AddComponent<VFXPool>();
    for (int i = 0; i < kVFXTypeCount; ++i) {
      pool->VFXData.Entries.push_back({std::string(ToString(static_cast<VFXType>(i))), &spark, i == 1 ? 0 : 6});
    }
    object.SetActive(true);
  }
  VFXPool* pool = nullptr;
};

TEST_F(EffectPool, TheSeventhRequestOfARingOfSixReusesTheFirst) {
  VFXPool::VFXInstance* first = VFXPool::PlayVFX(VFXType::BuffYellow, {1, 0, 0});
  // These five take the rest of the ring. The next request, the seventh, wraps round to the first
  // instance, although that one was never stopped, and moves it to the new place.
  for (int i = 0; i < 5; ++i) EXPECT_NE(VFXPool::PlayVFX(VFXType::BuffYellow, {0, 0, 0}), first);
  VFXPool::VFXInstance* seventh = VFXPool::PlayVFX(VFXType::BuffYellow, {0, 0, 7});
  EXPECT_EQ(seventh, first);
  EXPECT_EQ(seventh->Effect->transform().position(), glm::vec3(0, 0, 7));
  EXPECT_TRUE(seventh->Effect->activeSelf());
}

TEST_F(EffectPool, PlayingUnderAnIdStopsTheEffectPlayedBeforeUnderIt) {
  VFXPool::VFXInstance* first = VFXPool::PlayVFX(VFXType::ExplosionSmokeRay, {3, 0, 0}, "station");
  VFXPool::VFXInstance* second = VFXPool::PlayVFX(VFXType::ExplosionSmokeRay, {4, 0, 0}, "station");
  EXPECT_FALSE(first->Effect->activeSelf());
  // A stopped instance is switched off, put back at the origin and hung under the pool again.
  EXPECT_EQ(first->Effect->transform().position(), glm::vec3(0));
  EXPECT_EQ(first->Effect->transform().parent(), &pool->transform());
  EXPECT_TRUE(second->Effect->activeSelf());
  // Stopping an id that nothing plays under must leave the other effects running.
  VFXPool::StopVFX("nothing under this id");
  EXPECT_TRUE(second->Effect->activeSelf());
  VFXPool::StopVFX("station");
  EXPECT_FALSE(second->Effect->activeSelf());
}

TEST_F(EffectPool, AnEmptyRingOrAnUnknownKindGivesNothingAndSaysSo) {
  // The log history is shared, so it is emptied to count only the errors of the two calls below,
  // one for each.
  engine::Log::ClearHistory();
  EXPECT_EQ(VFXPool::PlayVFX(VFXType::Hit, {0, 0, 0}), nullptr);
  EXPECT_EQ(VFXPool::PlayVFX(static_cast<VFXType>(42), {0, 0, 0}), nullptr);
  int errors = 0;
  for (const engine::LogLine& line : engine::Log::History()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 2);
}

}  // namespace
