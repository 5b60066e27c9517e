#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of reading untrusted input: a value, or the reason there is none.
template <class T>
class IoResult {
public:
    static IoResult Ok(T value) {
        IoResult r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    static IoResult Fail(std::string error) {
        IoResult r;
        r.m_error = std::move(error);
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const std::string& error() const { return m_error; }

private:
    IoResult() = default;
    std::optional<T> m_value;
    std::string m_error;
};

} // namespace engine
