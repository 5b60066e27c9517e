#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// A shared library opened at run time instead of linked, for the ones the
// first frame does not need: their own dependencies then cost start-up
// nothing. It stays open for the rest of the process, like a linked library.
class SharedLibrary {
public:
    // Tries each file name in turn and keeps the first that opens.
    explicit SharedLibrary(std::initializer_list<const char*> files);

    bool Opened() const { return m_handle != nullptr; }
    // Why the last candidate failed to open; empty once one did.
    const std::string& Error() const { return m_error; }

    // Sets `out` to the exported function `name` (null when missing); true if found.
    template <class Fn>
    bool Resolve(const char* name, Fn& out) const {
        out = reinterpret_cast<Fn>(Symbol(name));
        return out != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace engine
