#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

class Material;
class MeshRenderer;
class ShaderProgram;

// Groups the frame's mesh renderers by mesh and material and draws each group with one
// instanced call. The lists and the instance buffer keep their capacity from frame to frame.
class MeshBatcher {
 public:
  struct Batch {
    Mesh* mesh;
    const Material* material;
    int first;  // in the instance buffer
    int count;
    bool silhouette;  // its renderers show as silhouettes where hidden
    float nearest;    // opaque: its nearest renderer's depth along the view
  };

  MeshBatcher();
  MeshBatcher(const MeshBatcher&) = delete;
  MeshBatcher& operator=(const MeshBatcher&) = delete;
  ~MeshBatcher();

  // How large things look, for choosing a mesh's coarser stand-in (Mesh::SetCoarser): the share
  // of the picture's height that a length of one covers at depth one (at any depth when
  // orthographic).
  struct DetailScale {
    float perUnit = 0;  // 0: every mesh at full detail
    bool orthographic = false;
    static DetailScale Of(const glm::mat4& projection);
  };

  // Where shadows are drawn: on visible receivers inside these planes. A caster counts when its
  // bounds, swept along sweep (the light's direction times the longest shadow) but no lower than
  // the lowest receiver, reach the box around those receivers inside the planes. Casters draw at the detail the shadow
  // map shows (its texels are larger than the view's pixels).
  struct ShadowVolume {
    FrustumPlanes receivers;
    glm::vec3 sweep;
    DetailScale detail;
  };

  // Sorts the renderers into batches: those inside the view, and (when given) the shadow
  // casters. Uploads the instance data (instanceUpload() says how much).
  void Prepare(const std::vector<MeshRenderer*>& renderers, const FrustumPlanes& view, DetailScale viewDetail,
               const ShadowVolume* shadow);

  // One instance of the mesh for each material, in the opaque or the transparent list by its
  // blending; the first opaque one also shows a silhouette and casts the one shadow.
  void PrepareStandIns(Mesh& mesh, std::span<const Material* const> materials);

  const std::vector<Batch>& opaqueBatches() const { return opaque_; }
  const std::vector<Batch>& transparentBatches() const { return transparent_; }
  const std::vector<Batch>& shadowBatches() const { return shadow_; }
  int visibleCount() const { return visibleCount_; }
  int shadowCasterCount() const { return static_cast<int>(shadowEntries_.size()); }
  GpuUpload instanceUpload() const { return {0, static_cast<std::int64_t>(instances_.size() * sizeof(Instance))}; }

  // Binds the batch's mesh with the instance attributes and draws it; returns what the mesh
  // uploaded first (its vertices, the first time or after a change). Positions alone for a
  // pass whose program reads nothing else of the mesh (depth, shadows).
  enum class Attributes { All, PositionsOnly };
  GpuUpload Draw(const Batch& batch, Attributes attributes = Attributes::All) const;

 private:
  struct Entry {
    bool transparent;  // drawn after the opaque ones
    const Material* material;
    Mesh* mesh;  // the renderer's, or a coarser stand-in
    const MeshRenderer* renderer;
    bool silhouette;
    // Order within a batch along the view: opaque ones near to far, so that covered pixels fail
    // the depth test before they are shaded; transparent ones far to near.
    float order = 0;
    bool SameBatch(const Entry& other) const {
      return material == other.material && mesh == other.mesh && silhouette == other.silhouette;
    }
  };
  // 64 bytes a renderer per frame, whatever its mesh.
  struct Instance {
    glm::vec4 modelRows[3];  // the model matrix's top rows; the fourth is 0 0 0 1
    std::uint64_t color;     // four half floats
    std::uint64_t params;    // four half floats: saturation, value, fill level, receives shadows
  };
  static_assert(sizeof(Instance) == 64);

  void AppendBatches(std::vector<Entry>& entries, std::vector<Batch>& opaque, std::vector<Batch>* transparent);
  void UploadInstances();

  struct Candidate {
    Entry entry;
    Bounds bounds;
  };

  std::vector<Entry> viewEntries_;
  std::vector<Candidate> casterCandidates_;
  std::vector<Entry> shadowEntries_;
  std::vector<Instance> instances_;
  std::vector<Batch> opaque_;
  std::vector<Batch> transparent_;
  std::vector<Batch> shadow_;
  int visibleCount_ = 0;
  std::uint32_t instanceBuffer_ = 0;
  std::size_t bufferCapacity_ = 0;
};

}  // namespace engine
