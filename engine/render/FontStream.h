#pragma once
#include <string>

struct SDL_RWops;

namespace engine {

// A font file read in place for the font engine, which asks for a few bytes
// at a time here and there: a buffered file stream then throws its buffer
// away at each seek and reads it again, and mapping the file keeps every page
// a lookup touched. Reads are served from a few blocks kept of the file.
class FontStream {
public:
    // Null (and a log line) when the file cannot be opened; freed by
    // SDL_RWclose, as the font that takes it does.
    static SDL_RWops* Open(const std::string& path);
};

} // namespace engine
