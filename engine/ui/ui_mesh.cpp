#include "engine/ui/ui_mesh.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/shadow.h"

namespace engine {

std::uint32_t PackColor(glm::vec4 color) {
  // Clamping keeps each channel inside its byte, and adding 0.5 makes the later truncation round:
  // 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut to 255.
  const glm::vec4 c = glm::clamp(color, glm::vec4(0), glm::vec4(1)) * 255.0f + 0.5f;
  return static_cast<std::uint32_t>(c.x) | static_cast<std::uint32_t>(c.y) << 8 |
         static_cast<std::uint32_t>(c.z) << 16 | static_cast<std::uint32_t>(c.w) << 24;
}

namespace {

// Plain-colour geometry (no texture) can be drawn from the white texel of a neighbouring
// batch's texture, so that panels, bars and labels stay in one draw call.
void UseWhiteTexel(const Texture& texture, std::vector<UiLocalVertex>& scratch) {
  // The caller must have checked that the texture has a white texel; the optional is dereferenced
  // unchecked.
  const glm::vec2 white = *texture.whiteTexel();
  for (UiLocalVertex& v : scratch) v.uv = white;
}

// Works in both directions. A plain element takes over the batch's texture, or a so far plain
// batch takes the element's texture and has its existing vertices pointed at the white texel. The
// texture parameter is a reference, so the caller's comparison afterwards sees the match; if
// neither case applies, nothing changes and a new batch starts.
void JoinPlainColour(UiMesh& mesh, UiBatch& last, const Texture*& texture, std::vector<UiLocalVertex>& scratch) {
  if (!texture && last.texture && last.texture->whiteTexel()) {
    UseWhiteTexel(*last.texture, scratch);
    texture = last.texture;
  } else if (!last.texture && texture && texture->whiteTexel()) {
    const glm::vec2 white = *texture->whiteTexel();
    for (std::size_t i = last.first; i < last.first + last.count; ++i) mesh.vertices[i].uv = white;
    last.texture = texture;
  }
}

// Appends one element's vertices in canvas world space, its shadow's first.
void AppendVertices(const CanvasItem& item, const std::vector<UiLocalVertex>& local, std::vector<UiVertex>& out) {
  const glm::mat4& toWorld = item.graphic->transform().localToWorldMatrix();
  if (const Shadow* shadow = item.shadow) {
    for (const UiLocalVertex& v : local) {
      const glm::vec4 world = toWorld * glm::vec4(v.position + shadow->effectDistance, 0, 1);
      // The shadow replaces the element's colour but follows its opacity: shadow alpha 0.5, vertex
      // alpha 0.8 and group alpha 0.5 give 0.2.
      const glm::vec4 color(glm::vec3(shadow->effectColor), shadow->effectColor.w * v.color.w * item.alpha);
      out.push_back({glm::vec3(world), v.uv, PackColor(color)});
    }
  }
  for (const UiLocalVertex& v : local) {
    const glm::vec4 world = toWorld * glm::vec4(v.position, 0, 1);
    out.push_back({glm::vec3(world), v.uv, PackColor(v.color * glm::vec4(1, 1, 1, item.alpha))});
  }
}

void Shift(UiElementSpan& span, std::ptrdiff_t by) {
  span.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.first) + by);
}

}  // namespace

void BuildCanvasMesh(const CanvasContent& content, UiMesh& mesh, std::vector<UiLocalVertex>& scratch,
                     std::vector<UiElementSpan>* spans) {
  mesh.vertices.clear();
  mesh.batches.clear();
  mesh.clips.assign(content.clips().begin(), content.clips().end());
  if (spans) spans->clear();
  for (const CanvasItem& item : content.items()) {
    const std::size_t first = mesh.vertices.size();
    scratch.clear();
    if (item.alpha > 0) item.graphic->Populate(scratch);
    if (!scratch.empty()) {
      const Texture* texture = item.graphic->mainTexture();
      UiBatch* last = mesh.batches.empty() || mesh.batches.back().clip != item.clip ? nullptr : &mesh.batches.back();
      if (last && last->texture != texture) JoinPlainColour(mesh, *last, texture, scratch);
      if (!last || last->texture != texture) mesh.batches.push_back({texture, item.clip, mesh.vertices.size(), 0});
      AppendVertices(item, scratch, mesh.vertices);
      mesh.batches.back().count += mesh.vertices.size() - first;
    }
    if (spans)
      spans->push_back({first, mesh.vertices.size() - first, mesh.batches.empty() ? 0 : mesh.batches.size() - 1});
  }
}

CanvasMesh::Stamp CanvasMesh::StampOf(const CanvasItem& item) {
  const Graphic& graphic = *item.graphic;
  Stamp stamp{&graphic,
              graphic.graphicVersion(),
              graphic.mainTexture(),
              graphic.rectTransform().layoutVersion(),
              graphic.transform().worldVersion(),
              item.alpha,
              item.clip,
              item.shadow,
              glm::vec4(0),
              glm::vec2(0)};
  if (item.shadow) {
    stamp.shadowColor = item.shadow->effectColor;
    stamp.shadowDistance = item.shadow->effectDistance;
  }
  return stamp;
}

void CanvasMesh::BuildAll(const CanvasContent& content, std::vector<UiLocalVertex>& scratch) {
  BuildCanvasMesh(content, mesh_, scratch, &spans_);
  stamps_.clear();
  for (const CanvasItem& item : content.items()) stamps_.push_back(StampOf(item));
  builtElements_ = static_cast<int>(content.items().size());
  changedFirst_ = 0;
  changedEnd_ = mesh_.vertices.size();
  built_ = true;
}

bool CanvasMesh::FindChanged(const std::vector<CanvasItem>& items) {
  changed_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Stamp now = StampOf(items[i]);
    const Stamp& was = stamps_[i];
    if (now == was) continue;
    // What decides the batches must stay as it was.
    if (now.graphic != was.graphic || now.texture != was.texture || now.clip != was.clip || now.shadow != was.shadow ||
        (now.alpha > 0) != (was.alpha > 0)) {
      return false;
    }
    changed_.push_back(i);
  }
  return true;
}

bool CanvasMesh::BuildChanged(const CanvasContent& content, std::vector<UiLocalVertex>& scratch) {
  const std::vector<CanvasItem>& items = content.items();
  if (!built_ || items.size() != stamps_.size() || !FindChanged(items)) return false;
  builtElements_ = 0;
  if (changed_.empty()) return true;

  std::ptrdiff_t shift = 0;  // how far the vertices after the last changed element moved
  std::size_t next = 0;      // the next element whose span moves by `shift`
  changedFirst_ = spans_[changed_.front()].first;
  changedEnd_ = changedFirst_;
  for (const std::size_t i : changed_) {
    for (; next <= i; ++next) Shift(spans_[next], shift);
    UiElementSpan& span = spans_[i];
    scratch.clear();
    if (items[i].alpha > 0) items[i].graphic->Populate(scratch);
    if (scratch.empty() != (span.count == 0)) return false;  // it joins or leaves the batches
    if (scratch.empty()) continue;
    shift += ReplaceVertices(items[i], span, scratch);
    changedEnd_ = shift != 0 ? mesh_.vertices.size() : std::max(changedEnd_, span.first + span.count);
    ++builtElements_;
  }
  if (shift != 0) ShiftAfter(next, shift);
  for (const std::size_t i : changed_) stamps_[i] = StampOf(items[i]);
  return true;
}

std::ptrdiff_t CanvasMesh::ReplaceVertices(const CanvasItem& item, UiElementSpan& span,
                                           std::vector<UiLocalVertex>& scratch) {
  const UiBatch& batch = mesh_.batches[span.batch];
  if (!item.graphic->mainTexture() && batch.texture) UseWhiteTexel(*batch.texture, scratch);
  elementVertices_.clear();
  AppendVertices(item, scratch, elementVertices_);
  const auto at = mesh_.vertices.begin() + static_cast<std::ptrdiff_t>(span.first);
  if (elementVertices_.size() == span.count) {
    std::copy(elementVertices_.begin(), elementVertices_.end(), at);
    return 0;
  }
  mesh_.vertices.erase(at, at + static_cast<std::ptrdiff_t>(span.count));
  mesh_.vertices.insert(mesh_.vertices.begin() + static_cast<std::ptrdiff_t>(span.first), elementVertices_.begin(),
                        elementVertices_.end());
  const std::ptrdiff_t grown =
      static_cast<std::ptrdiff_t>(elementVertices_.size()) - static_cast<std::ptrdiff_t>(span.count);
  span.count = elementVertices_.size();
  return grown;
}

void CanvasMesh::ShiftAfter(std::size_t next, std::ptrdiff_t shift) {
  for (; next < spans_.size(); ++next) Shift(spans_[next], shift);
  // Backwards, so each batch ends with the first of its elements.
  for (UiBatch& batch : mesh_.batches) batch.count = 0;
  for (std::size_t i = spans_.size(); i-- > 0;) {
    if (spans_[i].count == 0) continue;
    UiBatch& batch = mesh_.batches[spans_[i].batch];
    batch.count += spans_[i].count;
    batch.first = spans_[i].first;
  }
}

bool CanvasMesh::Update(const CanvasContent& content, std::vector<UiLocalVertex>& scratch) {
  // Mask rectangles follow the camera and their own elements; they are not part of the vertices.
  mesh_.clips.assign(content.clips().begin(), content.clips().end());
  if (BuildChanged(content, scratch)) return builtElements_ > 0;
  BuildAll(content, scratch);
  return true;
}

}  // namespace engine
