/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * when the object goes out of scope.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the X's in place, so it needs this writable string; on failure the
        // path stays empty and the destructor removes nothing.
        std::string tmpl = (std::filesystem::temp_directory_path() / "qv-io-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        m_path = made ? std::filesystem::path(made) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
