#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace platform {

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

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool EraseFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (FileExists(to)) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // Make the new directory entry durable too.
    const std::string dir = SplitPath(to).directory;
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& out, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    char buffer[4096];
    while (out.size() < maxBytes && in) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - out.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        out.insert(out.end(), buffer, buffer + in.gcount());
    }
    return !in.bad();
}

bool WriteFileDurably(const std::string& path, const std::vector<unsigned char>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace platform
