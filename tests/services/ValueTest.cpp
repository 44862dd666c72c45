/*
 * Checks the ordered key-value map that holds a section, and the values it stores. The tests share
 * a five-entry sample map and cover typed reads with defaults, replacement and removal, equality,
 * and the two sorts of key. The last one checks which kind a value takes from its initialiser.
 */
#include <gtest/gtest.h>

#include "services/Value.h"

namespace Zorvad {
namespace {

Map Section() {
    Map nested;
    nested.Set(RewardedType::Gun, 17);
    Map m;
    m.Set("index", 2);
    m.Set("isTaken", BoolArray{true, false});
    m.Set("lastUnlocked", RewardedType::Gun);
    m.Set("askCount", nested);
    m.Set("isGranted", true);
    return m;
}

TEST(SectionMap, MissingKeysAndOtherKindsReadAsTheDefaults) {
    const Map m = Section();
    // A missing key, and a key holding another kind, read the same way.
    for (const char* key : {"missing", "isTaken"}) {
        EXPECT_EQ(m.GetInt(key), 0) << key;
        EXPECT_FALSE(m.GetBool(key)) << key;
        EXPECT_EQ(m.GetRewarded(key), RewardedType::None) << key;
        EXPECT_TRUE(m.GetMap(key).empty()) << key;
    }
    // Arrays have no default to fall back on, so a mismatch gives an empty optional instead.
    EXPECT_FALSE(m.GetBoolArray("index").has_value());
    EXPECT_EQ(m.GetInt("missing", 7), 7);

    EXPECT_EQ(m.GetInt("index"), 2);
    EXPECT_TRUE(m.GetBool("isGranted"));
    EXPECT_EQ(m.GetRewarded("lastUnlocked"), RewardedType::Gun);
    EXPECT_EQ(m.GetMap("askCount").GetInt(RewardedType::Gun), 17);
    EXPECT_EQ(m.GetBoolArray("isTaken"), (BoolArray{true, false}));
}

TEST(SectionMap, SetReplacesInPlaceAndEqualityIgnoresOrder) {
    Map m = Section();
    m.Set("index", 5);
    // Still five entries, with "index" first: setting an existing key neither appends nor moves
    // it.
    EXPECT_EQ(m.size(), 5u);
    EXPECT_EQ(std::get<std::string>(m.entries()[0].key), "index");
    EXPECT_EQ(m.GetInt("index"), 5);

    Map reversed;
    // Inserting the entries back to front gives the same content in the opposite order.
    for (auto it = m.entries().rbegin(); it != m.entries().rend(); ++it)
        reversed.Set(it->key, it->value);
    EXPECT_EQ(reversed, m);

    reversed.Set("index", 6);
    EXPECT_FALSE(reversed == m);
    EXPECT_TRUE(reversed.Remove("index"));
    // The return value tells whether the key was there, so a second removal reports false.
    EXPECT_FALSE(reversed.Remove("index"));
    EXPECT_FALSE(reversed == m);
}

TEST(SectionMap, StringAndKindKeysAreDistinct) {
    Map m;
    m.Set("Gun", 1);
    m.Set(RewardedType::Gun, 2);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.GetInt("Gun"), 1);
    EXPECT_EQ(m.GetInt(RewardedType::Gun), 2);
}

TEST(SectionMap, ALiteralIsTextNotABool) {
    // In C++ a string literal converts to bool more readily than to std::string, so without its
    // own handling this text could become true.
    const Value v = "LOADING AD...";
    ASSERT_TRUE(v.Is<std::string>());
    EXPECT_EQ(v.kind(), Value::Kind::String);
    EXPECT_TRUE(Value().IsNull());
    EXPECT_EQ(Value(true).kind(), Value::Kind::Bool);
    EXPECT_EQ(Value(3).kind(), Value::Kind::Int);
}

}  // namespace
}  // namespace Zorvad
