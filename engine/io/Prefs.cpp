#include "engine/io/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPrefs.h"

namespace engine {
namespace {
std::unique_ptr<IPrefs>& Current() {
    // The engine is made first so it outlives the store, which unregisters
    // from it when destroyed at exit.
    static std::unique_ptr<IPrefs> store = (Engine::Get(), nullptr);
    return store;
}
} // namespace

IPrefs& Prefs::Get() {
    auto& store = Current();
    if (!store) {
        Log::Warning("Prefs: no preference store installed; using one in memory (nothing will be kept)");
        store = std::make_unique<MemoryPrefs>();
    }
    return *store;
}

void Prefs::Set(std::unique_ptr<IPrefs> store) {
    auto old = std::move(Current());
    Current() = std::move(store);
}

} // namespace engine
