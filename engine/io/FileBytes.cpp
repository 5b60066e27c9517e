/*
 * Opens a path without blocking, checks the kind and size of what was opened, then gathers the
 * content in 16 KiB blocks under a byte cap. The checks use the open descriptor and not the path,
 * so they hold for the very file being read. Any failure after the open gives Unreadable with a
 * reason and no partial content.
 */
#include "engine/io/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileBytes Unreadable(std::string why) {
    FileBytes r;
    r.outcome = FileBytes::Outcome::Unreadable;
    r.error = std::move(why);
    return r;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a plain file";
}

// Owns one descriptor and closes it on every return. Copying is deleted because two owners would
// close the same number twice.
class ScopedFd {
public:
    explicit ScopedFd(int fd) : m_fd(fd) {}
    ~ScopedFd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileBytes FileBytes::Read(const std::filesystem::path& file, std::size_t cap) {
    // Non-blocking: opening a pipe with no writer would otherwise wait forever.
    ScopedFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist there. The
        // default result already says Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Unreadable(std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Unreadable(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Unreadable(std::string("it is ") + KindOf(st.st_mode));
    const auto tooLarge = [cap] { return Unreadable("it is larger than " + std::to_string(cap) + " bytes"); };
    // The cap is inclusive: with a cap of 10, a file of 10 bytes passes and one of 11 is refused
    // before anything is reserved.
    if (static_cast<std::uintmax_t>(st.st_size) > cap) return tooLarge();

    FileBytes r;
    r.outcome = Outcome::Read;
    r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Unreadable(std::strerror(errno));
        }
        // End of file is the only successful way out; an empty file gives Read with no bytes.
        if (n == 0) return r;
        // A file growing while it is read is held to the same cap.
        if (r.bytes.size() + static_cast<std::size_t>(n) > cap) return tooLarge();
        r.bytes.insert(r.bytes.end(), buf, buf + n);
    }
}

} // namespace engine
