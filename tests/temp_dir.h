#pragma once
// A folder of one test's own under the system's temporary folder. Its name is
// made unique by mkdtemp, so that tests running side by side, in one build
// tree or in two, never meet in the same files; it goes with everything in it
// when the object does.

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class TempDir {
  public:
    // stem: the start of the folder's name, to tell whose folder is left over
    // after a crash.
    explicit TempDir(const std::string& stem = "tw") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // The folder with a trailing slash, as the program keeps its folders.
    std::string Dir() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
