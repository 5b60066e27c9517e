/*
 * Opens the first library that loads from a list of candidates and looks up its exported functions
 * by name through SDL.
 */
#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        if ((m_handle = SDL_LoadObject(file))) return;
        m_error = SDL_GetError();
    }
}

void* SharedLibrary::Symbol(const char* name) const { return m_handle ? SDL_LoadFunction(m_handle, name) : nullptr; }

} // namespace engine
