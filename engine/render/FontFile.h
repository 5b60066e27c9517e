#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A font file's bytes in memory, mapped rather than read where the system
// allows, so the fonts opened from it at every size share one copy and
// reading a glyph touches memory instead of seeking a file.
class FontFile {
public:
    // Null (and a log line) when the file cannot be read.
    static std::unique_ptr<FontFile> Open(const std::string& path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const void* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    FontFile() = default;

    const void* m_data = nullptr;
    size_t m_size = 0;
    bool m_mapped = false;
    std::vector<unsigned char> m_copy; // where mapping is not available
};

} // namespace engine
