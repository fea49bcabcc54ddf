#pragma once

namespace BaseActionSystem {

// What an action is started with; these actions need nothing.
struct EmptyContext {};
struct PlantContext {};

}  // namespace BaseActionSystem
