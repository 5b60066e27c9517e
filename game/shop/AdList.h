#pragma once

// The four advert lists the advert server hands out. Each has its own request, reply layout,
// cache key, image file name and item rules (AdListRule).
enum class AdList { MoreGames, Side, Big, Icon };
