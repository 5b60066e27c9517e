/*
 * Checks that a page buffer can give memory back to the system page by page, can have pages backed
 * in advance, and passes on ownership when moved. The tests ask the kernel through mincore which
 * pages are resident and compare the bytes as well. A released page must leave memory and read as
 * zero afterwards, while its neighbours keep their contents.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/platform/PageBuffer.h"

using namespace engine;

namespace {

const size_t kPage = static_cast<size_t>(::sysconf(_SC_PAGESIZE));

// Which pages of the buffer the system holds in memory now.
std::vector<bool> Resident(const PageBuffer& b) {
    // Rounds up so that a short last page gets an entry too. mincore accepts only a page-aligned
    // start address.
    std::vector<unsigned char> v((b.size() + kPage - 1) / kPage);
    EXPECT_EQ(::mincore(b.data(), b.size(), v.data()), 0);
    std::vector<bool> out;
    // Only the lowest bit of each entry has a defined meaning.
    for (unsigned char c : v) out.push_back(c & 1);
    return out;
}

struct ReleaseCase {
    const char* what;
    size_t size, from, to;
    std::vector<bool> handedBack; // per page
};

} // namespace

TEST(PageBuffer, ReleaseHandsBackOnlyWholePagesInTheRange) {
    const size_t p = kPage;
    // The start is rounded up and the end down to page borders: p/2 to 3p+1 releases pages 1 and
    // 2. An end at or past the buffer's size also takes the last page, even a short one.
    const ReleaseCase cases[] = {
        {"page-aligned middle", 4 * p, p, 3 * p, {false, true, true, false}},
        {"ragged ends keep the pages they cut", 4 * p, p / 2, 3 * p + 1, {false, true, true, false}},
        {"within one page: nothing", 4 * p, p + 1, 2 * p - 1, {false, false, false, false}},
        {"to the end takes the short last page", 3 * p + 100, 2 * p, 3 * p + 100, {false, false, true, true}},
        {"past the end is clipped", 2 * p, p, 9 * p, {false, true}},
        {"empty range", 2 * p, p, p, {false, false}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        PageBuffer b(c.size);
        ASSERT_NE(b.data(), nullptr);
        // Writing every byte makes all pages resident first, so a missing page can only be due to
        // Release.
        std::memset(b.data(), 0xAB, b.size());
        b.Release(c.from, c.to);
        // Residency has to be read before the bytes are compared, since touching a released page
        // can bring it back.
        const std::vector<bool> resident = Resident(b);
        ASSERT_EQ(resident.size(), c.handedBack.size());
        for (size_t i = 0; i < resident.size(); ++i) {
            EXPECT_EQ(!resident[i], c.handedBack[i]) << "page " << i;
            const size_t end = std::min(b.size(), (i + 1) * p);
            for (size_t at = i * p; at < end; ++at)
                if (b.data()[at] != (c.handedBack[i] ? 0 : 0xAB)) {
                    ADD_FAILURE() << "byte " << at << " of page " << i;
                    break;
                }
        }
    }
}

TEST(PageBuffer, PrefaultBacksPagesAndKeepsTheirBytes) {
    PageBuffer b(5 * kPage);
    ASSERT_NE(b.data(), nullptr);
    b.data()[0] = 7;
    // The range runs from 0.5 to 3.5 pages, so its start is not aligned and page 3 is only partly
    // covered, yet still expected.
    PageBuffer::Prefault(b.data() + kPage / 2, 3 * kPage);
    const std::vector<bool> resident = Resident(b);
#ifdef MADV_POPULATE_WRITE
    EXPECT_TRUE(resident[1] && resident[2] && resident[3]);
#endif
    EXPECT_EQ(b.data()[0], 7);
    EXPECT_EQ(b.data()[2 * kPage], 0);
    PageBuffer::Prefault(nullptr, 100); // nothing to do, nothing breaks
}

TEST(PageBuffer, MovesOwnershipAndEmptyBuffersAreHarmless) {
    PageBuffer a(2 * kPage);
    uint8_t* data = a.data();
    PageBuffer b(std::move(a));
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(b.data(), data);
    a.Release(0, kPage);
    b = PageBuffer(kPage);
    EXPECT_EQ(b.size(), kPage);
    EXPECT_EQ(PageBuffer(0).data(), nullptr);
}
