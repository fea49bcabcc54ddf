// The game binary's --frame-stats: a CSV row per frame, in headless and window runs alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/window.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {

namespace fs = std::filesystem;

struct Row {
  long long frame = 0;
  double update = 0, physics = 0, render = 0;
  long long drawCalls = 0, triangles = 0;
  double frameEnd = 0;
};

class FrameStatsTest : public blastyard::testing::ScratchFolderTest {
 protected:
  FrameStatsTest() : ScratchFolderTest("frame-stats") {}

  int Run(const std::string& arguments) const {
    const std::string command = std::string("'") + BLASTYARD_BINARY + "' --data-dir '" + folder.string() + "' " +
                                arguments + " > '" + (folder / "out.log").string() + "' 2>&1";
    return std::system(command.c_str());
  }
  // The header, then the rows.
  static std::vector<Row> Read(const fs::path& csv, std::string& header) {
    std::ifstream in(csv);
    std::getline(in, header);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
      std::replace(line.begin(), line.end(), ',', ' ');
      std::istringstream fields(line);
      Row row;
      fields >> row.frame >> row.update >> row.physics >> row.render >> row.drawCalls >> row.triangles >> row.frameEnd;
      EXPECT_FALSE(fields.fail()) << line;
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(FrameStatsTest, EveryFrameGetsARowOfCostsAndDrawFigures) {
  engine::Log::SetEcho(false);
  const bool display = static_cast<bool>(engine::Window::Open({.hidden = true}));
  struct Case {
    const char* name;
    const char* arguments;
    bool draws;
  };
  for (const Case& c : {Case{"headless", "--headless --level 1 --frames 12", false},
                        Case{"window", "--demo --fixed-frames --frames 12", true}}) {
    SCOPED_TRACE(c.name);
    if (c.draws && !display) continue;  // no display with OpenGL 3.3 (run under xvfb-run)
    const fs::path csv = folder / (std::string(c.name) + ".csv");
    ASSERT_EQ(Run(std::string(c.arguments) + " --frame-stats '" + csv.string() + "'"), 0);
    std::string header;
    const std::vector<Row> rows = Read(csv, header);
    EXPECT_EQ(header, "frame,update_ms,physics_ms,render_ms,draw_calls,triangles,frame_end_ms");
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].frame, static_cast<long long>(i + 1));
      EXPECT_GE(rows[i].update, 0);
      EXPECT_GE(rows[i].physics, 0);
      EXPECT_GE(rows[i].render, 0);
      EXPECT_GE(rows[i].frameEnd, 0);
    }
    const Row& last = rows.back();
    EXPECT_EQ(last.drawCalls > 0, c.draws);
    EXPECT_EQ(last.triangles > 0, c.draws);
  }
}

TEST_F(FrameStatsTest, AFileThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
  ASSERT_EQ(
      Run("--headless --level 1 --frames 3 --frame-stats '" + (folder / "no-such-folder" / "x.csv").string() + "'"), 0);
  std::ifstream log(folder / "out.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("frame stats not written"), std::string::npos) << text;
}

}  // namespace
