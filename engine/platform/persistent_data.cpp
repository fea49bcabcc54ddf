/*
 * Starts from the run's folder path; the store stays null until preferences() is first called.
 */
#include "engine/platform/persistent_data.h"

#include "engine/core/engine.h"
#include "engine/platform/files.h"

namespace engine {

PersistentData::PersistentData() : path_(detail::RunDataPath()) {}

PersistentData& PersistentData::Of(Engine& engine) { return engine.service<PersistentData>(); }

}  // namespace engine
