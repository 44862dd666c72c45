#include <fmt/format.h>
#include <gtest/gtest.h>

#include "services/NrbfReader.h"
#include "tests/services/NrbfBytes.h"

namespace Zorvad {
namespace {

using test::Bytes;

TEST(NrbfFixture, ReadsAStoreWithForwardReferencesAndReusedMetadata) {
    const Map store = NrbfReader::DecodeMap(test::UnlockStoreFixture());
    ASSERT_EQ(store.size(), 1u);
    const Map unlock = store.GetMap("UNLOCK");
    ASSERT_EQ(unlock.size(), 4u);
    EXPECT_EQ(unlock.GetMap("askCount").GetInt(RewardedType::Gun, -100), 0);
    EXPECT_EQ(unlock.GetMap("askIndex").GetInt(RewardedType::Gun), 3);
    EXPECT_EQ(unlock.GetMap("unlocked").GetBoolArray(RewardedType::Gun),
              (BoolArray{true, false, false}));
    const Value* last = unlock.Find("lastUnlocked");
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->Is<RewardedType>());
    EXPECT_EQ(*last->As<RewardedType>(), RewardedType::None);
}

// {"CLAIM": {"index": 2, "count": "index" (the key's own string, by
// reference), "note": "later" (a string defined after its reference)}}
TEST(NrbfFixture, FollowsReferencesToStringsBothWays) {
    Bytes b;
    b.Header(1);
    b.HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    b.ObjectArray(2, 1).String(4, "CLAIM");
    b.ObjectArray(3, 1).Ref(5);
    b.HashtableWithId(5, 1).HashtableMembers(3, 7, 6, 7);
    b.ObjectArray(6, 3).String(8, "index").String(9, "count").String(10, "note");
    b.ObjectArray(7, 3).Int(2).Ref(8).Ref(11);
    b.String(11, "later");
    b.End();
    const Map claim = NrbfReader::DecodeMap(b.str()).GetMap("CLAIM");
    EXPECT_EQ(claim.GetInt("index"), 2);
    ASSERT_NE(claim.Find("count"), nullptr);
    EXPECT_EQ(*claim.Find("count")->As<std::string>(), "index");
    EXPECT_EQ(*claim.Find("note")->As<std::string>(), "later");
}

TEST(NrbfFixture, ExpandsEveryFormOfNullValue) {
    // Six keys; values: null, a run of three, true, a long-form run of one.
    Bytes b;
    b.Header(1);
    b.HashtableClass(1).HashtableMembers(6, 17, 2, 3);
    b.ObjectArray(2, 6);
    for (int i = 0; i < 6; ++i) b.String(10 + i, fmt::format("k{}", i));
    b.ObjectArray(3, 6).Null().Nulls256(3).Bool(true).Nulls(1);
    b.End();
    const Map m = NrbfReader::DecodeMap(b.str());
    ASSERT_EQ(m.size(), 6u);
    for (const char* k : {"k0", "k1", "k2", "k3", "k5"}) EXPECT_TRUE(m.Find(k)->IsNull()) << k;
    EXPECT_TRUE(m.GetBool("k4"));
}

TEST(NrbfFixture, FindsHashMapMembersByNameWhateverTheirOrder) {
    // The layout used for a table with its own key comparer (null here), with
    // the members shuffled and the arrays written inline.
    Bytes b;
    b.Header(1);
    b.U8(4).I32(1).Str("System.Collections.Hashtable").I32(6);
    b.Str("Values").Str("Keys").Str("LoadFactor").Str("Version").Str("KeyComparer").Str("HashSize");
    b.Raw({5, 5, 0, 0, 3, 0}).U8(11).U8(8).Str("System.Collections.IEqualityComparer").U8(8);
    b.ObjectArray(2, 2).Int(1).Bool(false);             // Values, inline
    b.ObjectArray(3, 2).String(4, "a").String(5, "b");  // Keys, inline
    b.F32(0.72f).I32(2).Null().I32(3);
    b.End();
    const Map m = NrbfReader::DecodeMap(b.str());
    EXPECT_EQ(m.GetInt("a"), 1);
    ASSERT_NE(m.Find("b"), nullptr);
    EXPECT_EQ(*m.Find("b")->As<bool>(), false);
}

TEST(NrbfFixture, ReadsKindValuesOfAnotherBuildsLibrary) {
    // The library record sits inside the key array, just before the class that
    // names it; the second kind reuses the first one's metadata.
    Bytes b;
    b.Header(1);
    b.HashtableClass(1).HashtableMembers(2, 3, 2, 3);
    b.ObjectArray(2, 2);
    b.Library(40, "Other.Game, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null");
    b.EnumClass(4, "Other.Services+RewardedType", 40, 19);
    b.EnumWithId(5, 4, 7);
    b.ObjectArray(3, 2).Int(17).Int(1);
    b.End();
    const Map m = NrbfReader::DecodeMap(b.str());
    EXPECT_EQ(m.GetInt(RewardedType::Gun), 17);
    EXPECT_EQ(m.GetInt(RewardedType::Claim3x), 1);
}

TEST(NrbfFixture, ReadsClassesDefinedInsideTheMembersOfAnother) {
    // Everything inline: the value array inside the map's members holds a
    // nested map and a kind value, each bringing new class metadata.
    Bytes b;
    b.Header(1);
    b.HashtableClass(1).F32(0.72f).I32(2).Null().Null().I32(3);
    b.ObjectArray(2, 2).String(3, "nested").String(4, "kind");
    b.ObjectArray(5, 2);
    b.U8(4).I32(6).Str("System.Collections.Hashtable").I32(2).Str("Keys").Str("Values");
    b.Raw({5, 5});
    b.ObjectArray(7, 1).Library(8, test::kLibrary).EnumClass(9, "Zorvad.RewardedType", 8, 19);
    b.ObjectArray(10, 1).BoolArray(11, {false, true});
    b.EnumWithId(12, 9, 20);
    b.End();
    const Map m = NrbfReader::DecodeMap(b.str());
    EXPECT_EQ(m.GetMap("nested").GetBoolArray(RewardedType::Gun), (BoolArray{false, true}));
    EXPECT_EQ(m.GetRewarded("kind"), RewardedType::ClaimMultiply);
}

TEST(NrbfFixture, ReadsClassRecordsWithoutMemberTypes) {
    // Untyped members: every value is a record of its own, primitives typed
    // one by one.
    Bytes b;
    b.Header(1);
    b.U8(2).I32(1).Str("System.Collections.Hashtable").I32(7);
    b.Str("LoadFactor").Str("Version").Str("Comparer").Str("HashCodeProvider");
    b.Str("HashSize").Str("Keys").Str("Values");
    b.U8(8).U8(11).F32(0.72f).Int(1).Null().Null().Int(3).Ref(2).Ref(3);
    b.ObjectArray(2, 1).String(4, "msgIndex");
    b.ObjectArray(3, 1).Int(4);
    b.End();
    EXPECT_EQ(NrbfReader::DecodeMap(b.str()).GetInt("msgIndex"), 4);
}

TEST(NrbfFixture, ReadsARootOtherThanTheFirstObject) {
    // The header names object 3 as the root; object 1 is an unrelated string.
    Bytes b;
    b.Header(3);
    b.String(1, "unused");
    b.HashtableClass(3).HashtableMembers(0, 3, 4, 5);
    b.ObjectArray(4, 0).ObjectArray(5, 0);
    b.End();
    EXPECT_TRUE(NrbfReader::DecodeMap(b.str()).empty());

    const Value text = NrbfReader::Decode(Bytes().Header(1).String(1, "x").End().str());
    ASSERT_TRUE(text.Is<std::string>());
    EXPECT_EQ(*text.As<std::string>(), "x");
}

}  // namespace
}  // namespace Zorvad
