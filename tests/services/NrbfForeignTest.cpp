// Values the game does not use, as the standard formatter writes them into a
// hash map: every one is read, kept and written back, so no section is lost
// for holding one.
#include <gtest/gtest.h>

#include <functional>

#include "services/Database.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "tests/services/NrbfBytes.h"

namespace Zorvad {
namespace {

using test::Bytes;
using test::kLibrary;

// Writes one value: `element` is what stands in the section's values array
// (the value itself or a reference), `later` the records it refers to. Ids
// from `id` to `id` + 99 are the case's own.
struct KindCase {
    // Serves as the section key, as the test name in the parameterized suite and as the way to
    // pick the damaged case, so it must be unique and made of letters, digits or underscores.
    const char* name;
    std::function<void(Bytes& element, Bytes& later, int32_t id)> write;
    // What the game sees; null for a value it carries without using.
    std::function<void(const Value&)> check = nullptr;
};

// One static list shared by the tests. They keep pointers to its elements and compare addresses,
// so it must be returned by reference, and one test picks entries 0 and 15 by position, so
// inserting a case earlier changes what that test covers.
const std::vector<KindCase>& Kinds() {
    static const std::vector<KindCase> kinds = {
        {"Int64", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(9).I64(-5'000'000'000); }},
        {"UInt64", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(16).I64(-1); }},
        {"Double", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(6).I64(0x400921FB54442D18); }},
        {"Single", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(11).F32(2.5f); }},
        {"DateTime", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(13).I64(0x48D8AC1B2B3F8000); }},
        {"TimeSpan", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(12).I64(600'000'000); }},
        {"Int16",
         [](Bytes& e, Bytes&, int32_t) {
             // Little-endian 0xFFFE, which is -2 as a signed 16-bit value.
             e.U8(8).U8(7).Raw({0xFE, 0xFF});
         }},
        {"UInt16",
         [](Bytes& e, Bytes&, int32_t) {
             e.U8(8).U8(14).Raw({0x34, 0x12});
         }},
        {"UInt32", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(15).I32(-2); }},
        {"Byte", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(2).U8(200); }},
        {"SByte", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(10).U8(0x80); }},
        {"Char",
         [](Bytes& e, Bytes&, int32_t) {
             // One character, U+00E9, in two UTF-8 bytes. A Char has no fixed width in the stream,
             // so the reader must find its length from the lead byte.
             e.U8(8).U8(3).Raw({0xC3, 0xA9});
         }},
        {"Decimal", [](Bytes& e, Bytes&, int32_t) { e.U8(8).U8(5).Str("3.14159"); }},
        {"String", [](Bytes& e, Bytes&, int32_t id) { e.String(id, "plain"); },
         [](const Value& v) { EXPECT_EQ(*v.As<std::string>(), "plain"); }},
        {"Null", [](Bytes& e, Bytes&, int32_t) { e.Null(); },
         [](const Value& v) { EXPECT_TRUE(v.IsNull()); }},
        {"IntArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // A primitive array record gives its id, length and element type once, then bare
             // values without a type byte before each.
             l.U8(15).I32(id).I32(3).U8(8).I32(1).I32(-2).I32(3);
         }},
        {"DoubleArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             l.U8(15).I32(id).I32(1).U8(6).I64(0x3FF0000000000000);
         }},
        {"CharArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // The length 3 counts characters while the data takes four bytes, so a reader that
             // multiplied the length by a fixed width would lose its place.
             l.U8(15).I32(id).I32(3).U8(3).Raw({'a', 0xC3, 0xA9, 'z'});
         }},
        {"DecimalArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Decimals are stored as length-prefixed text, so these elements differ in size as
             // well.
             l.U8(15).I32(id).I32(2).U8(5).Str("1.5").Str("-20");
         }},
        {"StringArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // The third element refers back to the first one's string, so the sharing has to
             // survive being carried and written again.
             l.U8(17).I32(id).I32(3).String(id + 1, "a").Null().Ref(id + 1);
         }},
        {"ObjectArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Three records fill four slots: an int, a string and a run of two nulls.
             l.ObjectArray(id, 4).Int(1).String(id + 1, "b").Nulls256(2);
         }},
        {"EnumOfAnotherType",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // The library takes id + 50, far from the ids of the case's objects, and comes before
             // the class that names it. The class is not the game's own kind type, so the value 2
             // must be carried, not turned into a RewardedType.
             l.Library(id + 50, "Game.Extra, Version=2.0.0.0")
                 .EnumClass(id, "Game.Colour", id + 50, 2);
         }},
        {"EnumArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             l.Library(id + 50, kLibrary);
             // A one-dimensional array of kinds: element type Class.
             l.U8(7).I32(id).U8(0).I32(1).I32(2).U8(4).Str("Zorvad.RewardedType").I32(id + 50);
             l.EnumClass(id + 1, "Zorvad.RewardedType", id + 50, 3).EnumWithId(id + 2, id + 1, 5);
         }},
        {"BoolBinaryArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             l.U8(7).I32(id).U8(0).I32(1).I32(3).U8(0).U8(1).Raw({1, 0, 1});
         },
         [](const Value& v) {
             // The general array record must give the same BoolArray as the compact boolean
             // record, since the game reads flags by that type. The assertion protects the
             // dereference below it.
             ASSERT_TRUE(v.As<BoolArray>());
             EXPECT_EQ(*v.As<BoolArray>(), (BoolArray{true, false, true}));
         }},
        {"RectangularIntArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Array type 2 with rank 2 carries one length per dimension, so 2 and 2 call for four
             // ints.
             l.U8(7).I32(id).U8(2).I32(2).I32(2).I32(2).U8(0).U8(8).I32(1).I32(2).I32(3).I32(4);
         }},
        {"IntArrayWithLowerBound",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Array type 3 adds a lower bound per dimension after the lengths: two elements, the
             // first at index 5. The bound has to be kept or the array would be written back as a
             // different one.
             l.U8(7).I32(id).U8(3).I32(1).I32(2).I32(5).U8(0).U8(8).I32(8).I32(9);
         }},
        {"JaggedIntArray",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Array type 1 holds arrays; element type 7 with primitive 8 means arrays of Int32.
             // One element is a forward reference and the other is null.
             l.U8(7).I32(id).U8(1).I32(1).I32(2).U8(7).U8(8).Ref(id + 1).Null();
             l.U8(15).I32(id + 1).I32(1).U8(8).I32(9);
         }},
        {"ObjectOfAClass",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             l.Library(id + 50, "Game.Extra, Version=2.0.0.0");
             l.U8(5).I32(id).Str("Game.Extra.Stats").I32(4);
             l.Str("count").Str("label").Str("when").Str("colour");
             // The four type codes come first, then extra detail just for the members that need
             // it: 9 and 13 for the two primitives, and a class name with its library id for
             // "colour". The string member adds nothing. The last id is the library of the outer
             // class.
             l.Raw({0, 1, 0, 4}).U8(9).U8(13).Str("Game.Colour").I32(id + 50).I32(id + 50);
             l.I64(42).String(id + 1, "x").I64(99).Ref(id + 2);
             l.EnumClass(id + 2, "Game.Colour", id + 50, 1);
         }},
        {"SystemObject",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // A system class record carries no library id, so the member values follow the type
             // details directly.
             l.U8(4).I32(id).Str("System.Version").I32(2).Str("_Major").Str("_Minor");
             l.Raw({0, 0}).U8(8).U8(8).I32(1).I32(2);
         }},
        {"ObjectWithoutMemberTypes",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             l.Library(id + 50, "Game.Extra, Version=2.0.0.0");
             // Record type 3 names the members but not their types, so the value must be a full
             // typed record, Int(4), instead of four bare bytes.
             l.U8(3).I32(id).Str("Game.Untyped").I32(1).Str("v").I32(id + 50).Int(4);
         }},
        {"MapKeyedByNumbers",
         [](Bytes& e, Bytes& l, int32_t id) {
             e.Ref(id);
             // Borrows the metadata of object 1, which works because StoreOf writes its root map
             // first under that id.
             l.HashtableWithId(id, 1).HashtableMembers(1, 3, id + 1, id + 2);
             l.ObjectArray(id + 1, 1).Int(7).ObjectArray(id + 2, 1).String(id + 3, "seven");
         }},
    };
    return kinds;
}

// A store of a CLAIM section and one section per case, each named after it.
// `damage` replaces one case's element (its section's record) with a
// reference the stream never defines.
std::string StoreOf(const std::vector<const KindCase*>& cases, const char* damage = nullptr) {
    // One extra entry for CLAIM, which comes first in both arrays, so keys and values stay aligned
    // by position.
    const auto n = static_cast<int32_t>(cases.size()) + 1;
    Bytes b, later;
    b.Header(1);
    // The bucket count stays 7 however large n is; the number of sections is given by the array
    // lengths.
    b.HashtableClass(1).HashtableMembers(n, 7, 2, 3);
    b.ObjectArray(2, n).String(4, "CLAIM");
    for (size_t i = 0; i < cases.size(); ++i)
        b.String(1000 + static_cast<int32_t>(i), cases[i]->name);
    b.ObjectArray(3, n).Ref(6);
    for (size_t i = 0; i < cases.size(); ++i) {
        // A block of 100 ids per case, so case 0 has 2000 to 2099 and case 1 starts at 2100.
        // Section names use 1000 and up, so the blocks do not meet them.
        const int32_t id = 2000 + 100 * static_cast<int32_t>(i);
        // Compares the text, since comparing the two char pointers would test their addresses.
        if (damage && std::string_view(damage) == cases[i]->name) {
            // Still fills the slot, so the array keeps its declared length and the damage stays
            // within one section. The case's write is skipped, so its later records are left out
            // too.
            b.Ref(999'999);
            continue;
        }
        cases[i]->write(b, later, id);
    }
    b.HashtableWithId(6, 1).HashtableMembers(2, 3, 7, 8);
    b.ObjectArray(7, 2).String(9, "index").String(10, "isTaken");
    b.ObjectArray(8, 2).Int(2).Ref(11);
    b.BoolArray(11, {true, false, true});
    // The later records can be added just here, after the value array is full; placed earlier they
    // would be read as its elements.
    b.Append(later).End();
    return b.str();
}

// CLAIM is the section the game does use, so the tests check that it comes through whatever its
// neighbours hold.
void ExpectClaim(const Map& store) {
    const Map claim = store.GetMap("CLAIM");
    EXPECT_EQ(claim.GetInt("index"), 2);
    EXPECT_EQ(claim.GetBoolArray("isTaken"), (BoolArray{true, false, true}));
}

class ValueKind : public testing::TestWithParam<KindCase> {};

TEST_P(ValueKind, IsReadKeptAndWrittenBackUnchanged) {
    const KindCase& c = GetParam();
    const std::string bytes = StoreOf({&c});
    NrbfReader::Store read = NrbfReader::DecodeStore(bytes);
    // The streamed message is evaluated only on failure, when dropped has an entry to read.
    ASSERT_TRUE(read.dropped.empty()) << read.dropped[0].reason;
    ExpectClaim(read.map);
    const Value* v = read.map.Find(std::string(c.name));
    ASSERT_NE(v, nullptr);
    if (c.check)
        c.check(*v);
    else
        EXPECT_NE(v->foreign(), nullptr) << "carried as it was read";

    // Written back, it reads the same, and writing that again changes nothing.
    const std::string written = NrbfWriter::Encode(read.map);
    const Map again = NrbfReader::DecodeMap(written);
    // The comparison is with the map that was read, not with the input bytes, because the writer
    // may number and place objects differently from StoreOf. The next check shows that its own
    // output is stable.
    EXPECT_TRUE(again == read.map);
    EXPECT_EQ(NrbfWriter::Encode(again), written);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, ValueKind, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(NrbfForeign, ADamagedSectionCostsThatSectionAloneAmongEveryKind) {
    std::vector<const KindCase*> all;
    for (const KindCase& c : Kinds()) all.push_back(&c);
    // The undamaged read is the reference for the loop below, so values without a check of their
    // own can still be compared.
    const NrbfReader::Store intact = NrbfReader::DecodeStore(StoreOf(all));
    ASSERT_TRUE(intact.dropped.empty());
    for (const KindCase& damaged : Kinds()) {
        if (std::string_view(damaged.name) == "Null") continue;  // a null holds no record
        SCOPED_TRACE(damaged.name);
        const NrbfReader::Store read = NrbfReader::DecodeStore(StoreOf(all, damaged.name));
        ASSERT_EQ(read.dropped.size(), 1u);
        EXPECT_EQ(read.dropped[0].name, fmt::format("\"{}\"", damaged.name));
        ExpectClaim(read.map);
        for (const KindCase& c : Kinds()) {
            // An address identifies the case, which holds because both loops walk the same static
            // list.
            if (&c == &damaged) {
                EXPECT_FALSE(read.map.Has(std::string(c.name)));
                continue;
            }
            const Value* v = read.map.Find(std::string(c.name));
            ASSERT_NE(v, nullptr) << c.name;
            EXPECT_TRUE(*v == *intact.map.Find(std::string(c.name))) << c.name;
        }
    }
}

TEST(NrbfForeign, ABadByteInsideOneSectionCostsThatSectionAlone) {
    // A bool byte of 7 in CLAIM's "isTaken": the records still read, the
    // section cannot be built.
    std::vector<const KindCase*> some{&Kinds()[0], &Kinds()[15]};
    std::string bytes = StoreOf(some);
    // The record for CLAIM's flags: type 15, id 11, length 3, element type 1, then 1, 0, 1. The
    // explicit length of 13 is needed because the literal contains zero bytes.
    const std::string flags("\x0f\x0b\x00\x00\x00\x03\x00\x00\x00\x01\x01\x00\x01", 13);
    const size_t at = bytes.find(flags);
    ASSERT_NE(at, std::string::npos);
    // Ten bytes precede the flags, so offset 11 is the second flag. The stream keeps its length
    // and later records still line up.
    bytes[at + 11] = 7;
    const NrbfReader::Store read = NrbfReader::DecodeStore(bytes);
    ASSERT_EQ(read.dropped.size(), 1u);
    EXPECT_EQ(read.dropped[0].name, "\"CLAIM\"");
    EXPECT_NE(read.dropped[0].reason.find("bool byte 7"), std::string::npos);
    EXPECT_TRUE(read.map.Has(std::string(Kinds()[0].name)));
    EXPECT_TRUE(read.map.Has(std::string(Kinds()[15].name)));
}

TEST(NrbfForeign, TextThatIsNotUtf8IsMendedWhenRead) {
    struct Case {
        std::string in, out;
    };
    // Invalid sequences give one U+FFFD per byte here, so a three-byte surrogate becomes three of
    // them. The literals around "b" are split because a hex escape would otherwise take the b as
    // another digit.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"cut\xC3", "cut\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xF0\x9F\x8E\xAF", "\xF0\x9F\x8E\xAF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(ValidUtf8(c.in), c.out);
        Bytes b;
        b.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
        // The bad text goes into both a key and a value, since either could reach the game by its
        // own path.
        b.ObjectArray(2, 1).String(4, "name" + c.in).ObjectArray(3, 1).String(5, c.in).End();
        const Map read = NrbfReader::DecodeMap(b.str());
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(std::get<std::string>(read.entries()[0].key), "name" + c.out);
        EXPECT_EQ(*read.entries()[0].value.As<std::string>(), c.out);
        // What the game writes back is valid.
        if (c.in != c.out) {
            // Checked just for mended text; valid input is kept, so it would rightly be found in
            // the output.
            EXPECT_EQ(NrbfWriter::Encode(read).find(c.in), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Zorvad
