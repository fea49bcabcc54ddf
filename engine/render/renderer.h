#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/render/camera_view.h"
#include "engine/render/color.h"
#include "engine/render/frame_target.h"
#include "engine/render/image_file.h"
#include "engine/render/mesh_batcher.h"

namespace engine {

class Camera;
class Engine;
class Material;
class Mesh;
class MeshPrograms;
class RenderRegistry;
class ShaderProgram;
class ShadowMap;
class Texture;
class UnlitBatch;
class Window;

struct RenderSettings {
  Color ambientSky{0.56f, 0.61f, 0.70f, 1};     // light from above on sides the sun misses
  Color ambientGround{0.36f, 0.34f, 0.31f, 1};  // light bounced from below
  // Behind everything: the camera's background colour at the bottom fading to this at the top.
  bool skyGradient = true;
  Color skyTopColor{0.36f, 0.62f, 0.93f, 1};
  // Far things fade into the camera's background colour.
  float fogStart = 40;
  float fogEnd = 110;  // fogEnd <= fogStart turns fog off
  // Multisampling of the frame (0 or 1: off). Off by default on software OpenGL, where it would
  // double the frame time.
  int antialiasingSamples = 4;
  float shadowDistance = 45;  // along the view; nothing further receives shadows
  float longestShadow = 20;   // casters further than this from what they shade are left out
  int shadowResolution = 1024;
  // Hidden parts of renderers that show silhouettes, blended over what hides them when it lies
  // further than silhouetteClearance in front (not what the character holds or carries).
  Color silhouetteColor{1, 1, 1, 0.5f};
  float silhouetteClearance = 0.6f;
};

// Draws the scene through the main camera into an offscreen frame: shadow pass, opaque meshes
// (instanced), sky, the silhouettes of hidden renderers that show them, then blended meshes,
// lines, sprites and particles. It leaves that frame bound with
// its depth, viewport set to the whole frame, so systems added after it draw on top in their own
// OnRender. EndFrame() then shows the frame in the window.
class Renderer : public FrameSystem {
 public:
  // What the last frame handed to the driver.
  struct Stats {
    int visibleMeshes = 0;
    int shadowCasters = 0;
    int drawCalls = 0;           // the main passes: meshes, silhouettes, lines, sprites, particles
    int shadowDrawCalls = 0;     // the shadow map's pass
    std::int64_t triangles = 0;  // of every pass
    std::int64_t verticesUploaded = 0;
    std::int64_t bytesUploaded = 0;  // vertices, indices, instance data
  };

  // Needs the window's OpenGL context to be current.
  Renderer(Engine& engine, Window& window);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  RenderSettings& settings() { return settings_; }
  void OnRender() override;
  void EndFrame();
  // A software OpenGL driver compiles each program for each pipeline state (blending, depth,
  // stencil, formats) at its first draw. This draws a stand-in box with each material through
  // every pass of a frame with shadows (shadow map, opaque, sky, silhouettes, transparent) into a
  // small target of the frame's formats, so a later frame with these materials finds the work
  // done. Nothing of it reaches the window or the frame's figures.
  void WarmUp(std::span<const Material* const> materials);

  const CameraView& cameraView() const { return cameraView_; }
  glm::ivec2 frameSize() const { return frame_.size(); }
  const Stats& stats() const { return stats_; }

  // The last drawn frame (including what was drawn over it), first row at the top.
  PixelImage CaptureFrame() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;

 private:
  void SetUpSun(const Camera& camera);
  void DrawShadows();
  void DrawSky(Color horizon);
  void BeginMeshPass();
  ShaderProgram& UseMeshProgram(const Material& material);
  void DrawMeshBatches(const std::vector<MeshBatcher::Batch>& batches);
  void DrawOpaqueMeshes();
  void DrawTransparentMeshes();
  void DrawSilhouettes();
  void DrawBlended();
  // Hands the frame over to whatever draws next, in a plain state.
  void LeavePlainState(glm::ivec2 size);
  void SetFrameUniforms(ShaderProgram& program);
  // Draws one batch and counts it in the frame's figures.
  void Submit(const MeshBatcher::Batch& batch, int& drawCalls,
              MeshBatcher::Attributes attributes = MeshBatcher::Attributes::All);
  void CountUpload(const GpuUpload& upload);

  Engine* engine_;
  RenderRegistry* registry_;
  Window* window_;
  RenderSettings settings_;
  FrameTarget frame_;
  CameraView cameraView_;
  Stats stats_;
  std::unique_ptr<MeshPrograms> meshPrograms_;
  ShaderProgram* currentMeshProgram_ = nullptr;
  unsigned meshProgramsSetThisFrame_ = 0;  // a bit per variant whose frame uniforms are set
  // Instanced positions in a flat colour: the shadow map's depth (no colour buffer) and the
  // silhouettes. One program for both, as a software driver compiles each program's vertex stage
  // once more.
  std::unique_ptr<ShaderProgram> positionsProgram_;
  std::unique_ptr<ShaderProgram> unlitProgram_;
  std::unique_ptr<ShaderProgram> unlitSquareProgram_;
  std::unique_ptr<ShaderProgram> skyProgram_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<MeshBatcher> batcher_;
  std::unique_ptr<UnlitBatch> unlit_;
  std::shared_ptr<Texture> white_;
  std::shared_ptr<Texture> particleTexture_;
  std::unique_ptr<Mesh> standIn_;  // what WarmUp draws
  std::uint32_t emptyVao_ = 0;
  bool shadowsThisFrame_ = false;
  glm::vec3 lightDirection_{0, -1, 0};
  Color lightColor_ = Colors::black;
  float shadowStrength_ = 0;

  struct BlendedItem {
    float depth;
    const void* item;
    int kind;
  };
  std::vector<BlendedItem> blended_;
  std::vector<glm::vec3> linePoints_;
};

}  // namespace engine
