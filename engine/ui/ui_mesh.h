#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class CanvasContent;
class Shadow;
struct CanvasItem;
class Texture;

struct UiVertex {
  glm::vec3 position;  // canvas world space: pixels for screen canvases
  glm::vec2 uv;
  std::uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
};

// A run of triangles drawn with one texture (nullptr: plain white) and one clip (-1: none).
struct UiBatch {
  const Texture* texture;
  int clip;
  std::size_t first;
  std::size_t count;
};

// A canvas's triangles; refilled without reallocating when it is built again.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
  std::vector<UiRect> clips;  // pixels
};

std::uint32_t PackColor(glm::vec4 color);

// Where one element's vertices (its shadow's first) lie in a canvas mesh, and in which batch.
struct UiElementSpan {
  std::size_t first = 0;
  std::size_t count = 0;
  std::size_t batch = 0;
};

// Turns the canvas content into triangles, one batch per run of elements that share a texture
// and a clip. `scratch` holds one element's local geometry at a time; `spans`, when given, gets
// one entry per content item.
void BuildCanvasMesh(const CanvasContent& content, UiMesh& mesh, std::vector<UiLocalVertex>& scratch,
                     std::vector<UiElementSpan>* spans = nullptr);

// One canvas's built triangles, kept from frame to frame. Each element leaves a stamp of what
// its triangles were built from (its graphic's version and texture, its rectangle's layout
// version, its world pose, its group alpha, clip and shadow) and where they lie. A frame where
// nothing changed builds nothing; elements whose stamp changed are built again in their place,
// the others keep their vertices. Only a change of what is drawn (an element shown, hidden or
// moved in the order, a texture, clip or shadow switched) builds the whole canvas again.
class CanvasMesh {
 public:
  // Brings the mesh up to date with the content; returns whether it built any vertices.
  bool Update(const CanvasContent& content, std::vector<UiLocalVertex>& scratch);
  const UiMesh& mesh() const { return mesh_; }

  // What the last Update that built wrote: elements built, and the span of vertices that changed.
  int builtElements() const { return builtElements_; }
  std::size_t changedFirst() const { return changedFirst_; }
  std::size_t changedEnd() const { return changedEnd_; }

 private:
  struct Stamp {
    const Graphic* graphic;
    std::uint32_t graphicVersion;
    const Texture* texture;  // a label's font can change under it: the default font
    std::uint32_t layoutVersion;
    std::uint32_t worldVersion;
    float alpha;
    int clip;
    const Shadow* shadow;
    glm::vec4 shadowColor;
    glm::vec2 shadowDistance;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const CanvasItem& item);
  void BuildAll(const CanvasContent& content, std::vector<UiLocalVertex>& scratch);
  // Builds the changed elements in place; false when the change needs the whole canvas built.
  bool BuildChanged(const CanvasContent& content, std::vector<UiLocalVertex>& scratch);
  // Lists the elements whose stamp changed; false when a change needs the whole canvas built.
  bool FindChanged(const std::vector<CanvasItem>& items);
  // Writes an element's new vertices over its old ones; returns how many more it has.
  std::ptrdiff_t ReplaceVertices(const CanvasItem& item, UiElementSpan& span, std::vector<UiLocalVertex>& scratch);
  // Moves the spans from `next` on by `shift` vertices and the batches with them.
  void ShiftAfter(std::size_t next, std::ptrdiff_t shift);

  UiMesh mesh_;
  std::vector<Stamp> stamps_;
  std::vector<UiElementSpan> spans_;
  std::vector<std::size_t> changed_;
  std::vector<UiVertex> elementVertices_;
  bool built_ = false;
  int builtElements_ = 0;
  std::size_t changedFirst_ = 0;
  std::size_t changedEnd_ = 0;
};

}  // namespace engine
