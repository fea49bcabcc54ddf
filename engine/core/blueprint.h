#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A named builder of an object hierarchy (a template, or "prefab"). The builder receives a fresh
// root object named after the blueprint and adds children and components to it.
struct Blueprint {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class BlueprintLibrary {
 public:
  // Replaces a blueprint of the same name.
  const Blueprint& Register(std::string name, std::function<void(GameObject& root)> build);
  const Blueprint* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

 private:
  std::map<std::string, Blueprint, std::less<>> blueprints_;
};

}  // namespace engine
