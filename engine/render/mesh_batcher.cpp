#include "engine/render/mesh_batcher.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr GLuint kModelAttribute = 3;  // three rows: 3..5
constexpr GLuint kColorAttribute = 6;
constexpr GLuint kParamsAttribute = 7;
constexpr std::size_t kNearPlane = 4;  // of the frustum planes: left, right, bottom, top, near, far

// Reduces the two fill properties to one filled fraction. A property counts when either the
// renderer or its material sets it, and _Fill wins over _FillAmount. A _FillAmount of 0.2 gives
// 0.3; with neither set the result is 0.
float FillLevel(const MeshRenderer& renderer) {
  const Material& material = *renderer.material();
  const auto has = [&](int id) { return renderer.properties().HasFloat(id) || material.properties().HasFloat(id); };
  if (has(ShaderProperty::Fill)) return renderer.GetFloat(ShaderProperty::Fill);
  if (has(ShaderProperty::FillAmount)) return 0.5f - renderer.GetFloat(ShaderProperty::FillAmount);
  return 0;
}

// The renderer's mesh, or the coarsest stand-in still covering enough of the view.
Mesh* MeshAtDetail(Mesh* mesh, const Bounds& bounds, float depth, const MeshBatcher::DetailScale& detail) {
  if (!mesh->coarser() || detail.perUnit <= 0) return mesh;
  const float covered =
      glm::length(bounds.extents) * detail.perUnit / (detail.orthographic ? 1 : std::max(depth, 1e-3f));
  while (mesh->coarser() && covered < mesh->coarserBelow()) mesh = mesh->coarser();
  return mesh;
}

}  // namespace

MeshBatcher::DetailScale MeshBatcher::DetailScale::Of(const glm::mat4& projection) {
  // A perspective projection puts the depth into w (its last column 0 0 -1 0 or 0 0 1 0).
  return {projection[1][1], projection[3][3] != 0};
}

MeshBatcher::MeshBatcher() { glGenBuffers(1, &instanceBuffer_); }

MeshBatcher::~MeshBatcher() {
  if (GlContextAlive()) glDeleteBuffers(1, &instanceBuffer_);
}

void MeshBatcher::Prepare(const std::vector<MeshRenderer*>& renderers, const FrustumPlanes& view,
                          DetailScale viewDetail, const ShadowVolume* shadow) {
  viewEntries_.clear();
  shadowEntries_.clear();
  casterCandidates_.clear();
  glm::vec3 receiversMin(std::numeric_limits<float>::max());
  glm::vec3 receiversMax(std::numeric_limits<float>::lowest());
  for (const MeshRenderer* renderer : renderers) {
    Mesh* mesh = renderer->mesh().get();
    const Material* material = renderer->material().get();
    if (!mesh || !material || mesh->indexCount() == 0) continue;
    const Bounds bounds = renderer->bounds();
    const float depth = view[kNearPlane].GetDistanceToPoint(bounds.center);
    Entry entry{material->blendMode() != BlendMode::Opaque, material, MeshAtDetail(mesh, bounds, depth, viewDetail),
                renderer, renderer->showsSilhouette() && material->blendMode() == BlendMode::Opaque};
    if (IntersectsFrustum(view, bounds.center, bounds.extents)) {
      viewEntries_.push_back(entry);
      viewEntries_.back().order = entry.transparent ? -depth : depth;
      if (renderer->receiveShadows()) {
        receiversMin = glm::min(receiversMin, bounds.min());
        receiversMax = glm::max(receiversMax, bounds.max());
      }
    }
    if (shadow && renderer->castShadows() && !entry.transparent) {
      Entry caster = entry;
      caster.mesh = MeshAtDetail(mesh, bounds, depth, shadow->detail);
      casterCandidates_.push_back({caster, bounds});
    }
  }
  for (const Candidate& candidate : casterCandidates_) {
    const Bounds& b = candidate.bounds;
    // No shadow falls lower than the lowest receiver: the sweep ends where the caster's top meets it.
    glm::vec3 sweep = shadow->sweep;
    if (sweep.y < 0) sweep *= glm::clamp((b.max().y - receiversMin.y) / -sweep.y, 0.0f, 1.0f);
    const glm::vec3 low = glm::max(glm::min(b.min(), b.min() + sweep), receiversMin);
    const glm::vec3 high = glm::min(glm::max(b.max(), b.max() + sweep), receiversMax);
    if (glm::any(glm::greaterThan(low, high))) continue;
    const Bounds reach = Bounds::FromMinMax(low, high);
    if (IntersectsFrustum(shadow->receivers, reach.center, reach.extents)) shadowEntries_.push_back(candidate.entry);
  }
  visibleCount_ = static_cast<int>(viewEntries_.size());

  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  shadow_.clear();
  AppendBatches(viewEntries_, opaque_, &transparent_);
  // Each batch starts with its nearest renderer: batches near to far, so that covered pixels fail
  // the depth test before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Batch& a, const Batch& b) {
    return std::pair(a.material->drawOrder(), a.nearest) < std::pair(b.material->drawOrder(), b.nearest);
  });
  AppendBatches(shadowEntries_, shadow_, nullptr);
  UploadInstances();
}

void MeshBatcher::PrepareStandIns(Mesh& mesh, std::span<const Material* const> materials) {
  instances_.assign(1, {{glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0)},
                        glm::packHalf4x16(glm::vec4(1)),
                        glm::packHalf4x16({0, 0, 0, 1})});
  opaque_.clear();
  transparent_.clear();
  shadow_.clear();
  for (const Material* material : materials) {
    const bool transparent = material->blendMode() != BlendMode::Opaque;
    (transparent ? transparent_ : opaque_).push_back({&mesh, material, 0, 1, !transparent && opaque_.empty()});
  }
  if (!opaque_.empty()) shadow_.push_back(opaque_.front());
  UploadInstances();
}

void MeshBatcher::UploadInstances() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t bytes = instances_.size() * sizeof(Instance);
  if (bytes > bufferCapacity_) {
    bufferCapacity_ = std::max(bytes, bufferCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void MeshBatcher::AppendBatches(std::vector<Entry>& entries, std::vector<Batch>& opaque,
                                std::vector<Batch>* transparent) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const auto key = [](const Entry& e) {
      return std::tuple(e.transparent, reinterpret_cast<std::uintptr_t>(e.material),
                        reinterpret_cast<std::uintptr_t>(e.mesh), e.silhouette, e.order);
    };
    return key(a) < key(b);
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MeshRenderer& renderer = *entries[i].renderer;
    std::vector<Batch>& target = entries[i].transparent && transparent ? *transparent : opaque;
    if (i == 0 || !entries[i - 1].SameBatch(entries[i])) {
      target.push_back({entries[i].mesh, entries[i].material, static_cast<int>(instances_.size()), 0,
                        entries[i].silhouette, entries[i].order});
    }
    target.back().count += 1;
    const glm::mat4 rows = glm::transpose(renderer.transform().localToWorldMatrix());
    instances_.push_back(
        {{rows[0], rows[1], rows[2]},
         glm::packHalf4x16(renderer.color()),
         glm::packHalf4x16({renderer.GetFloat(ShaderProperty::HsvS), renderer.GetFloat(ShaderProperty::HsvV),
                            FillLevel(renderer), renderer.receiveShadows() ? 1.0f : 0.0f})});
  }
}

GpuUpload MeshBatcher::Draw(const Batch& batch, Attributes attributes) const {
  const GpuUpload upload = attributes == Attributes::All ? batch.mesh->Bind() : batch.mesh->BindPositions();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(Instance);
  const auto attribute = [&](GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint row = 0; row < 3; ++row) {
    attribute(kModelAttribute + row, GL_FLOAT, offsetof(Instance, modelRows) + row * sizeof(glm::vec4));
  }
  attribute(kColorAttribute, GL_HALF_FLOAT, offsetof(Instance, color));
  attribute(kParamsAttribute, GL_HALF_FLOAT, offsetof(Instance, params));
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount(), GL_UNSIGNED_INT, nullptr, batch.count);
  return upload;
}

}  // namespace engine
