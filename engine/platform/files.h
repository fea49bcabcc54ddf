#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file or nothing: a temporary file in the same folder is written, flushed,
// fsynced and renamed over the old one, so a crash leaves either the old or the new content.
// Creates missing parent folders. Returns false (and logs) on failure; the old file is then intact.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

// The file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Adds one line (a newline is appended) to the end of a file, creating it when missing.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

// The persistent data folder: the explicit choice (--data-dir), else $BLASTYARD_DATA_DIR,
// else $XDG_DATA_HOME/blastyard, else ~/.local/share/blastyard.
std::filesystem::path ResolvePersistentDataPath(const std::optional<std::filesystem::path>& explicitChoice);

// The current engine's persistent data folder (see PersistentData), or the run's without one.
const std::filesystem::path& PersistentDataPath();
// Sets the current engine's folder and the run's, which engines made later start with; the
// application sets it before it makes its engine.
void SetPersistentDataPath(std::filesystem::path path);

namespace detail {
const std::filesystem::path& RunDataPath();
}  // namespace detail

}  // namespace engine
