#include "game/ui/developer_panel.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/imgui_layer.h"
#include "engine/render/renderer.h"
#include "game/data/game_data.h"
#include "game/pools/pool_controller.h"
#include "game/world/level.h"
#include "game/world/mission_context.h"

namespace {

// The last frames' durations, in milliseconds.
class FrameTimes {
 public:
  void Add(float milliseconds) {
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % samples_.size();
    count_ = std::min(count_ + 1, samples_.size());
  }
  float last() const { return samples_[(next_ + samples_.size() - 1) % samples_.size()]; }
  float average() const {
    return count_ == 0
               ? 0
               : std::accumulate(samples_.begin(), samples_.begin() + count_, 0.0f) / static_cast<float>(count_);
  }
  float worst() const { return count_ == 0 ? 0 : *std::max_element(samples_.begin(), samples_.begin() + count_); }

 private:
  std::array<float, 120> samples_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

void ShowMission() {
  const GameData* data = GameData::Instance();
  const MissionContext* mission = MissionContext::Current();
  if (!data) {
    ImGui::TextUnformatted("no game data");
    return;
  }
  ImGui::Text("mission %d (level file %d), attempt %d", data->Level(), data->Location(), data->Attempt());
  if (mission && mission->level()) {
    const ::Level& level = *mission->level();
    ImGui::Text("progress %.1f %% (%d of %d pieces)", 100.0f * level.GetProgress(), level.removedPiecesCount,
                level.totalPiecesCount);
  }
  ImGui::Text("money %d", data->Money());
  for (const auto& [name, value] : data->GetValues()) {
    ImGui::Text("%-6s game %d  level %d  total %d", name.c_str(), value->Game(), value->Level(), value->Total());
  }
}

void ShowPools() {
  const PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!pools) return;
  ImGui::Text("pooled objects %d", pools->transform().childCount());
  for (const auto type : {ItemSystem::CollectableType::Money, ItemSystem::CollectableType::Stone,
                          ItemSystem::CollectableType::Wood, ItemSystem::CollectableType::Metal}) {
    // A null result is shown as zero loose pieces.
    const auto active = pools->GetActiveResources(type);
    ImGui::Text("loose %-6s %zu", ItemSystem::ToString(type).data(), active ? active->size() : 0);
  }
}

// What the last frame cost the game's thread and handed to the driver.
void ShowFrameCosts() {
  engine::Engine& engine = engine::Engine::Current();
  engine.SetMeasuringFrameCosts(true);  // from the frame the panel is first shown
  const engine::FrameCosts& costs = engine.lastFrameCosts();
  ImGui::Text("cpu: update %.2f ms, physics %.2f ms, render %.2f ms, frame end %.2f ms", costs.update, costs.physics,
              costs.render, costs.frameEnd);
  const engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
  if (!renderer) return;
  const engine::Renderer::Stats& stats = renderer->stats();
  ImGui::Text("draw calls %d (shadows %d), triangles %lld", stats.drawCalls + stats.shadowDrawCalls,
              stats.shadowDrawCalls, static_cast<long long>(stats.triangles));
  ImGui::Text("uploaded: %lld vertices, %lld bytes", static_cast<long long>(stats.verticesUploaded),
              static_cast<long long>(stats.bytesUploaded));
  ImGui::Text("meshes visible %d, shadow casters %d", stats.visibleMeshes, stats.shadowCasters);
}

}  // namespace

void AddDeveloperPanel(engine::ImGuiLayer& panels) {
  auto times = std::make_shared<FrameTimes>();
  panels.AddPanel("Game", [times] {
    times->Add(1000.0f * engine::Time::unscaledDeltaTime());
    ShowMission();
    ImGui::Separator();
    ShowPools();
    ImGui::Separator();
    ImGui::Text("frame %.2f ms, average %.2f ms, worst %.2f ms (last 120)", times->last(), times->average(),
                times->worst());
    ShowFrameCosts();
  });
}
