#pragma once
// File operations of the program: existence, erase, rename, flushing writes,
// and splitting a path into directory, name and extension. Paths use "/".

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PathParts {
    std::string directory;  // with a trailing "/", or empty
    std::string name;       // without extension
    std::string extension;  // with the dot, or empty
};

PathParts SplitPath(std::string_view path);

bool FileExists(const std::string& path);
bool EraseFile(const std::string& path);
// Replaces nothing: fails when the target exists.
bool RenameFile(const std::string& from, const std::string& to);

// Reads a file, or its first maxBytes bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& out,
                   std::size_t maxBytes = static_cast<std::size_t>(-1));
// Creates or truncates the file, writes every byte and flushes it to the disk
// before closing, so that a following rename never exposes a partial file.
bool WriteFileDurably(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace platform
