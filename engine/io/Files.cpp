#include "engine/io/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Closes on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool Close() {
        if (m_fd < 0) return true;
        int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0;
    }

private:
    int m_fd;
};

bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadFully(int fd) {
    std::vector<uint8_t> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return out;
        out.insert(out.end(), buf, buf + n);
    }
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

bool WriteTemp(const std::string& tmpl, std::string& tmpPath, std::span<const uint8_t> bytes) {
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Fd fd(::mkstemp(name.data()));
    if (fd.get() < 0) return false;
    tmpPath = name.data();
    if (!WriteFully(fd.get(), bytes.data(), bytes.size())) return false;
    if (::fsync(fd.get()) != 0) return false;
    return fd.Close();
}

} // namespace

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return name.back() != '/';
}

std::optional<std::filesystem::path> Files::Resolve(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("Files: refused the file name \"" + std::string(name) + "\" (must stay inside the data folder)");
        return std::nullopt;
    }
    return Paths::PersistentDataPath() / std::filesystem::path(std::string(name));
}

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    Fd fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno != ENOENT) Log::Error("Files: cannot open " + path->string() + ": " + ErrnoText());
        return std::nullopt;
    }
    auto bytes = ReadFully(fd.get());
    if (!bytes) Log::Error("Files: cannot read " + path->string() + ": " + ErrnoText());
    return bytes;
}

std::optional<std::string> Files::ReadText(std::string_view name) {
    auto bytes = ReadAll(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) {
    auto path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    std::string tmpPath;
    if (!WriteTemp(path->string() + ".tmp.XXXXXX", tmpPath, bytes)) {
        Log::Error("Files: cannot write " + path->string() + ": " + ErrnoText());
        if (!tmpPath.empty()) ::unlink(tmpPath.c_str());
        return false;
    }
    if (::rename(tmpPath.c_str(), path->c_str()) != 0) {
        Log::Error("Files: cannot replace " + path->string() + ": " + ErrnoText());
        ::unlink(tmpPath.c_str());
        return false;
    }
    SyncFolder(path->parent_path());
    return true;
}

bool Files::WriteAtomic(std::string_view name, std::string_view text) {
    return WriteAtomic(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::Delete(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return false;
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Files: cannot delete " + path->string() + ": " + ErrnoText());
    return false;
}

bool Files::Exists(std::string_view name) {
    auto path = Resolve(name);
    if (!path) return false;
    struct stat st {};
    return ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace engine
