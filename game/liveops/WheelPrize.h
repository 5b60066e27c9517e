#pragma once
#include <optional>

// The sector a paid spin has won, stored with the payment and taken when the prize is paid, so
// that a spin cut short (the game killed while the wheel turns) is paid at the next start and
// a spin is never paid twice.
class WheelPrize {
public:
    explicit constexpr WheelPrize(const char* key) : m_key(key) {}

    void Store(int sector) const;
    // The owed sector, no longer owed afterwards; none when nothing is owed or the stored
    // value is no sector.
    std::optional<int> Take() const;
    bool Owed() const;

    // Pays what each wheel still owes from a spin of an earlier run.
    static void PayCutShortSpins();

private:
    const char* m_key;
};
