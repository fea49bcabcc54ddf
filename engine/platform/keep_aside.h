#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// Moves a damaged file out of the way, beside itself, as <stem>.corrupt-<unixTime><extension>
// (with -1, -2, ... added when that name is taken), so nothing written later replaces it.
// Returns the new path, or nothing (logged) when it could not be moved.
std::optional<std::filesystem::path> KeepAsideDamagedFile(const std::filesystem::path& file, std::int64_t unixTime);

}  // namespace engine
