#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "engine/sched/Coroutine.h"
#include "game/shop/AdEntry.h"
#include "game/shop/AdList.h"

// The loading procedure every advert list shares: the reply (from the cache or the server),
// its split into entries, and the item step that turns entries into sprites, reading each
// image from its local copy before downloading it. Every sequence here runs on the engine
// clock and is owned by the component that starts it, so a destroyed owner is never resumed.
class AdListLoad {
public:
    // A bigger reply is no advert list.
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;
    static constexpr std::size_t kMaxImageBytes = 2u << 20;
    static constexpr int kMaxSide = 2048;
    static constexpr std::size_t kMaxPackage = 100;
    static constexpr int kJpegQuality = 85;
    // Inside the data folder; the copies are never written anywhere else.
    static constexpr std::string_view kCacheFolder = "ad_cache";

    // The request of a list; empty while the game has no server.
    static std::string RequestUrl(AdList list);
    // A reply that may replace a cached list: status 200, under the cap, text only.
    static bool IsUsableReply(const engine::HttpResponse& response);
    // The items of a reply ('*'-separated; the more-games reply trimmed first), as views
    // into it.
    static std::vector<std::string_view> Items(AdList list, std::string_view reply);
    // The entries of split items, in order, as the list lays them out, as far as the list
    // looks (the first eight pairs of the more-games list).
    static std::vector<AdEntry> Pair(AdList list, const std::vector<std::string_view>& items);
    // Items and Pair in one.
    static std::vector<AdEntry> Split(AdList list, std::string_view reply);
    // The package a store link names (between its first '=' and the next one or the end),
    // or nothing when it is no safe file-name part: 1 to 100 of A-Z a-z 0-9 '.' '_'.
    static std::optional<std::string> Package(std::string_view link);
    // The local copy's name relative to the data folder.
    static std::string CopyName(AdList list, std::string_view package);
    static std::string SpriteName(AdList list, std::string_view package);
    // The sprite of a package's local copy, made from the file; empty when there is no usable
    // copy.
    static std::string SpriteFromCopy(AdList list, std::string_view package);

    // The cached reply at once when there is one (fromCache set), else the server's.
    static engine::Coroutine FetchReply(AdList list, std::string& reply, bool& fromCache);
    // Asks the server again and keeps a usable answer for the next launch.
    static engine::Coroutine RefreshCache(AdList list);
    // The item step: the entries whose image could be had, in reply order, into `loaded`.
    static engine::Coroutine LoadItems(AdList list, std::vector<AdEntry> entries, std::vector<AdEntry>& loaded);
    // The icon list: asks the server every time and keeps nothing.
    static engine::Coroutine FetchIconReply(std::vector<std::string>& imageUrls, std::vector<std::string>& links);
    // The icon item step: pairs the n-th image with the n-th link, loads them and appends the
    // loaded sprites and their links, which must outlive the sequence (the widget's own lists).
    static engine::Coroutine LoadIconItems(std::vector<std::string> imageUrls, std::vector<std::string> links,
                                           std::vector<std::string>& sprites, std::vector<std::string>& loadedLinks);
};
