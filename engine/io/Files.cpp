/*
 * Reads, replaces, deletes and sweeps files below the data folder. Calls that take a name turn it
 * into a path through Resolve, which refuses unsafe names, and all of them but WriteQueued first
 * wait for the background writer. Both kinds of write end in WriteAtomicAt, which fills a locked
 * temporary file, syncs it, renames it over the target and syncs the folder, in that order. The
 * lock and the form of the temporary name are what RemoveLeftovers uses to tell a dead write from
 * a live one.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/DamagedFile.h"
#include "engine/io/Paths.h"
#include "engine/io/RecordWriter.h"
#include "engine/io/WriteProbe.h"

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
    // Setting m_fd to -1 makes a later call, or the destructor, do nothing. Without it the same
    // number could be closed again after the system had given it to another file.
    bool Close() {
        if (m_fd < 0) return true;
        int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0;
    }

private:
    int m_fd;
};

// write may accept fewer bytes than asked, so pointer and size move on by what it took: of 10000
// bytes with 4096 accepted, 5904 go into the next round. An interrupted call is repeated with
// nothing advanced, and an empty buffer succeeds at once.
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

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& dir) {
    // Best effort: the rename has already happened, so a failure here is not reported.
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// WriteAtomicAt builds names from these two constants and IsLeftoverName recognises them. After a
// change, files left under the old form would no longer be swept.
constexpr std::string_view kTempMark = ".tmp.";
constexpr size_t kTempRandomChars = 6; // what mkstemp fills in

} // namespace

bool Files::IsSafeName(std::string_view name) {
    // A NUL is refused because system calls take C strings: the path would end there and differ
    // from the name that was checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // Only a whole part counts: "a/../b" is refused, while "a..b" passes.
        if (part == "..") return false;
        start = end + 1;
    }
    // A trailing slash would name a folder. The early check for an empty name is what makes back()
    // valid here.
    return name.back() != '/';
}

std::optional<std::filesystem::path> Files::Resolve(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("Files: refused the file name \"" + std::string(name) + "\" (must stay inside the data folder)");
        return std::nullopt;
    }
    return Paths::PersistentDataPath() / std::filesystem::path(std::string(name));
}

FileBytes Files::Read(std::string_view name) {
    RecordWriter::Get().Wait();
    auto path = Resolve(name);
    if (!path) return {};
    FileBytes r = FileBytes::Read(*path);
    if (r.outcome == FileBytes::Outcome::Unreadable) Log::Error("Files: cannot read " + path->string() + ": " + r.error);
    return r;
}

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name) {
    FileBytes r = Read(name);
    if (r.outcome != FileBytes::Outcome::Read) return std::nullopt;
    // A member is not moved implicitly on return; without the move the whole buffer would be
    // copied.
    return std::move(r.bytes);
}

std::optional<std::string> Files::ReadText(std::string_view name) {
    auto bytes = ReadAll(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) {
    // After the queued writes, so files still reach the disk in the order they were written.
    RecordWriter::Get().Wait();
    auto path = Resolve(name);
    return path && WriteAtomicAt(*path, bytes);
}

bool Files::WriteQueued(std::string_view name, std::vector<uint8_t> bytes) {
    // Resolved now: the data folder may change before the writer gets to it.
    auto path = Resolve(name);
    if (!path) return false;
    RecordWriter::Get().Submit(std::move(*path), std::move(bytes));
    return true;
}

// Does not wait for queued writes, since the background writer itself comes through here.
bool Files::WriteAtomicAt(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code ec;
    // The error is not checked here: if the folder is still absent, mkstemp fails and that is
    // logged.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target because rename cannot cross file systems. For
    // "prefs.db" the pattern is "prefs.db.tmp.XXXXXX"; mkstemp overwrites the X's in place, so
    // tmpPath then holds the real name.
    std::string tmpPath = path.string() + std::string(kTempMark) + std::string(kTempRandomChars, 'X');
    Fd fd(::mkstemp(tmpPath.data()));
    if (fd.get() < 0) {
        Log::Error("Files: cannot write " + path.string() + ": " + ErrnoText());
        return false;
    }
    // Locked until renamed, so another instance's start-up sweep (RemoveLeftovers) tells it
    // from the leftover of a killed write.
    ::flock(fd.get(), LOCK_EX);
    WriteProbe::Hit("temporary file made");
    // The message is built before the unlink, which could overwrite errno.
    const auto fail = [&](const char* what) {
        Log::Error("Files: cannot " + std::string(what) + " " + path.string() + ": " + ErrnoText());
        ::unlink(tmpPath.c_str());
        return false;
    };
    if (!WriteFully(fd.get(), bytes.data(), bytes.size())) return fail("write");
    WriteProbe::Hit("temporary file filled");
    // Must come before the rename; otherwise a power cut could leave the final name pointing at
    // content that never reached the disk.
    if (::fsync(fd.get()) != 0) return fail("write");
    WriteProbe::Hit("temporary file synced");
    if (::rename(tmpPath.c_str(), path.c_str()) != 0) return fail("replace");
    WriteProbe::Hit("file replaced");
    // Closing drops the lock. The file already bears its final name, so a sweep no longer takes it
    // for a temporary one.
    fd.Close();
    SyncFolder(path.parent_path());
    return true;
}

bool Files::WriteAtomic(std::string_view name, std::string_view text) {
    return WriteAtomic(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::KeepAside(std::string_view name) {
    RecordWriter::Get().Wait();
    auto path = Resolve(name);
    return path && DamagedFile::MoveAside(*path).has_value();
}

bool Files::IsLeftoverName(std::string_view fileName) {
    // The last mark is the one that counts, so a target with the mark in its own name still works:
    // "a.tmp.b.tmp.Ab12Cd" has the tail "Ab12Cd". A mark at position 0 has no target name before
    // it and is not a match.
    const size_t mark = fileName.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view tail = fileName.substr(mark + kTempMark.size());
    return tail.size() == kTempRandomChars &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void Files::RemoveLeftovers() {
    RecordWriter::Get().Wait();
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    fs::recursive_directory_iterator it(Paths::PersistentDataPath(), fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be listed, or an error while advancing, ends the sweep without
    // throwing.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        // is_regular_file follows links, so links have to be ruled out separately.
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        if (!IsLeftoverName(it->path().filename().string())) continue;
        Fd fd(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
        // LOCK_NB makes a file locked by another process fail at once instead of stalling
        // start-up. A lock gained here is held until fd closes at the end of the pass, after the
        // unlink.
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue; // still being written
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Info("Files: removed " + std::to_string(removed) + " temporary file(s) an interrupted write left behind");
}

bool Files::Delete(std::string_view name) {
    RecordWriter::Get().Wait();
    auto path = Resolve(name);
    if (!path) return false;
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Files: cannot delete " + path->string() + ": " + ErrnoText());
    return false;
}

bool Files::Exists(std::string_view name) {
    RecordWriter::Get().Wait();
    auto path = Resolve(name);
    if (!path) return false;
    struct stat st {};
    // stat follows links, so a link to a plain file counts as existing, while a folder or a
    // dangling link does not.
    return ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace engine
