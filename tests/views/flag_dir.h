#pragma once
// A program directory of stand-in flag pictures for the match information
// tests: for each team asked for, a plain rectangle filling its 74 × 48 frame
// in the colour the test chooses. One folder per test, since ctest runs the
// tests of a file side by side.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "platform/geometry.h"
#include "tests/platform/wmf_writer.h"

namespace views::testing {

class FlagDir {
  public:
    FlagDir(const std::vector<int>& teams, const std::function<platform::Color(int team)>& colour)
        : path_(std::filesystem::temp_directory_path() /
                (std::string("tw_flags_") +
                 ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(path_);
        const model::Tournament t;
        for (int team : teams) {
            platform::testing_wmf::WmfWriter w;
            w.Placeable(0, 0, 74, 48, 96).Brush(0, colour(team)).Select(0).Rectangle(0, 0, 74, 48).Eof();
            const auto bytes = w.Bytes();
            std::ofstream(path_ / std::string(t.TeamFlagFile(team)), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~FlagDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FlagDir(const FlagDir&) = delete;
    FlagDir& operator=(const FlagDir&) = delete;

    std::string Dir() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

}  // namespace views::testing
