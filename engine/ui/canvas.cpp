/*
 * Keeps each engine's list of enabled canvases and lays out a canvas for a given camera. Enabling
 * and disabling edit the list in the engine's CanvasList service, which enabledCanvases exposes as
 * a span. UpdateLayout first fits or turns the root, then runs the layout groups and finally the
 * rectangles that are dirty.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/ui/layout.h"

namespace engine {

std::span<Canvas* const> Canvas::enabledCanvases() {
  Engine* engine = Engine::CurrentOrNull();
  // The span views the live list, so enabling or disabling a canvas while iterating can invalidate
  // it.
  return engine ? enabledCanvases(*engine) : std::span<Canvas* const>{};
}

std::span<Canvas* const> Canvas::enabledCanvases(Engine& engine) { return engine.service<CanvasList>().canvases; }

void Canvas::Awake() {
  // Until the first layout a screen canvas assumes a viewport of the reference resolution.
  RequireRectTransform(gameObject()).SetSizeDelta(referenceResolution_);
}

void Canvas::OnEnable() {
  auto& canvases = scene().engine().service<CanvasList>().canvases;
  if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) canvases.push_back(this);
}

void Canvas::OnDisable() {
  auto& canvases = scene().engine().service<CanvasList>().canvases;
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::OnDestroy() { OnDisable(); }

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent, so this canvas cannot find itself.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactorFor(glm::vec2 viewport, glm::vec2 reference, float matchWidthOrHeight) {
  if (reference.x <= 0 || reference.y <= 0 || viewport.x <= 0 || viewport.y <= 0) return 1;
  const float logWidth = std::log2(viewport.x / reference.x);
  const float logHeight = std::log2(viewport.y / reference.y);
  // Blending logarithms makes doubling and halving cancel out: a 2160 x 960 viewport against 1080
  // x 1920 gives 1 and -1, so a match of 0.5 yields scale 1.
  return std::exp2(glm::mix(logWidth, logHeight, matchWidthOrHeight));
}

void Canvas::UpdateLayout(const UiCamera& camera) {
  RectTransform& root = rectTransform();
  if (isScreenSpace() && isRootCanvas()) {
    scaleFactor_ = ScaleFactorFor(camera.viewportSize, referenceResolution_, matchWidthOrHeight_);
    const glm::vec2 size = camera.viewportSize / scaleFactor_;
    // The root is written only when something differs, so an unchanged viewport does not cause a
    // new layout.
    if (root.sizeDelta() != size || root.pivot() != glm::vec2(0.5f)) {
      root.SetLayout(glm::vec2(0), glm::vec2(0), glm::vec2(0.5f), glm::vec2(0), size);
    }
    Transform& t = transform();
    const glm::vec3 centre(camera.viewportSize * 0.5f, 0);
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localScale() != glm::vec3(scaleFactor_, scaleFactor_, 1)) t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    if (t.localRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  } else {
    scaleFactor_ = 1;
    // A zero forward gives no direction to turn to.
    if (faceCamera_ && glm::dot(camera.forward, camera.forward) > 0) transform().SetForward(camera.forward);
  }
  RunLayoutGroups(transform());
  laidOutLastPass_ = root.LayOutIfDirty();
}

}  // namespace engine
