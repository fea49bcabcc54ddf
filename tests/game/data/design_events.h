#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/files.h"

namespace blastyard::testing {

// The names of the design events in the analytics log, in the order they were reported.
inline std::vector<std::string> DesignEvents() {
  std::vector<std::string> names;
  std::istringstream in(engine::ReadFile(engine::Analytics::LogFile()).value_or(""));
  const std::string prefix = R"({"kind":"design","name":")";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) == 0)
      names.push_back(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));
  }
  return names;
}

}  // namespace blastyard::testing
