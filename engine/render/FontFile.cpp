/*
 * Provides a font file's bytes through a read-only mapping where that is compiled in and succeeds,
 * and otherwise through a copy read into a vector. The pointer from data() is valid only while the
 * object lives.
 */
#include "engine/render/FontFile.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define QV_FONT_MMAP 1
#endif

namespace engine {

std::unique_ptr<FontFile> FontFile::Open(const std::string& path) {
    std::unique_ptr<FontFile> f(new FontFile());
#ifdef QV_FONT_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // mmap rejects a length of zero, so an empty file falls through to the read below and is
    // reported there.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            f->m_data = p;
            f->m_size = static_cast<size_t>(st.st_size);
            f->m_mapped = true;
        }
    }
    // The mapping outlives its descriptor, which can be closed at once.
    if (fd >= 0) ::close(fd);
    if (f->m_mapped) return f;
#endif
    std::ifstream in(path, std::ios::binary);
    f->m_copy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) f->m_copy.clear();
    if (f->m_copy.empty()) {
        Log::Error("FontLibrary: cannot read " + path);
        return nullptr;
    }
    f->m_data = f->m_copy.data();
    f->m_size = f->m_copy.size();
    return f;
}

FontFile::~FontFile() {
#ifdef QV_FONT_MMAP
    if (m_mapped) ::munmap(const_cast<void*>(m_data), m_size);
#endif
}

} // namespace engine
