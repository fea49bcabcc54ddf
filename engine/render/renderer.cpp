#include "engine/render/renderer.h"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_programs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/render/shader_program.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_map.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/unlit_batch.h"
#include "engine/render/unlit_geometry.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr Color kNoCameraColor{0.53f, 0.78f, 0.96f, 1};
constexpr int kMainTextureUnit = 0;
constexpr int kShadowTextureUnit = 1;

enum BlendedKind { kLine, kSprite, kParticles };

// The shaders' linear space: colours squared (see the mesh shader).
glm::vec3 ToLinear(Color color) { return glm::vec3(color) * glm::vec3(color); }

// The material's fill axis over the mesh: its low end and one over its length.
glm::vec2 FillRange(const Mesh& mesh, glm::vec3 axis) {
  const Bounds& bounds = mesh.bounds();
  const float middle = glm::dot(bounds.center, axis);
  // Projects the box onto the axis. A box centred at y = 1 with extent 2 along a y axis runs from
  // -1 to 3, giving (-1, 0.25). A mesh flat along the axis gets 0 instead of a division by zero.
  const float half = glm::dot(glm::abs(axis), bounds.extents);
  return {middle - half, half > 0 ? 1.0f / (2 * half) : 0.0f};
}

// Light space (-1..1) to the shadow map's texture coordinates and depth (0..1).
glm::mat4 ShadowMapCoordinates(const glm::mat4& lightViewProjection) {
  // glm fills matrices column by column, so the last four numbers are the shift. Each of x, y and
  // z is halved and moved by 0.5: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
  const glm::mat4 bias(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
  return bias * lightViewProjection;
}

}  // namespace

Renderer::Renderer(Engine& engine, Window& window)
    : engine_(&engine),
      registry_(&RenderRegistry::Of(engine)),
      window_(&window),
      meshPrograms_(std::make_unique<MeshPrograms>()),
      positionsProgram_(
          std::make_unique<ShaderProgram>("positions", shaders::kInstancedPositionVertex, shaders::kFlatFragment)),
      unlitProgram_(std::make_unique<ShaderProgram>("unlit", shaders::kUnlitVertex, shaders::kUnlitFragment)),
      unlitSquareProgram_(
          std::make_unique<ShaderProgram>("unlit squares", shaders::kUnlitSquareVertex, shaders::kUnlitFragment)),
      skyProgram_(std::make_unique<ShaderProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment)),
      shadowMap_(std::make_unique<ShadowMap>(settings_.shadowResolution)),
      batcher_(std::make_unique<MeshBatcher>()),
      unlit_(std::make_unique<UnlitBatch>()),
      white_(Texture::White()),
      particleTexture_(Texture::SoftCircle()) {
  glGenVertexArrays(1, &emptyVao_);
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (driver.find("llvmpipe") != std::string_view::npos || driver.find("softpipe") != std::string_view::npos) {
    settings_.antialiasingSamples = 0;
  }
  frame_.Ensure(window.drawableSize(), settings_.antialiasingSamples);
}

Renderer::~Renderer() {
  // If the context has gone, its vertex arrays went with it and GL must not be called any more.
  if (GlContextAlive()) glDeleteVertexArrays(1, &emptyVao_);
}

void Renderer::OnRender() {
  const glm::ivec2 size = window_->drawableSize();
  engine_->SetScreenSize(size);
  frame_.Ensure(size, settings_.antialiasingSamples);
  frame_.Bind();
  stats_ = {};
  meshProgramsSetThisFrame_ = 0;

  const Camera* camera = Camera::main(*engine_);
  const Color background = camera ? camera->backgroundColor() : kNoCameraColor;
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.x, background.y, background.z, background.w);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!camera) {
    cameraView_ = {};
    cameraView_.viewport = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    return;
  }
  cameraView_ = CameraView::Of(*camera);

  SetUpSun(*camera);
  const FrustumPlanes view = camera->CalculateFrustumPlanes();
  MeshBatcher::ShadowVolume shadowVolume{
      view, lightDirection_ * settings_.longestShadow, {1 / shadowMap_->halfSize(), true}};
  constexpr int kFarPlane = 5;
  shadowVolume.receivers[kFarPlane] =
      Plane(-cameraView_.forward, cameraView_.position + cameraView_.forward * settings_.shadowDistance);
  batcher_->Prepare(registry_->meshRenderers.items(), view, MeshBatcher::DetailScale::Of(cameraView_.projection),
                    shadowsThisFrame_ ? &shadowVolume : nullptr);
  stats_.visibleMeshes = batcher_->visibleCount();
  stats_.shadowCasters = batcher_->shadowCasterCount();
  CountUpload(batcher_->instanceUpload());
  if (shadowsThisFrame_) DrawShadows();

  frame_.Bind();
  const Rect viewport = cameraView_.viewport;
  glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
             static_cast<GLsizei>(viewport.height));
  DrawOpaqueMeshes();
  if (settings_.skyGradient) DrawSky(background);
  DrawSilhouettes();
  DrawTransparentMeshes();
  DrawBlended();
  LeavePlainState(size);
}

void Renderer::LeavePlainState(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
}

void Renderer::SetUpSun(const Camera& camera) {
  // The light enabled first acts as the sun and others are ignored. With none, the direction is
  // straight down but the colour is black, leaving ambient light alone.
  const Light* sun = registry_->lights.empty() ? nullptr : registry_->lights.items().front();
  lightDirection_ = sun ? glm::normalize(sun->direction()) : glm::vec3(0, -1, 0);
  lightColor_ = sun ? Color(ToLinear(sun->color()) * sun->intensity(), 1) : Colors::black;
  shadowStrength_ = sun ? glm::clamp(sun->shadowStrength(), 0.0f, 1.0f) : 0.0f;
  // Also picks the mesh shader variant later, so surfaces read the shadow map only in frames that
  // draw it.
  shadowsThisFrame_ = sun && sun->shadows() != LightShadows::None && shadowStrength_ > 0;
  if (!shadowsThisFrame_) return;
  const int resolution = glm::clamp(settings_.shadowResolution, 256, 8192);
  // Compares against the clamped value. A setting of 100 becomes 256 and matches the existing map;
  // compared unclamped, it would rebuild the map every frame.
  if (shadowMap_->resolution() != resolution) shadowMap_ = std::make_unique<ShadowMap>(resolution);
  shadowMap_->Fit(camera, lightDirection_, settings_.shadowDistance);
}

void Renderer::DrawShadows() {
  shadowMap_->BeginWriting();
  positionsProgram_->Use();
  positionsProgram_->Set("uViewProjection", shadowMap_->lightViewProjection());
  positionsProgram_->Set("uTowardCamera", 0.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  for (const MeshBatcher::Batch& batch : batcher_->shadowBatches()) {
    Submit(batch, stats_.shadowDrawCalls, MeshBatcher::Attributes::PositionsOnly);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawSky(Color horizon) {
  // After the opaque meshes, so only the uncovered pixels are shaded.
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a fragment exactly on the far plane pass against the cleared depth, which
  // plain less would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  skyProgram_->Use();
  skyProgram_->Set("uHorizonColor", horizon);
  skyProgram_->Set("uTopColor", settings_.skyTopColor);
  glBindVertexArray(emptyVao_);
  // No vertex attributes are supplied, so the vertex shader has to produce the triangle's three
  // corners itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void Renderer::SetFrameUniforms(ShaderProgram& program) {
  program.Set("uViewProjection", cameraView_.viewProjection);
  program.Set("uMainTexture", kMainTextureUnit);
  program.Set("uLightDirection", lightDirection_);
  program.Set("uLightColor", glm::vec3(lightColor_));
  program.Set("uShadowStrength", shadowStrength_);
  program.Set("uShadowMap", kShadowTextureUnit);
  program.Set("uShadowMatrix", ShadowMapCoordinates(shadowMap_->lightViewProjection()));
  program.Set("uShadowNormalOffset", shadowMap_->texelWorldSize() * 1.5f);
  program.Set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_->resolution()));
  program.Set("uAmbientSky", ToLinear(settings_.ambientSky));
  program.Set("uAmbientGround", ToLinear(settings_.ambientGround));
  program.Set("uCameraPosition", cameraView_.position);
  const Color fog = cameraView_.camera ? cameraView_.camera->backgroundColor() : kNoCameraColor;
  program.Set("uFogColor", glm::vec3(fog));
  const bool fogOn = settings_.fogEnd > settings_.fogStart;
  program.Set("uFogRange",
              glm::vec2(settings_.fogStart, fogOn ? 1.0f / (settings_.fogEnd - settings_.fogStart) : 0.0f));
}

void Renderer::BeginMeshPass() {
  currentMeshProgram_ = nullptr;  // another program may have been in use since
  shadowMap_->BindTexture(kShadowTextureUnit);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // meshes wind clockwise as seen from outside
  // This only chooses the side; DrawMeshBatches turns culling on or off for each material.
  glCullFace(GL_BACK);
}

ShaderProgram& Renderer::UseMeshProgram(const Material& material) {
  const MeshPrograms::Variant variant{.textured = material.mainTexture() != nullptr,
                                      .lit = material.shading() == Shading::Lit,
                                      .shadows = shadowsThisFrame_};
  ShaderProgram& program = meshPrograms_->Get(variant);
  // Neighbouring batches with the same variant skip the switch.
  if (&program != currentMeshProgram_) {
    program.Use();
    const unsigned bit = 1u << MeshPrograms::IndexOf(variant);
    // Uniforms stay with their program, so once per frame is enough even when passes return to it.
    // Slot 3, for example, is tracked as bit 8.
    if ((meshProgramsSetThisFrame_ & bit) == 0) SetFrameUniforms(program);
    meshProgramsSetThisFrame_ |= bit;
    currentMeshProgram_ = &program;
  }
  return program;
}

void Renderer::DrawMeshBatches(const std::vector<MeshBatcher::Batch>& batches) {
  for (const MeshBatcher::Batch& batch : batches) {
    const Material& material = *batch.material;
    ShaderProgram& program = UseMeshProgram(material);
    program.Set("uColor", material.color());
    program.Set("uHasFill", material.hasFill() ? 1 : 0);
    program.Set("uFillColor", material.fillColor());
    program.Set("uFillAxis", material.fillAxis());
    program.Set("uFillRange", FillRange(*batch.mesh, material.fillAxis()));
    if (material.mainTexture()) material.mainTexture()->Bind(kMainTextureUnit);
    if (material.doubleSided()) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
    }
    glStencilFunc(GL_ALWAYS, batch.silhouette ? 1 : 0, 0xFF);
    if (material.blendMode() == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    if (material.blendMode() == BlendMode::Transparent) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Submit(batch, stats_.drawCalls);
  }
  glDisable(GL_CULL_FACE);
}

void Renderer::DrawOpaqueMeshes() {
  BeginMeshPass();
  // The stencil marks where the nearest surface is one that shows a silhouette (each batch sets
  // its own value).
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  DrawMeshBatches(batcher_->opaqueBatches());
  glDisable(GL_STENCIL_TEST);
}

void Renderer::DrawSilhouettes() {
  const auto& batches = batcher_->opaqueBatches();
  if (std::none_of(batches.begin(), batches.end(), [](const MeshBatcher::Batch& b) { return b.silhouette; })) return;
  positionsProgram_->Use();
  positionsProgram_->Set("uViewProjection", cameraView_.viewProjection);
  positionsProgram_->Set("uColor", settings_.silhouetteColor);
  positionsProgram_->Set("uCameraPosition", cameraView_.position);
  positionsProgram_->Set("uTowardCamera", std::max(settings_.silhouetteClearance, 0.0f));
  currentMeshProgram_ = nullptr;
  // Only the hidden parts (behind what the depth holds), front faces, each pixel once: not where
  // the renderer itself is the nearest surface (stencil 1), nor where a silhouette already lies.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const MeshBatcher::Batch& batch : batches) {
    if (batch.silhouette) Submit(batch, stats_.drawCalls, MeshBatcher::Attributes::PositionsOnly);
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
}

void Renderer::DrawTransparentMeshes() {
  if (batcher_->transparentBatches().empty()) return;
  BeginMeshPass();
  glEnable(GL_BLEND);
  // Depth is still tested, so opaque meshes hide these, but not written, so one transparent
  // surface does not block another drawn after it.
  glDepthMask(GL_FALSE);
  DrawMeshBatches(batcher_->transparentBatches());
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::DrawBlended() {
  blended_.clear();
  const auto depthOf = [&](glm::vec3 p) { return glm::dot(p - cameraView_.position, cameraView_.forward); };
  for (const LineRenderer* line : registry_->lineRenderers) {
    blended_.push_back({depthOf(line->transform().position()), line, kLine});
  }
  for (const SpriteRenderer* sprite : registry_->spriteRenderers) {
    blended_.push_back({depthOf(sprite->transform().position()), sprite, kSprite});
  }
  for (const ParticleSystem* system : registry_->particleSystems) {
    if (system->particleCount() > 0) blended_.push_back({depthOf(system->transform().position()), system, kParticles});
  }
  if (blended_.empty()) return;
  std::sort(blended_.begin(), blended_.end(),
            [](const BlendedItem& a, const BlendedItem& b) { return a.depth > b.depth; });

  unlit_->Clear();
  for (const BlendedItem& item : blended_) {
    switch (item.kind) {
      case kLine: AppendLine(*static_cast<const LineRenderer*>(item.item), cameraView_, linePoints_, *unlit_); break;
      case kSprite: AppendSprite(*static_cast<const SpriteRenderer*>(item.item), *unlit_); break;
      case kParticles:
        AppendParticles(*static_cast<const ParticleSystem*>(item.item), *particleTexture_, *unlit_);
        break;
    }
  }
  unlitProgram_->Use();
  unlitProgram_->Set("uViewProjection", cameraView_.viewProjection);
  unlitSquareProgram_->Use();
  unlitSquareProgram_->Set("uViewProjection", cameraView_.viewProjection);
  unlitSquareProgram_->Set("uRight", cameraView_.right);
  unlitSquareProgram_->Set("uUp", cameraView_.up);
  glEnable(GL_DEPTH_TEST);
  unlit_->Draw(*unlitProgram_, *unlitSquareProgram_, *white_);
  stats_.drawCalls += unlit_->drawCallCount();
  stats_.triangles += unlit_->triangleCount();
  CountUpload(unlit_->upload());
}

void Renderer::WarmUp(std::span<const Material* const> materials) {
  if (materials.empty()) return;
  if (!standIn_) standIn_ = std::make_unique<Mesh>(Meshes::Box());
  const CameraView frameView = cameraView_;
  const Stats frameStats = stats_;
  const bool frameShadows = shadowsThisFrame_;
  cameraView_ = {};
  shadowsThisFrame_ = true;
  meshProgramsSetThisFrame_ = 0;
  FrameTarget target;
  target.Ensure(glm::ivec2(4), settings_.antialiasingSamples);
  batcher_->PrepareStandIns(*standIn_, materials);
  DrawShadows();
  target.Bind();
  DrawOpaqueMeshes();
  if (settings_.skyGradient) DrawSky(Colors::white);
  DrawSilhouettes();
  DrawTransparentMeshes();
  LeavePlainState(target.size());
  cameraView_ = frameView;
  stats_ = frameStats;
  shadowsThisFrame_ = frameShadows;
  meshProgramsSetThisFrame_ = 0;
  frame_.Bind();
}

void Renderer::Submit(const MeshBatcher::Batch& batch, int& drawCalls, MeshBatcher::Attributes attributes) {
  CountUpload(batcher_->Draw(batch, attributes));
  ++drawCalls;
  stats_.triangles += static_cast<std::int64_t>(batch.mesh->indexCount() / 3) * batch.count;
}

void Renderer::CountUpload(const GpuUpload& upload) {
  stats_.verticesUploaded += upload.vertices;
  stats_.bytesUploaded += upload.bytes;
}

void Renderer::EndFrame() {
  // The copy comes before the swap, which puts the back buffer on screen.
  frame_.BlitToWindow(window_->drawableSize());
  window_->SwapBuffers();
}

PixelImage Renderer::CaptureFrame() const {
  PixelImage image;
  // Reads the off-screen frame, not the window, whose back buffer is undefined after a swap.
  image.size = frame_.size();
  frame_.ReadPixelsTopDown(image.rgba);
  // Blending leaves partial alpha behind; the picture on screen is opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
  const PixelImage image = CaptureFrame();
  // A failed write returns false without a log line here, so reporting it is up to the caller.
  if (!WritePng(file, image.size, image.rgba)) return false;
  Log::Info("Renderer : screenshot {}x{} written to {}", image.size.x, image.size.y, file.string());
  return true;
}

}  // namespace engine
