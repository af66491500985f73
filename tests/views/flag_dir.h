#pragma once
// A program directory of stand-in flag pictures for the match information
// tests: for each team asked for, a plain rectangle filling its 74 × 48 frame
// in the colour the test chooses. One folder per test, since ctest runs the
// tests side by side.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "platform/geometry.h"
#include "tests/platform/wmf_writer.h"
#include "tests/temp_dir.h"

namespace views::testing {

class FlagDir {
  public:
    FlagDir(const std::vector<int>& teams, const std::function<platform::Color(int team)>& colour)
        : dir_("tw-flags") {
        const model::Tournament t;
        for (int team : teams) {
            platform::testing_wmf::WmfWriter w;
            w.Placeable(0, 0, 74, 48, 96)
                .Brush(0, colour(team))
                .Select(0)
                .Rectangle(0, 0, 74, 48)
                .Eof();
            const auto bytes = w.Bytes();
            std::ofstream(dir_ / std::string(t.Schedule().TeamFlagFile(team)), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::string Dir() const { return dir_.Dir(); }

  private:
    testsupport::TempDir dir_;
};

}  // namespace views::testing
