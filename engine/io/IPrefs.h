#pragma once
#include <string>
#include <string_view>

namespace engine {

// Key-value preferences as a phone keeps them: each key holds one int or one
// string. Setting a key replaces its value and its type; reading it as the
// other type gives the default.
class IPrefs {
public:
    virtual ~IPrefs() = default;

    virtual int GetInt(std::string_view key, int def = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable now (pause, quit).
    virtual void Flush() = 0;
    // Makes every write so far survive a killed process now, without the slower work a pause
    // or quit also does; for the writes that must not wait for the frame's end.
    virtual void CommitNow() { Flush(); }
};

} // namespace engine
