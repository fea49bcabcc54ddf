#include "engine/ui/ui_mesh.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/shadow.h"

namespace engine {

std::uint32_t PackColor(glm::vec4 color) {
  const glm::vec4 c = glm::clamp(color, glm::vec4(0), glm::vec4(1)) * 255.0f + 0.5f;
  return static_cast<std::uint32_t>(c.x) | static_cast<std::uint32_t>(c.y) << 8 |
         static_cast<std::uint32_t>(c.z) << 16 | static_cast<std::uint32_t>(c.w) << 24;
}

namespace {

// Plain-colour geometry (no texture) can be drawn from the white texel of a neighbouring
// batch's texture, so that panels, bars and labels stay in one draw call.
void JoinPlainColour(UiMesh& mesh, UiBatch& last, const Texture*& texture, std::vector<UiLocalVertex>& scratch) {
  if (!texture && last.texture && last.texture->whiteTexel()) {
    const glm::vec2 white = *last.texture->whiteTexel();
    for (UiLocalVertex& v : scratch) v.uv = white;
    texture = last.texture;
  } else if (!last.texture && texture && texture->whiteTexel()) {
    const glm::vec2 white = *texture->whiteTexel();
    for (std::size_t i = last.first; i < last.first + last.count; ++i) mesh.vertices[i].uv = white;
    last.texture = texture;
  }
}

}  // namespace

void BuildCanvasMesh(const CanvasContent& content, UiMesh& mesh, std::vector<UiLocalVertex>& scratch) {
  mesh.vertices.clear();
  mesh.batches.clear();
  mesh.clips.assign(content.clips().begin(), content.clips().end());
  for (const CanvasItem& item : content.items()) {
    if (item.alpha <= 0) continue;
    scratch.clear();
    item.graphic->Populate(scratch);
    if (scratch.empty()) continue;
    const Texture* texture = item.graphic->mainTexture();
    UiBatch* last = mesh.batches.empty() || mesh.batches.back().clip != item.clip ? nullptr : &mesh.batches.back();
    if (last && last->texture != texture) JoinPlainColour(mesh, *last, texture, scratch);
    if (!last || last->texture != texture) {
      mesh.batches.push_back({texture, item.clip, mesh.vertices.size(), 0});
    }
    const glm::mat4& toWorld = item.graphic->transform().localToWorldMatrix();
    if (const Shadow* shadow = item.shadow) {
      for (const UiLocalVertex& v : scratch) {
        const glm::vec4 world = toWorld * glm::vec4(v.position + shadow->effectDistance, 0, 1);
        const glm::vec4 color(glm::vec3(shadow->effectColor), shadow->effectColor.w * v.color.w * item.alpha);
        mesh.vertices.push_back({glm::vec3(world), v.uv, PackColor(color)});
      }
      mesh.batches.back().count += scratch.size();
    }
    for (const UiLocalVertex& v : scratch) {
      const glm::vec4 world = toWorld * glm::vec4(v.position, 0, 1);
      mesh.vertices.push_back({glm::vec3(world), v.uv, PackColor(v.color * glm::vec4(1, 1, 1, item.alpha))});
    }
    mesh.batches.back().count += scratch.size();
  }
}

CanvasMesh::Stamp CanvasMesh::StampOf(const CanvasItem& item) {
  const Graphic& graphic = *item.graphic;
  Stamp stamp{&graphic, graphic.graphicVersion(), graphic.mainTexture(), graphic.rectTransform().layoutVersion(),
              graphic.transform().worldVersion(), item.alpha, item.clip, item.shadow, glm::vec4(0), glm::vec2(0)};
  if (item.shadow) {
    stamp.shadowColor = item.shadow->effectColor;
    stamp.shadowDistance = item.shadow->effectDistance;
  }
  return stamp;
}

bool CanvasMesh::StampsMatch(const CanvasContent& content) const {
  const std::vector<CanvasItem>& items = content.items();
  if (!built_ || items.size() != stamps_.size()) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!(StampOf(items[i]) == stamps_[i])) return false;
  }
  return true;
}

bool CanvasMesh::Update(const CanvasContent& content, std::vector<UiLocalVertex>& scratch) {
  // Mask rectangles follow the camera and their own elements; they are not part of the vertices.
  mesh_.clips.assign(content.clips().begin(), content.clips().end());
  if (StampsMatch(content)) return false;
  BuildCanvasMesh(content, mesh_, scratch);
  stamps_.clear();
  for (const CanvasItem& item : content.items()) stamps_.push_back(StampOf(item));
  built_ = true;
  return true;
}

}  // namespace engine
