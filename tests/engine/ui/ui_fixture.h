/*
 * Gives UI tests a scene with a 1080 by 1920 canvas and a camera to lay it out with. Elements hang
 * under the canvas unless a parent is passed, and sizes set on them take part in a layout pass
 * when the test calls Layout().
 */
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::testing {

// A screen canvas at the phone reference resolution and helpers to hang elements under it.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    camera.viewportSize = {1080, 1920};
    canvasObject = &scene().CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  RectTransform& AddElement(std::string_view name, Transform* parent = nullptr, glm::vec2 size = {100, 100}) {
    GameObject& object = scene().CreateObject(name, parent ? parent : &canvasObject->transform());
    RectTransform& rect = RequireRectTransform(object);
    // This sets the size delta; a layout component on the object can still change the resulting
    // rectangle.
    rect.SetSizeDelta(size);
    return rect;
  }

  template <class T>
  T& AddElementWith(std::string_view name, Transform* parent = nullptr, glm::vec2 size = {100, 100}) {
    return AddElement(name, parent, size).gameObject().AddComponent<T>();
  }

  void Layout() { canvas->UpdateLayout(camera); }

  UiCamera camera;
  GameObject* canvasObject;
  Canvas* canvas;
};

}  // namespace engine::testing
