#include "game/world/level.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/nav/walkable_area.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/ui_dialogue.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/interaction_object.h"
#include "game/world/mission_context.h"
#include "game/world/mission_intro.h"
#include "game/world/next_level_object.h"

namespace {
constexpr glm::vec3 kPlayerStart{0, 0, 1.5f};
constexpr float kOutroProgress = 0.95f;
}  // namespace

void Level::SetLayout(const Layout& layout) {
  playerPoint = layout.playerPoint;
  housePoint = layout.housePoint;
  houseSize = layout.houseSize;
  partial = layout.partial;
  absolute = layout.absolute;
  interaction = layout.interaction;
  intro = layout.intro;
  ground = layout.ground;
}

bool Level::IsIntro() const { return intro && intro->IsPlaying(); }

glm::vec3 Level::OnPlot(glm::vec3 point) const {
  glm::vec3 nearest;
  if (!ground || !ground->NearestPoint(point, nearest)) return point;
  return {nearest.x, point.y, nearest.z};
}

void Level::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) return;
  focused = !focused;
  if (focused) return;
  const MissionContext* mission = MissionContext::Current();
  if (mission && mission->camera()) mission->camera()->SetCameraTarget(nullptr, 0.1f);
}

// Looks only at direct children and passes over those without the expected component. It appends
// to the lists and adds to the total, so a second call would count everything twice.
void Level::PreInitialize() {
  if (playerPoint) playerPoint->SetPosition(kPlayerStart);
  if (partial) {
    for (int i = 0; i < partial->childCount(); ++i) {
      auto* part = partial->GetChild(i)->gameObject().GetComponent<DestructiblePartial>();
      if (!part) continue;
      part->Initialize();
      // A partial part counts with each of its pieces, an absolute one as a single piece. Two
      // partial parts of 40 pieces and three absolute ones make a total of 83.
      totalPieces.insert(totalPieces.end(), part->destructiblePieces().begin(), part->destructiblePieces().end());
      partialDestructible.push_back(part);
    }
  }
  if (absolute) {
    for (int i = 0; i < absolute->childCount(); ++i) {
      auto* part = absolute->GetChild(i)->gameObject().GetComponent<DestructibleAbsolute>();
      if (!part) continue;
      part->Initialize();
      ++totalPiecesCount;
      absoluteDestructible.push_back(part);
    }
  }
  if (interaction) {
    for (int i = 0; i < interaction->childCount(); ++i) {
      if (auto* station = interaction->GetChild(i)->gameObject().GetComponent<InteractionObject>()) {
        interactionObjects.push_back(station);
      }
    }
  }
  totalPiecesCount += static_cast<int>(totalPieces.size());
}

void Level::Initialize() {
  if (MissionContext* mission = MissionContext::Current()) mission->SetLevel(this);
  isInitialized = true;
  ShowProgress(0);
}

void Level::ShowProgress(float progress) const {
  if (MissionContext* mission = MissionContext::Current()) mission->ShowLevelProgress(progress);
}

void Level::AfterInitialize() {
  UpdateProgress();
  if (intro) intro->Initialize(introShowed > 0);
  // A nonzero outroShowed keeps UpdateProgress from playing the outro, so the station is opened
  // directly here. Both counters of shown scenes must therefore be set before this call.
  if (outroShowed > 0) {
    if (NextLevelObject* next = TryGetInteractionObject<NextLevelObject>()) {
      if (intro) intro->ForceOutro();
      next->Enable(true);
    }
  }
}

void Level::RemovePiece() {
  ++removedPiecesCount;
  UpdateProgress();
}

void Level::UpdateProgress() {
  const float progress = GetProgress();
  ShowProgress(progress);
  // With a total of 83, the outro starts at the 79th piece (0.952), not at the 78th (0.940). A
  // level without pieces gives 0/0, which is NaN; the negated comparison is then true and returns.
  if (!(progress >= kOutroProgress) || outroShowed != 0) return;
  // Set before the station is looked up, so a missing station is logged once and not again for
  // every further piece.
  outroShowed = 1;
  NextLevelObject* next = TryGetInteractionObject<NextLevelObject>();
  if (!next) {
    engine::Log::Error("NextLevelObject = Null ");
    return;
  }
  if (!intro) {
    next->Enable(true);
    return;
  }
  // The outro calls back later, when the station may be gone, so the callback holds a Ref and
  // tests it rather than keeping a raw pointer.
  intro->Outro(&next->transform(), [station = engine::Ref<NextLevelObject>(next)] {
    if (NextLevelObject* open = station.Get()) open->Enable(true);
  });
}

float Level::GetProgress() const {
  return static_cast<float>(removedPiecesCount) / static_cast<float>(totalPiecesCount);
}

void Level::AddLooseItem(ItemSystem::CollectableItem& item) {
  // Picked up, it leaves the list. Small enough to live inside the handler: listing allocates nothing.
  auto unlist = [level = engine::Ref<Level>(this)](ItemSystem::BaseItem& collected) {
    if (Level* self = level.Get()) std::erase(self->collectableItems, &collected);
  };
  if (item.OnCollect) {
    // Whatever the item already runs when picked up runs as well.
    item.OnCollect = [unlist, previous = std::move(item.OnCollect)](ItemSystem::BaseItem& collected) {
      unlist(collected);
      previous(collected);
    };
  } else {
    item.OnCollect = unlist;
  }
  collectableItems.push_back(&item);
}

void Level::TransitionToNext() {
  NextLevelObject* next = TryGetInteractionObject<NextLevelObject>();
  if (next) next->gameObject().SetActive(false);
  MissionContext* mission = MissionContext::Current();
  if (!mission) return;
  mission->LevelUp();
  if (!intro) {
    mission->NextLevel();
    return;
  }
  // Read again at the end of the drive: the game core may be gone by then.
  intro->Next(next ? &next->transform() : nullptr, [] {
    if (MissionContext* current = MissionContext::Current()) current->NextLevel();
  });
}

// The bubble hangs in the world until the UI root's world canvas takes it.
void Level::CharacterDialog() {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIDialogue* dialogue = pools ? pools->GetCharacterDialog() : nullptr;
  if (!dialogue) return;
  dialogue->SetText("Hello");
  dialogue->Initialize();
}

std::vector<glm::vec3> Level::RandomPointsInAnnulus(glm::vec3 origin, int amount, float minRadius,
                                                    float maxRadius) const {
  std::vector<glm::vec3> points;
  const MissionContext* mission = MissionContext::Current();
  const glm::vec3 from = mission && mission->player() ? mission->player()->transform().position() : origin;
  const glm::vec3 away = origin - from;
  const glm::vec3 d = glm::dot(away, away) > 0 ? glm::normalize(away) : glm::vec3(0);
  for (int i = 0; i < amount; ++i) {
    const glm::vec2 circle = engine::Random::insideUnitCircle();
    const glm::vec2 u = glm::dot(circle, circle) > 1e-12f ? glm::normalize(circle) : glm::vec2(1, 0);
    const float v = engine::Random::value();
    const float r = std::sqrt(minRadius * minRadius + (maxRadius * maxRadius - minRadius * minRadius) * v);
    points.push_back(origin + glm::vec3(u.x * r, 0, u.y * r) + d * r);
  }
  return points;
}
