#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpUrl.h"
#include "game/shop/AdList.h"

// How one advert list is requested, cached, split and loaded item by item. The one loading
// procedure (AdListLoad) reads everything list-specific from here.
struct AdListRule {
    enum class Layout { ImageThenLink, LinkThenImage, Sorted };
    // What happens to an entry advertising this game itself.
    enum class OwnGame { Kept, SkippedAtOnce, SkippedAfterPause, SkippedAfterPauseCounted };
    enum class Encoding { Png, Jpeg };

    AdList list;
    std::string_view path;
    engine::HttpQuery query;
    // Empty: the reply is not kept.
    std::string_view cacheKey;
    Layout layout;
    bool trimReply;
    // Entries looked at, or 0 for all of them.
    int maxExamined;
    // The step ends once this many entries were counted, or 0 for no such limit.
    int countLimit;
    // Image URLs containing any of these are passed over without a pause.
    std::vector<std::string_view> skippedImageMarks;
    OwnGame ownGame;
    bool trimLink;
    float pauseSeconds;
    // Local copy: prefix + package + suffix inside the advert cache folder.
    std::string_view filePrefix;
    std::string_view fileSuffix;
    Encoding encoding;

    static constexpr std::string_view kOwnPackage = "tandrel";

    static const AdListRule& Of(AdList list);
    // The query values are settings; a test or the desktop may point them elsewhere.
    static void SetQuery(AdList list, engine::HttpQuery query);
    static void Reset();
};
