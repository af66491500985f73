/*
 * Does the program's file work on POSIX calls: path splitting, queries, reading, and durable
 * writes. ReplaceFileDurably is the main path: it writes the bytes to a temporary name through
 * WriteNewFileDurably, gives the old contents a backup name, renames the temporary over the target
 * and flushes the folder. That order matters, because the target name must hold complete contents
 * at each step. The replacement's changes to the disk go through the FileSystem passed in, while
 * queries and reads call the system directly. Failures come back as false or −1, and names that
 * are empty or hold a NUL are refused with EINVAL before the system sees them.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace platform {
namespace {

// A NUL would cut the name that the system sees: "wm\0.bak" and "wm\0.dat"
// would be the same file.
bool Usable(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    return true;
}

const char* FolderOf(const std::string& directory) {
    return directory.empty() ? "." : directory.c_str();
}

// Uses lstat, so a symbolic link is reported as itself and even a dangling one counts as an entry.
// On failure errno tells a free name (ENOENT) from other trouble, which ReplaceFileDurably relies
// on.
bool Entry(const std::string& path, struct stat& info) {
    return Usable(path) && ::lstat(path.c_str(), &info) == 0;
}

// Failures of link() that say the file system has no hard links, not that the
// disk is in trouble.
bool LinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EXDEV ||
           error == EMLINK || error == ENOSYS;
}

// A write may accept fewer bytes than asked: if 4 of 10 are taken, the next call offers the
// remaining 6. A result of 0 counts as failure, since retrying it could loop forever. Empty input
// succeeds without a write.
bool WriteAll(FileSystem& files, int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = files.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The dot is searched only after the last slash, so "a.d/file" has no extension. "a/b.tar.gz"
// gives "a/", "b.tar" and ".gz"; a leading dot alone starts no extension, so ".profile" is all
// name. Joining the three parts gives the path back.
PathParts SplitPath(std::string_view path) {
    PathParts parts;
    const std::size_t slash = path.find_last_of('/');
    std::string_view file = path;
    if (slash != std::string_view::npos) {
        parts.directory = std::string(path.substr(0, slash + 1));
        file = path.substr(slash + 1);
    }
    const std::size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) {
        parts.name = std::string(file.substr(0, dot));
        parts.extension = std::string(file.substr(dot));
    } else {
        parts.name = std::string(file);
    }
    return parts;
}

// --- the system's calls -------------------------------------------------------------

int FileSystem::Create(const std::string& path) {
    if (!Usable(path)) return -1;
    // O_EXCL makes the call fail on a name already taken, a symbolic link included, so existing
    // contents are never opened here.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

ssize_t FileSystem::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::Flush(int fd) {
    return ::fsync(fd);
}

int FileSystem::Close(int fd) {
    return ::close(fd);
}

int FileSystem::Link(const std::string& from, const std::string& to) {
    if (!Usable(from) || !Usable(to)) return -1;
    return ::link(from.c_str(), to.c_str());
}

int FileSystem::Rename(const std::string& from, const std::string& to) {
    if (!Usable(from) || !Usable(to)) return -1;
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::Erase(const std::string& path) {
    if (!Usable(path)) return -1;
    return ::unlink(path.c_str());
}

int FileSystem::FlushFolder(const std::string& directory) {
    if (directory.find('\0') != std::string::npos) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(FolderOf(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int result = ::fsync(fd);
    // A file system that cannot flush a folder at all has nothing to make durable.
    if (result != 0 && (errno == EINVAL || errno == ENOTSUP)) result = 0;
    // close may overwrite errno, and the caller should see the one from fsync.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

FileSystem& SystemFiles() {
    static FileSystem files;
    return files;
}

// --- queries ---------------------------------------------------------------------------

FileKind KindOf(const std::string& path) {
    struct stat info {};
    // stat follows links, so a dangling link is Missing, as is a path that cannot be examined.
    if (!Usable(path) || ::stat(path.c_str(), &info) != 0) return FileKind::Missing;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}

bool FileExists(const std::string& path) {
    return KindOf(path) == FileKind::Regular;
}

bool EraseFile(const std::string& path, FileSystem& files) {
    return files.Erase(path) == 0;
}

bool ResolveLinks(const std::string& path, std::string& resolved) {
    std::string current = path;
    // Each pass follows one link and the last must find a non-link, so a chain of 39 links
    // resolves and one of 40 fails with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (!Usable(current)) return false;
        // A name that lstat cannot find also ends the search with success, so the path of a file
        // yet to be created resolves to itself.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            resolved = current;
            return true;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // A result that fills the buffer may have been cut short, so it is refused.
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return false;
        target.resize(static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "a/b" pointing to "../c" becomes
        // "a/../c".
        current = target.front() == '/' ? target : SplitPath(current).directory + target;
    }
    errno = ELOOP;
    return false;
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& out, std::size_t maxBytes) {
    if (!Usable(path)) return false;
    // Without blocking: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Checking the open descriptor rather than the path ensures that the file examined is the one
    // read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    out.clear();
    unsigned char buffer[4096];
    while (ok && out.size() < maxBytes) {
        // With maxBytes 5000 the first read asks for 4096 bytes and the second for at most 904.
        const std::size_t want = std::min(sizeof buffer, maxBytes - out.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return ok;
}

long long ModificationTime(const std::string& path) {
    struct stat info {};
    if (!Usable(path) || ::stat(path.c_str(), &info) != 0) return 0;
    // The result counts nanoseconds: 2 s and 5 ns give 2000000005.
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// --- writing ---------------------------------------------------------------------------

bool WriteNewFileDurably(const std::string& temporary, const std::vector<unsigned char>& bytes,
                         FileSystem& files) {
    struct stat info {};
    // A leftover of an earlier attempt is only ever a leftover.
    if (Entry(temporary, info) && files.Erase(temporary) != 0) return false;
    const int fd = files.Create(temporary);
    if (fd < 0) return false;
    bool ok = WriteAll(files, fd, bytes) && files.Flush(fd) == 0;
    // The descriptor is closed even after a failed write, and an error from closing also makes the
    // file count as unwritten.
    if (files.Close(fd) != 0) ok = false;
    if (!ok) files.Erase(temporary);
    return ok;
}

bool ReplaceFileDurably(const Replacement& names, const std::vector<unsigned char>& bytes,
                        FileSystem& files) {
    struct stat info {};
    const bool exists = Entry(names.path, info);
    // Only a regular file is replaced: a pipe, a device or a folder under the
    // name is not ours to overwrite.
    if (exists && !S_ISREG(info.st_mode)) return false;
    // Only ENOENT proves the name free; after another error an existing file could be replaced
    // without its backup.
    if (!exists && errno != ENOENT) return false;
    // Either equality would make the steps below erase the current file before its replacement is
    // in place.
    if (names.temporary == names.path || names.backup == names.path) return false;

    if (!WriteNewFileDurably(names.temporary, bytes, files)) return false;
    auto fail = [&] {
        files.Erase(names.temporary);
        return false;
    };
    if (exists && !names.backup.empty()) {
        struct stat old {};
        // link fails on an existing name, so the previous backup is erased first.
        if (Entry(names.backup, old) && files.Erase(names.backup) != 0) return fail();
        // The results keep their name while the backup gets a second one.
        if (files.Link(names.path, names.backup) != 0) {
            if (!LinksUnsupported(errno)) return fail();
            std::vector<unsigned char> previous;
            if (!ReadFileBytes(names.path, previous) ||
                !WriteNewFileDurably(names.backup, previous, files)) {
                return fail();
            }
        }
    }
    // The rename moves the name to the new file, while the old contents live on under the backup
    // name if one was made.
    if (files.Rename(names.temporary, names.path) != 0) return fail();
    // A false from here on means the new contents are already under the name, but their folder
    // entry may not be durable.
    return files.FlushFolder(SplitPath(names.path).directory) == 0;
}

bool WriteFileDurably(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!Usable(path)) return false;
    // O_TRUNC drops the old contents at once, so a failure later leaves a partial or empty file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(SystemFiles(), fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool HasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be −61 and pass for a control
        // character without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace platform
