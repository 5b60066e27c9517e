/*
 * Fetches advert lists and turns their star-separated text into entries whose images are
 * registered as sprites. A reply comes from Prefs or the server, is checked to be plain text, cut
 * into items, paired into image and link, and then loaded entry by entry. The package named in a
 * link keys both the local image copy and the sprite. What differs between lists comes from
 * AdListRule. Coroutines here write their results into references, so the caller must keep those
 * alive until they finish.
 */
#include "game/shop/AdListLoad.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/HttpFetch.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/HttpUrl.h"
#include "engine/platform/UrlFilter.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRegistry.h"
#include "game/shop/AdListRule.h"

namespace {

using Rule = AdListRule;

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here; otherwise substr would be called with npos and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// These characters exclude slashes and blanks, which matters because the package becomes part of a
// file name in CopyName.
bool IsPackageChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// Eight bytes of printable ASCII (0x20 to 0x7E), told at once: no high bit, none below 0x20
// and no 0x7F. Most of a list is such runs.
bool IsPrintableAscii8(const char* bytes) {
    std::uint64_t w;
    // memcpy reads the word at whatever alignment the text has. Byte order plays no part, since
    // the tests ask about all eight bytes together.
    std::memcpy(&w, bytes, sizeof w);
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    // Subtracting n makes a smaller byte wrap and sets its high bit: 0x1F - 0x20 gives 0xFF, while
    // 0x20 - 0x20 gives 0. The ~x term ignores bytes whose high bit was set beforehand.
    const auto anyBelow = [](std::uint64_t x, std::uint64_t n) { return ((x - kOnes * n) & ~x & kHigh) != 0; };
    // The XOR turns a 0x7F byte into 0, so asking for a byte below 1 finds it.
    return (w & kHigh) == 0 && !anyBelow(w, 0x20) && !anyBelow(w ^ (kOnes * 0x7F), 1);
}

// Well-formed UTF-8 without control bytes other than line breaks and tabs: what an advert
// list is made of. Anything else is a binary body or a broken answer.
bool IsPlainText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // i stands at the start of a character here, so a run of eight can be skipped whole. If
        // the test fails, one character is checked below and the run is tried again.
        if (i + 8 <= text.size() && IsPrintableAscii8(text.data() + i)) {
            i += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte tells how many bytes follow. Stray continuation bytes (0x80 to 0xBF),
        // 0xC0, 0xC1 and anything above 0xF4 give 0 and are refused.
        const int follow = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        // A character cut off by the end is refused before its bytes are read: with size 10, i 8
        // and two to follow, the last would be at index 10.
        if (follow == 0 || i + static_cast<std::size_t>(follow) >= text.size()) return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

bool ContainsAny(std::string_view text, const std::vector<std::string_view>& marks) {
    // With no marks there is no match, so a rule without marks skips nothing.
    return std::any_of(marks.begin(), marks.end(), [text](std::string_view m) { return text.find(m) != text.npos; });
}

using Views = std::vector<std::string_view>;

// Yields one item more than there are stars, empty ones included: "a*b*" gives "a", "b" and "".
// Dropping empties would shift the pairing of the items after them. The items are views, valid
// while the text lives.
Views SplitOnStars(std::string_view text) {
    Views items;
    items.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '*')) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t star = text.find('*', start);
        items.push_back(text.substr(start, star == text.npos ? text.npos : star - start));
        if (star == text.npos) return items;
        start = star + 1;
    }
}

// Icon replies are not paired: images and links are told apart by their scheme.
template <class Out>
void SortIconItems(const Views& items, std::vector<Out>& imageUrls, std::vector<Out>& links) {
    // An item with neither mark is dropped, and one with both goes into both lists.
    for (const std::string_view item : items) {
        if (item.find("http:") != item.npos) imageUrls.emplace_back(item);
        if (item.find("market:") != item.npos) links.emplace_back(item);
    }
}

// The n-th image goes with the n-th link. An image beyond the last link has no store page
// to open: it is left out.
template <class T>
std::vector<AdEntry> PairInOrder(const std::vector<T>& images, const std::vector<T>& links) {
    std::vector<AdEntry> entries;
    for (std::size_t i = 0; i < std::min(images.size(), links.size()); ++i)
        entries.push_back({std::string(images[i]), std::string(links[i]), {}});
    return entries;
}

// Entries are made only as far as the list ever looks, so a long reply costs little more than
// finding its stars.
std::vector<AdEntry> PairItems(const Rule& rule, const Views& items) {
    if (rule.layout == Rule::Layout::Sorted) {
        Views images;
        Views links;
        SortIconItems(items, images, links);
        return PairInOrder(images, links);
    }
    // An unpaired last item is ignored: 7 items make 3 pairs.
    std::size_t pairs = items.size() / 2;
    // A maxExamined of 0 means no limit.
    if (rule.maxExamined > 0) pairs = std::min(pairs, static_cast<std::size_t>(rule.maxExamined));
    std::vector<AdEntry> entries;
    entries.reserve(pairs);
    // The offset of the image within its pair; the link takes the other place. For k = 1 the pair
    // is items 2 and 3, and offset 1 makes item 3 the image.
    const std::size_t image = rule.layout == Rule::Layout::ImageThenLink ? 0 : 1;
    for (std::size_t k = 0; k < pairs; ++k)
        entries.push_back({std::string(items[2 * k + image]), std::string(items[2 * k + 1 - image]), {}});
    return entries;
}

void MakeSprite(const std::string& name, engine::PixelCanvas pixels) {
    engine::SpriteRegistry::Get().RegisterBitmap(name, std::move(pixels));
}

std::vector<uint8_t> Encode(const Rule& rule, const engine::PixelCanvas& pixels) {
    return rule.encoding == Rule::Encoding::Jpeg ? engine::ImageCodec::EncodeJpeg(pixels, AdListLoad::kJpegQuality)
                                                 : engine::ImageCodec::EncodePng(pixels);
}

// A picture of at most kMaxImageBytes that decodes to at most kMaxSide a side, or an empty
// one. Sprites keep their pixels, so a small file of huge size would stay in memory.
engine::PixelCanvas DecodeAdvert(const void* bytes, std::size_t size, std::string_view what) {
    // The byte size is checked before decoding, so an oversized file costs no decoding work. The
    // side lengths are known only afterwards.
    if (size > AdListLoad::kMaxImageBytes) {
        engine::Log::Info("Advert image " + std::string(what) + " is too large; left out");
        return {};
    }
    engine::PixelCanvas pixels = engine::ImageCodec::Decode(bytes, size);
    if (pixels.width() > AdListLoad::kMaxSide || pixels.height() > AdListLoad::kMaxSide) {
        engine::Log::Info("Advert image " + std::string(what) + " is too big a picture; left out");
        return {};
    }
    if (pixels.empty()) engine::Log::Info("Advert image " + std::string(what) + " is no picture; left out");
    return pixels;
}

// A missing copy and an unreadable one both come back empty, so LoadImage goes on to the server in
// either case.
engine::PixelCanvas ReadCopy(const std::string& name) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAll(name);
    if (!bytes) return {};
    return DecodeAdvert(bytes->data(), bytes->size(), name);
}

// The entry's image from its local copy, else from the server (then kept as the copy).
// `sprite` stays empty when neither gives a picture.
engine::Coroutine LoadImage(const Rule& rule, std::string package, std::string imageUrl, std::string& sprite) {
    // A copy that decodes ends the work without a request. package and imageUrl are taken by value
    // because the coroutine outlasts the call that starts it.
    sprite = AdListLoad::SpriteFromCopy(rule.list, package);
    if (!sprite.empty()) co_return;
    engine::HttpRequest request;
    request.url = imageUrl;
    request.binary = true;
    request.maxBytes = AdListLoad::kMaxImageBytes;
    engine::HttpFetch fetch(std::move(request));
    const engine::HttpResponse& response = co_await fetch;
    if (!response.ok || response.status != 200) {
        engine::Log::Info("Advert image " + imageUrl + " not loaded: " + response.errorText);
        co_return;
    }
    // Decoding comes before writing, so a body that is no picture does not become the local copy.
    engine::PixelCanvas pixels = DecodeAdvert(response.body.data(), response.body.size(), imageUrl);
    if (pixels.empty()) co_return;
    // The copy is encoded anew from the pixels, not saved as received. This has to happen before
    // the pixels are moved into the sprite below.
    engine::Files::WriteQueued(AdListLoad::CopyName(rule.list, package), Encode(rule, pixels));
    const std::string name = AdListLoad::SpriteName(rule.list, package);
    MakeSprite(name, std::move(pixels));
    // Set last, so a filled name means that the sprite is already registered.
    sprite = name;
}

// Why an entry cannot be shown at all, or empty when it can.
std::string Refusal(const AdEntry& entry, const std::optional<std::string>& package, std::string_view link) {
    // The first reason found is the one logged.
    if (!package) return "its store link names no usable package";
    if (!engine::HttpUrl::IsWeb(entry.imageUrl)) return "its image is no web address";
    if (!engine::UrlFilter::Filter(link)) return "its store link cannot be opened";
    return {};
}

// Does not judge the reply: a failed request also ends here, with its response handed over for
// UsableBody to sort out.
engine::Coroutine Fetch(AdList list, engine::HttpResponse& response) {
    engine::HttpRequest request;
    request.url = AdListLoad::RequestUrl(list);
    request.maxBytes = AdListLoad::kMaxReplyBytes;
    engine::HttpFetch fetch(std::move(request));
    response = co_await fetch;
}

// The body of a usable reply; nothing for one that must not replace what is kept.
std::optional<std::string> UsableBody(AdList list, const engine::HttpResponse& response) {
    if (AdListLoad::IsUsableReply(response)) return response.body;
    engine::Log::Info("Advert list " + std::string(AdListRule::Of(list).path) + " not taken: " +
                      (response.ok ? "not a text list" : response.errorText));
    return std::nullopt;
}

} // namespace

std::string AdListLoad::RequestUrl(AdList list) {
    const Rule& rule = Rule::Of(list);
    return engine::HttpSettings::ServerUrl(rule.path, rule.query);
}

bool AdListLoad::IsUsableReply(const engine::HttpResponse& response) {
    // The scan of the whole body comes last, after the cheap tests have ruled out failed and
    // oversized replies.
    return response.ok && response.status == 200 && response.body.size() <= kMaxReplyBytes &&
           IsPlainText(response.body);
}

std::vector<std::string_view> AdListLoad::Items(AdList list, std::string_view reply) {
    // The items point into the reply, so it must outlive them. Without trimReply, blanks at the
    // ends stay part of the first and last item.
    return SplitOnStars(Rule::Of(list).trimReply ? Trim(reply) : reply);
}

std::vector<AdEntry> AdListLoad::Pair(AdList list, const std::vector<std::string_view>& items) {
    return PairItems(Rule::Of(list), items);
}

// The entries hold their own strings, so unlike the result of Items they do not depend on the
// reply.
std::vector<AdEntry> AdListLoad::Split(AdList list, std::string_view reply) { return Pair(list, Items(list, reply)); }

// Takes what lies between the first "=" and the second, or the end. "id=com.a.b" gives "com.a.b";
// "id=com.a.b&x=1" gives "com.a.b&x", which is refused for its "&".
std::optional<std::string> AdListLoad::Package(std::string_view link) {
    const std::size_t eq = link.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::size_t end = link.find('=', eq + 1);
    const std::string_view package = link.substr(eq + 1, end == link.npos ? link.npos : end - eq - 1);
    if (package.empty() || package.size() > kMaxPackage) return std::nullopt;
    if (!std::all_of(package.begin(), package.end(), IsPackageChar)) return std::nullopt;
    return std::string(package);
}

// The image's address is no part of the name: while a copy exists for a package, LoadImage uses it
// even if the list names another image.
std::string AdListLoad::CopyName(AdList list, std::string_view package) {
    const Rule& rule = Rule::Of(list);
    std::string name(kCacheFolder);
    name += '/';
    name += rule.filePrefix;
    name += package;
    name += rule.fileSuffix;
    return name;
}

std::string AdListLoad::SpriteName(AdList list, std::string_view package) {
    // Indexed by the enum's value, so the order must match AdList, and a new list needs its name
    // here.
    static constexpr std::string_view kListNames[] = {"more", "side", "big", "icon"};
    std::string name = "advert/";
    name += kListNames[static_cast<std::size_t>(list)];
    name += '/';
    name += package;
    return name;
}

std::string AdListLoad::SpriteFromCopy(AdList list, std::string_view package) {
    engine::PixelCanvas pixels = ReadCopy(CopyName(list, package));
    if (pixels.empty()) return {};
    std::string name = SpriteName(list, package);
    MakeSprite(name, std::move(pixels));
    return name;
}

// A kept reply is handed out at once without a request, however old it is; RefreshCache is what
// renews it. If nothing is kept and the server's answer is unusable, reply stays empty.
engine::Coroutine AdListLoad::FetchReply(AdList list, std::string& reply, bool& fromCache) {
    const Rule& rule = Rule::Of(list);
    reply = engine::Prefs::Get().GetString(rule.cacheKey, "");
    // An empty stored value counts as nothing kept, so the server is asked again.
    fromCache = !reply.empty();
    if (fromCache) co_return;
    engine::HttpResponse response;
    co_await Fetch(list, response);
    if (std::optional<std::string> body = UsableBody(list, response)) {
        // Stored before the move below, which empties the body.
        engine::Prefs::Get().SetString(rule.cacheKey, *body);
        reply = std::move(*body);
    }
}

engine::Coroutine AdListLoad::RefreshCache(AdList list) {
    engine::HttpResponse response;
    // The cache is written after a usable reply has arrived, so a failed request leaves the kept
    // list in place.
    co_await Fetch(list, response);
    if (std::optional<std::string> body = UsableBody(list, response))
        engine::Prefs::Get().SetString(Rule::Of(list).cacheKey, *body);
}

// Works through the entries one after another and appends those whose image loaded, in list order.
// The vector is taken by value: its elements are changed, and it has to last across the waits.
engine::Coroutine AdListLoad::LoadItems(AdList list, std::vector<AdEntry> entries, std::vector<AdEntry>& loaded) {
    const Rule& rule = Rule::Of(list);
    const auto limitReached = [&rule](int counted) { return rule.countLimit > 0 && counted >= rule.countLimit; };
    int counted = 0;
    for (std::size_t i = 0; i < entries.size() && !limitReached(counted); ++i) {
        // i counts the passed-over entries too. The check is needed although PairItems cuts its
        // pairs, because sorted lists and callers' own entries arrive uncut.
        if (rule.maxExamined > 0 && i >= static_cast<std::size_t>(rule.maxExamined)) break;
        AdEntry& entry = entries[i];
        // Entries passed over or refused go on without a pause and do not count towards the limit.
        if (ContainsAny(entry.imageUrl, rule.skippedImageMarks)) {
            engine::Log::Debug("Advert image passed over: " + entry.imageUrl);
            continue;
        }
        // Blanks around a trimmed link are no part of its package, so they cannot refuse it.
        if (rule.trimLink) entry.link = std::string(Trim(entry.link));
        const std::optional<std::string> package = Package(entry.link);
        if (const std::string why = Refusal(entry, package, entry.link); !why.empty()) {
            engine::Log::Info("Advert entry " + std::to_string(i) + " left out: " + why);
            continue;
        }
        const bool own = *package == Rule::kOwnPackage;
        // The game's own advert is treated by rule: dropped here without a pause, loaded like the
        // rest, or skipped below with the pause kept and, in one variant, counted.
        if (own && rule.ownGame == Rule::OwnGame::SkippedAtOnce) continue;
        const bool skipOwn = own && rule.ownGame != Rule::OwnGame::Kept;
        // Counted before loading, so an image that fails still uses up a place: with a limit of 3
        // and one failure, two entries are delivered.
        if (!skipOwn || rule.ownGame == Rule::OwnGame::SkippedAfterPauseCounted) ++counted;
        if (!skipOwn) {
            // The sprite name is written straight into the entry; the vector is not resized
            // meanwhile, so the reference holds across the wait.
            co_await LoadImage(rule, *package, entry.imageUrl, entry.sprite);
            if (!entry.sprite.empty()) loaded.push_back(std::move(entry));
        }
        // No pause follows the entry that reaches the limit, so the result is not held back.
        // Without a limit the last entry is still followed by one.
        if (!limitReached(counted)) co_await engine::WaitForSeconds(rule.pauseSeconds);
    }
}

// Goes to the server without reading or writing the cache. The items are copied into strings
// before the body goes away; an unusable reply leaves both lists untouched.
engine::Coroutine AdListLoad::FetchIconReply(std::vector<std::string>& imageUrls, std::vector<std::string>& links) {
    engine::HttpResponse response;
    co_await Fetch(AdList::Icon, response);
    if (std::optional<std::string> body = UsableBody(AdList::Icon, response))
        SortIconItems(Items(AdList::Icon, *body), imageUrls, links);
}

engine::Coroutine AdListLoad::LoadIconItems(std::vector<std::string> imageUrls, std::vector<std::string> links,
                                            std::vector<std::string>& sprites, std::vector<std::string>& loadedLinks) {
    std::vector<AdEntry> loaded;
    co_await LoadItems(AdList::Icon, PairInOrder(imageUrls, links), loaded);
    // Both outputs are filled from the same entry, so sprites[n] belongs to loadedLinks[n] even
    // when images in between failed.
    for (AdEntry& e : loaded) {
        sprites.push_back(std::move(e.sprite));
        loadedLinks.push_back(std::move(e.link));
    }
}
