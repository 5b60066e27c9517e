#pragma once

// The garden's templates: the garden view, a shelf, the three slot groups, the twenty slot
// artworks and the flying point.
class GardenTemplates {
public:
    static void Register();
};
