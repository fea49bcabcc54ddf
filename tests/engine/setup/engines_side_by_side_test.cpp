#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/walkable_area.h"
#include "engine/platform/haptics.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

struct World {
  explicit World(std::uint64_t seed) : engine(EngineSettings{.seed = seed}) {
    GameObject& root = engine.scene().CreateObject("Canvas");
    canvas = &root.AddComponent<Canvas>();
    GameObject& ground = engine.scene().CreateObject("Ground");
    ground.AddComponent<WalkableArea>().AddRectangle({0, 0}, {10, 10}, 0);
    mover = &engine.scene().CreateObject("Mover");
  }
  Engine engine;
  Canvas* canvas = nullptr;
  GameObject* mover = nullptr;
};

TEST(EnginesSideBySide, NeitherSeesTheOthersCanvasesAreasRandomNumbersTweensOrHaptics) {
  Log::SetEcho(false);
  RandomSource reference(7);
  const float draw1 = reference.Value();
  const float draw2 = reference.Value();
  auto first = std::make_unique<World>(7);
  EXPECT_EQ(Random::value(), draw1);
  auto second = std::make_unique<World>(7);  // the newer one is current now

  // The second engine did not reseed the first: each goes on with a stream of its own.
  EXPECT_EQ(Random::value(), draw1);
  EXPECT_EQ(first->engine.random().Value(), draw2);

  ASSERT_EQ(Canvas::enabledCanvases(first->engine).size(), 1u);
  EXPECT_EQ(Canvas::enabledCanvases(first->engine)[0], first->canvas);
  ASSERT_EQ(Canvas::enabledCanvases(second->engine).size(), 1u);
  EXPECT_EQ(Canvas::enabledCanvases(second->engine)[0], second->canvas);
  EXPECT_EQ(first->engine.service<WalkableAreas>().count(), 1u);
  EXPECT_EQ(second->engine.service<WalkableAreas>().count(), 1u);

  // Moving the second's ground away leaves the first's where it was.
  second->engine.scene().Find("Ground")->transform().SetPosition({100, 0, 0});
  NavMeshHit hit;
  EXPECT_TRUE(first->engine.service<WalkableAreas>().SamplePosition({0, 0, 0}, hit, 0.1f));
  EXPECT_FALSE(second->engine.service<WalkableAreas>().SamplePosition({0, 0, 0}, hit, 0.1f));

  // A tween runs in the engine of its target, whichever engine is current when it is made.
  const Tween tween = Tweens::Move(first->mover->transform(), {10, 0, 0}, 1);
  EXPECT_TRUE(tween.active());
  EXPECT_EQ(TweenManager::Of(first->engine).playingCount(), 1u);
  EXPECT_EQ(TweenManager::Of(second->engine).playingCount(), 0u);
  second->engine.Step(0.5f);
  EXPECT_EQ(first->mover->transform().position(), glm::vec3(0));
  first->engine.Step(0.5f);
  first->engine.Step(0.5f);
  first->engine.Step(0.1f);
  EXPECT_EQ(first->mover->transform().position(), glm::vec3(10, 0, 0));

  // Screen size and default font are the engine's own.
  second->engine.SetScreenSize({800, 600});
  EXPECT_EQ(first->engine.screenSize(), Screen::kDefaultSize);
  EXPECT_EQ(Screen::size(), glm::ivec2(800, 600));
  const auto font = Font::Load("/nonexistent.ttf");
  Font::SetDefaultFont(second->engine, font.get());
  EXPECT_EQ(Font::defaultFont(first->engine), nullptr);
  EXPECT_EQ(Font::defaultFont(second->engine), font.get());
  Font::SetDefaultFont(second->engine, nullptr);

  // So are the patterns felt: the facade plays in the current engine.
  HapticsState::Of(first->engine).Play(HapticPattern::Heavy);
  Haptics::Play(HapticPattern::Light);
  EXPECT_EQ(HapticsState::Of(first->engine).RecentPatterns(), std::vector{HapticPattern::Heavy});
  EXPECT_EQ(HapticsState::Of(second->engine).RecentPatterns(), std::vector{HapticPattern::Light});

  // When the newer engine goes, the first is current again and the facades read it.
  second.reset();
  EXPECT_EQ(Engine::CurrentOrNull(), &first->engine);
  EXPECT_EQ(Canvas::enabledCanvases().size(), 1u);
  EXPECT_EQ(Screen::size(), Screen::kDefaultSize);
  Log::ClearHistory();
}

// Says its object's name every frame.
class Talker : public Component {
 public:
  void Update() override { Log::Info("Talker : {}", gameObject().name()); }
};

TEST(EnginesSideBySide, EachSeesItsOwnLogLinesAndThoseLoggedBeforeAnyEngine) {
  Log::SetEcho(false);
  Log::ClearHistory();
  Log::Info("before any engine");
  Engine first;
  first.scene().CreateObject("first speaks").AddComponent<Talker>();
  Engine second;  // current from here on
  second.scene().CreateObject("second speaks").AddComponent<Talker>();

  first.Step(0.1f);  // the older engine's frame logs in its own name, though it is not current
  second.Step(0.1f);
  Log::Info("while the second is current");

  EXPECT_TRUE(Log::Contains(first, "before any engine"));
  EXPECT_TRUE(Log::Contains(second, "before any engine"));
  EXPECT_EQ(Log::Count(first, "Talker : first speaks"), 1u);
  EXPECT_FALSE(Log::Contains(first, "Talker : second speaks"));
  EXPECT_FALSE(Log::Contains(first, "while the second is current"));
  EXPECT_EQ(Log::Count(second, "Talker : second speaks"), 1u);
  EXPECT_FALSE(Log::Contains(second, "Talker : first speaks"));
  EXPECT_TRUE(Log::Contains("while the second is current")) << "the plain reads are the current engine's";
  EXPECT_FALSE(Log::Contains("Talker : first speaks"));
  EXPECT_EQ(Log::History(first).size(), 2u);
  EXPECT_EQ(Log::History(second).size(), 3u);
  Log::ClearHistory();
}

TEST(EnginesSideBySide, TheLogKeepsTheNewestLinesOnceItsHistoryIsFull) {
  Log::SetEcho(false);
  Log::ClearHistory();
  const std::size_t capacity = Log::HistoryCapacity();
  for (std::size_t i = 0; i < capacity + 3; ++i) Log::Info("line {}", i);
  const std::vector<LogLine> history = Log::History();
  ASSERT_EQ(history.size(), capacity);
  EXPECT_EQ(history.front().text, "line 3");
  EXPECT_EQ(history.back().text, fmt::format("line {}", capacity + 2));
  Log::ClearHistory();
}

}  // namespace
}  // namespace engine
