#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>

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

namespace {

// At most this many bytes of the file's own name go into the name of its
// temporary file, so that a long name still leaves room for the rest.
constexpr std::size_t kNameStem = 180;

// A name beside `path` (the same folder, so that a rename stays atomic) that
// no user would choose: hidden, the file's own name, a random part.
std::string FreshNameBeside(const std::string& path, std::mt19937_64& generator) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    if (stem.size() > kNameStem) {
        std::size_t cut = kNameStem;
        // Not in the middle of a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string part(8, '0');
    for (char& c : part) c = kDigits[generator() % (sizeof kDigits - 1)];
    return folder + "." + stem + ".tw-" + part + ".tmp";
}

// Makes a new entry under a fresh name beside `path` with `make` (a create or
// a link, both of which fail on a name that is taken) and tries another name
// while the chosen one exists already. −1 when it could not; else make's answer.
template <class Make>
int UnderFreshName(const std::string& path, std::string& name, Make make) {
    static std::mt19937_64 generator{std::random_device{}() ^
                                     (static_cast<std::uint64_t>(::getpid()) << 32)};
    for (int attempt = 0; attempt < 64; ++attempt) {
        name = FreshNameBeside(path, generator);
        const int result = make(name);
        if (result >= 0 || errno != EEXIST) return result;
    }
    return -1;
}

// Writes the bytes into a new file of our own beside `path` and flushes it;
// on failure the file is removed again.
bool WriteFreshFile(const std::string& path, const std::vector<unsigned char>& bytes,
                    FileSystem& files, std::string& written) {
    const int fd =
        UnderFreshName(path, written, [&](const std::string& name) { return files.Create(name); });
    if (fd < 0) return false;
    bool ok = WriteAll(files, fd, bytes) && files.Flush(fd) == 0;
    if (files.Close(fd) != 0) ok = false;
    if (!ok) files.Erase(written);
    return ok;
}

// The old contents of `path` under a fresh name of ours: a second link, or
// a copy where the file system has no links.
bool KeepUnderFreshName(const std::string& path, FileSystem& files, std::string& kept) {
    if (UnderFreshName(path, kept,
                       [&](const std::string& name) { return files.Link(path, name); }) == 0) {
        return true;
    }
    if (!LinksUnsupported(errno)) return false;
    std::vector<unsigned char> previous;
    return ReadFileBytes(path, previous) && WriteFreshFile(path, previous, files, kept);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool ReplaceFileDurably(const Replacement& names, const std::vector<unsigned char>& bytes,
                        FileSystem& files) {
    struct stat info {};
    const bool exists = Entry(names.path, info);
    // Only a regular file is replaced: a pipe, a device or a folder under the
    // name is not ours to overwrite.
    if (exists && !S_ISREG(info.st_mode)) return false;
    if (!exists && errno != ENOENT) return false;
    if (names.backup == names.path) return false;

    std::string temporary;
    if (!WriteFreshFile(names.path, bytes, files, temporary)) return false;
    auto fail = [&] {
        files.Erase(temporary);
        return false;
    };
    struct stat old {};
    // A backup that is the file itself under a second name holds it already.
    if (exists && !names.backup.empty() && !(Entry(names.backup, old) && SameFile(old, info))) {
        // The old backup stays until a complete new one replaces it in one step.
        std::string backup;
        if (!KeepUnderFreshName(names.path, files, backup)) return fail();
        if (files.Rename(backup, names.backup) != 0) {
            files.Erase(backup);
            return fail();
        }
    }
    if (files.Rename(temporary, names.path) != 0) return fail();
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
