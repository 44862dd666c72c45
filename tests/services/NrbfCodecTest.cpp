/*
 * Checks the writer in two ways: by round trip through the reader, and by comparing its output
 * with bytes assembled by hand. A round trip alone would pass if writer and reader shared the same
 * mistake, so the layout, stream header and null-run tests compare with the fixture, a literal or
 * Bytes records. The value tests put their data one level down, inside a named section, as a real
 * store does. The last test checks the bucket count arithmetic directly, without a stream.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "tests/services/NrbfBytes.h"

namespace Zorvad {
namespace {

// Must match UnlockStoreFixture entry for entry and in the same order, because one test compares
// the encoded bytes with that fixture. Swapping two Set calls would reorder the key array and
// break the comparison.
Map UnlockSection() {
    Map askCount, askIndex, unlocked;
    askCount.Set(RewardedType::Gun, 0);
    askIndex.Set(RewardedType::Gun, 3);
    unlocked.Set(RewardedType::Gun, BoolArray{true, false, false});
    Map section;
    section.Set("askCount", askCount);
    section.Set("askIndex", askIndex);
    section.Set("unlocked", unlocked);
    section.Set("lastUnlocked", RewardedType::None);
    return section;
}

Map RoundTrip(const Map& m) {
    return NrbfReader::DecodeMap(NrbfWriter::Encode(m));
}

TEST(NrbfCodec, WritesTheStoreLaidOutAsTheStandardFormatterDoes) {
    Map store;
    store.Set("UNLOCK", UnlockSection());
    EXPECT_EQ(NrbfWriter::Encode(store), test::UnlockStoreFixture());
}

TEST(NrbfCodec, StartsWithTheStreamHeaderAndTheHashMapRecord) {
    const std::string bytes = NrbfWriter::Encode(Map{});
    // Header: record 0, root 1, header -1, version 1.0; then a system class
    // record (4) for object 1 named System.Collections.Hashtable.
    const std::string head(
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
        "\x04\x01\x00\x00\x00\x1c"
        "System.Collections.Hashtable",
        17 + 6 + 28);
    // Stops the test on a short stream, since back() on an empty string is undefined. The head is
    // 17 header bytes, 6 for record type, id and length prefix (0x1c = 28), then the 28-character
    // name; the explicit length keeps the embedded zero bytes.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 11);  // end record
    // The load factor a default table records, 0.72f.
    EXPECT_NE(bytes.find(std::string("\xec\x51\x38\x3f", 4)), std::string::npos);
}

TEST(NrbfCodec, RoundTripsEveryValueKind) {
    Map nestedInts, nestedBools;
    nestedInts.Set(RewardedType::Gun, 17);
    nestedInts.Set(RewardedType::None, -1);
    nestedInts.Set(RewardedType::BonusAgain, 2147483647);
    nestedBools.Set(RewardedType::Jersey, BoolArray{});
    nestedBools.Set(RewardedType::Claim5x, BoolArray(300, true));

    struct Case {
        const char* name;
        Value value;
    };
    const Case cases[] = {
        {"zero", 0},
        {"int", 42},
        {"negative", -7},
        {"int min", INT32_MIN},
        {"int max", INT32_MAX},
        {"true", true},
        {"false", false},
        {"empty bools", BoolArray{}},
        {"bools", BoolArray{true, false, true, true}},
        {"kind none", RewardedType::None},
        {"kind first", RewardedType::Jersey},
        {"kind last", RewardedType::BonusAgain},
        {"kind from a newer build", static_cast<RewardedType>(99)},
        {"text", "LOADING AD..."},
        {"empty text", ""},
        {"utf-8 text", "caf\xc3\xa9 \xe2\x98\x85"},
        {"long text", std::string(200, 'x')},  // two-byte length prefix
        {"null", nullptr},
        {"empty map", Map{}},
        {"map of ints", nestedInts},
        {"map of bools", nestedBools},
    };
    // The value sits inside section "S" because the root map must have string keys. The
    // 200-character text takes the prefix bytes 0xC8 0x01: 200 has its high bit set already, and
    // 200 >> 7 leaves 1.
    for (const Case& c : cases) {
        Map section;
        section.Set(c.name, c.value);
        Map store;
        store.Set("S", section);
        EXPECT_EQ(RoundTrip(store), store) << c.name;
    }
}

TEST(NrbfCodec, RoundTripsWholeStoresWithSharedMetadata) {
    Map claim;
    claim.Set("index", 2);
    claim.Set("isTaken", BoolArray{true, true, false});
    claim.Set("count", 5);
    Map notification;
    notification.Set("isRequested", true);
    notification.Set("isGranted", false);
    notification.Set("msgIndex", 1);
    Map store;
    store.Set("UNLOCK", UnlockSection());
    store.Set("CLAIM", claim);
    store.Set("NOTIFICATION", notification);
    const Map back = RoundTrip(store);
    EXPECT_EQ(back, store);
    // Comparing with literals keeps this test from resting on Map equality alone.
    EXPECT_EQ(back.GetMap("UNLOCK").GetMap("unlocked").GetBoolArray(RewardedType::Gun),
              (BoolArray{true, false, false}));
    EXPECT_EQ(back.GetMap("CLAIM").GetInt("count"), 5);
}

TEST(NrbfCodec, KeepsTheOrderOfKeys) {
    Map m;
    // The keys are deliberately unsorted; a map that sorted them would give back a, b, m, z.
    for (const char* k : {"z", "a", "m", "b"}) m.Set(k, 1);
    const Map back = RoundTrip(m);
    std::vector<std::string> order;
    for (const MapEntry& e : back) order.push_back(std::get<std::string>(e.key));
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "m", "b"}));
}

TEST(NrbfCodec, WritesRunsOfNullValuesAsOneRecord) {
    struct Case {
        int nulls;
        std::string record;
    };
    // The counts sit on the borders between record forms: one null has its own record, 2 to 255
    // fit a one-byte count, and 256 is the first to need the Int32 count.
    const Case cases[] = {
        {1, test::Bytes().Null().str()},          {2, test::Bytes().Nulls256(2).str()},
        {255, test::Bytes().Nulls256(255).str()}, {256, test::Bytes().Nulls(256).str()},
        {1000, test::Bytes().Nulls(1000).str()},
    };
    for (const Case& c : cases) {
        Map m;
        for (int i = 0; i < c.nulls; ++i) m.Set(fmt::format("k{}", i), nullptr);
        m.Set("last", 1);
        const std::string bytes = NrbfWriter::Encode(m);
        // The value array is the last object: the run, the final int, the end.
        const std::string tail = c.record + test::Bytes().Int(1).End().str();
        ASSERT_GE(bytes.size(), tail.size());
        EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail) << c.nulls;
        EXPECT_EQ(RoundTrip(m), m) << c.nulls;
    }
}

TEST(NrbfCodec, RecordsTheBucketCountOfAGrowingTable) {
    // A new table has 3 buckets and grows to the next listed prime of at
    // least twice its size when it is 72 % full.
    const std::pair<size_t, int32_t> cases[] = {{0, 3},   {2, 3},   {3, 7},   {5, 7},  {6, 17},
                                                {12, 17}, {13, 37}, {26, 37}, {27, 89}};
    for (auto [count, buckets] : cases) EXPECT_EQ(HashtableBucketsFor(count), buckets) << count;
}

}  // namespace
}  // namespace Zorvad
