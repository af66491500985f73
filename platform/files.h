#pragma once
// File operations of the program: existence, reading, durable replacement of a
// file, and splitting a path into directory, name and extension. Paths use "/".
//
// Every step that changes the disk goes through a FileSystem, so that tests
// can make any single step fail or stop the process there.

#include <sys/types.h>

#include <cstddef>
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

// The steps of writing, one system call each; they answer as the system calls
// do (−1 and errno on failure).
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Creates a new file for writing; fails when the name is taken.
    virtual int Create(const std::string& path);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Flush(int fd);
    virtual int Close(int fd);
    virtual int Link(const std::string& from, const std::string& to);
    // Replaces `to` atomically.
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Erase(const std::string& path);
    // Makes the folder's entries (creations, renames) durable.
    virtual int FlushFolder(const std::string& directory);
};

// The system's own calls.
FileSystem& SystemFiles();

enum class FileKind { Missing, Regular, Other };
// The kind of what the path names, after following symbolic links.
FileKind KindOf(const std::string& path);

// True for an existing regular file (also through a symbolic link).
bool FileExists(const std::string& path);
bool EraseFile(const std::string& path, FileSystem& files = SystemFiles());

// The file a path names once symbolic links are followed; the path itself when
// it is no link. Fails on a loop or a name with a NUL byte.
bool ResolveLinks(const std::string& path, std::string& resolved);

// Reads a regular file, or its first maxBytes bytes; false when it cannot be
// read or is no regular file. Never waits on a pipe or a device.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& out,
                   std::size_t maxBytes = static_cast<std::size_t>(-1));
// Seconds of the last change of a file; 0 when there is none.
long long ModificationTime(const std::string& path);

// Replaces `path` (a regular file or none; symbolic links followed) by the
// bytes through a temporary file of our own in the same folder: at every
// moment the name holds the old or the complete new contents. With a backup
// name, the old contents become the backup first (a link, or a copy where
// links are not supported, made under a name of our own and renamed over
// the old backup only once complete). The temporary names are fresh ones,
// created exclusively: no file the program did not make is ever erased or
// overwritten, a stray "NAME.tmp" included. False when any step failed, the
// folder's flush included; the old contents then stay under the name unless
// the rename itself had happened.
struct Replacement {
    std::string path;
    std::string backup;  // empty: no backup is kept
};
bool ReplaceFileDurably(const Replacement& names, const std::vector<unsigned char>& bytes,
                        FileSystem& files = SystemFiles());

// Creates or truncates the file, writes every byte and flushes it to the disk
// before closing. Only for files that nothing else depends on (tests, helpers).
bool WriteFileDurably(const std::string& path, const std::vector<unsigned char>& bytes);

// True when the text holds a byte below 32 or DEL: such a name cannot be kept
// on a line of the settings file, and a NUL would cut it short.
bool HasControlCharacters(std::string_view text);

}  // namespace platform
