/*
 * Tries candidate names beside the file until one is free, then renames the file to it, so its
 * bytes are never rewritten.
 */
#include "engine/platform/keep_aside.h"

#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

std::optional<fs::path> KeepAsideDamagedFile(const fs::path& file, std::int64_t unixTime) {
  const std::string base = file.stem().string() + ".corrupt-" + std::to_string(unixTime);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // For save.json at time 1700 the tries are save.corrupt-1700.json, then
    // save.corrupt-1700-1.json.
    const std::string suffix = attempt == 0 ? std::string() : "-" + std::to_string(attempt);
    const fs::path aside = file.parent_path() / (base + suffix + file.extension().string());
    std::error_code error;
    // symlink_status looks at the entry itself, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(file, aside, error);
    if (error) {
      Log::Error("Files : KeepAsideDamagedFile : cannot move {} : {}", file.string(), error.message());
      return std::nullopt;
    }
    return aside;
  }
  Log::Error("Files : KeepAsideDamagedFile : no free name beside {}", file.string());
  return std::nullopt;
}

}  // namespace engine
