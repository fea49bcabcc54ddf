#pragma once

namespace engine {
class BlueprintLibrary;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kArrowPointerName = "ArrowPointer";

// The tutorial's guidance arrow: a chunky orange arrow with a white rim, pointing along the
// holder's +z, over a soft shadow disc.
void BuildArrowPointer(engine::GameObject& root);
void RegisterArrowPointerBlueprint(engine::BlueprintLibrary& library);

}  // namespace content
