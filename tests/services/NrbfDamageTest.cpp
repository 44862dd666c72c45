/*
 * Feeds damaged streams to NrbfReader::DecodeMap and requires that it fail with DecodeError, not
 * with another exception, a crash or a silent success. Most streams are built with Bytes, often by
 * starting from OneValue and putting one bad record in its open slot, and then handed to
 * ExpectRejected, which checks the message and the offset. Separate tests cover truncation, huge
 * claimed lengths, cycles, deep nesting and shared objects that multiply when copied out. The last
 * test applies seeded random edits, where decoding is an acceptable outcome too.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "tests/services/NrbfBytes.h"

namespace Zorvad {
namespace {

using test::Bytes;

// Decodes `bytes`, expecting a DecodeError whose message holds `fragment`.
void ExpectRejected(const std::string& bytes, const std::string& fragment,
                    const std::string& name) {
    // Catches DecodeError alone, so any other exception escapes to the test framework and fails
    // the test. The offset may equal the size, which is where a reader that ran out of bytes
    // stands.
    try {
        NrbfReader::DecodeMap(bytes);
        ADD_FAILURE() << name << ": decoded";
    } catch (const DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
            << name << ": " << e.what();
        EXPECT_LE(e.offset(), bytes.size()) << name;
    }
}

// A map {"k": <value records>} with the value array's elements supplied.
Bytes OneValue() {
    // The value array declares one element and is left open, so the caller must append exactly one
    // value before any further object and the end record. Ids 1 to 4 are taken by the map, its two
    // arrays and the key; callers use 5 and up, or reuse 4 on purpose.
    Bytes b;
    b.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    b.ObjectArray(2, 1).String(4, "k");
    b.ObjectArray(3, 1);
    return b;
}

TEST(NrbfDamage, RejectsEveryTruncation) {
    const std::string full = test::UnlockStoreFixture();
    // Goes up to size - 1, the prefix that lacks just the end record, so a stream whose objects
    // are complete but which never ends must be refused as well. The offset is checked against the
    // prefix length, not the full one.
    for (size_t n = 0; n < full.size(); ++n) {
        try {
            NrbfReader::DecodeMap(full.substr(0, n));
            ADD_FAILURE() << "a prefix of " << n << " bytes decoded";
        } catch (const DecodeError& e) {
            EXPECT_LE(e.offset(), n);
        }
    }
}

TEST(NrbfDamage, RejectsMalformedStreamsWithWhatAndWhere) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fragment;
    };
    const std::string good = test::UnlockStoreFixture();
    std::string wrongFirst = good;
    // Type 5 is a class record, valid elsewhere in a stream but not as its first record.
    wrongFirst[0] = 5;
    std::string badVersion = good;
    // The header is a type byte and four little-endian Int32s: root at 1, header id at 5, major
    // version at 9, minor at 13. Changing the low byte at 13 turns version 1.0 into 1.2.
    badVersion[13] = 2;  // minor version
    std::string junkAfterEnd = good + "x";

    // Where a case begins with Ref(5), the reference fills the open slot, so the records after it
    // stand between objects, where libraries and new objects are allowed. Without it they would be
    // taken as the array's element and a different check might fire. Each fragment is a part of
    // the message specific enough to show that the intended check rejected the stream.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not a stream", "zorvad", "not the stream header"},
        {"first record not the header", wrongFirst, "not the stream header"},
        {"version", badVersion, "version 1.2"},
        {"bytes after the end", junkAfterEnd, "stray bytes"},
        {"no end record", Bytes().Header(1).HashtableClass(1).str(), "truncated"},
        {"unknown record type", OneValue().U8(99).End().str(), "unknown record type 99"},
        {"end record as a value", OneValue().End().End().str(), "where a value belongs"},
        {"header as a value", OneValue().Header().End().str(), "where a value belongs"},
        {"reference between objects", Bytes().Header(1).Ref(1).End().str(),
         "reference record between objects"},
        {"run of nulls in a class member",
         Bytes().Header(1).HashtableClass(1).F32(0.72f).I32(0).Nulls256(2).str(),
         "outside an array"},
        {"run of no nulls", OneValue().Nulls256(0).End().str(), "run of 0 nulls"},
        {"run past the array", OneValue().Nulls256(2).End().str(), "overruns"},
        {"bool byte 2", OneValue().U8(8).U8(1).U8(2).End().str(), "neither 0 nor 1"},
        {"primitive type 4", OneValue().U8(8).U8(4).End().str(), "invalid primitive type 4"},
        {"primitive type String", OneValue().U8(8).U8(18).End().str(), "invalid primitive type 18"},
        {"member type 9", Bytes().Header(1).U8(4).I32(1).Str("X").I32(1).Str("m").U8(9).End().str(),
         "unknown member type 9"},
        {"dangling reference", OneValue().Ref(77).End().str(), "object 77, which the stream never"},
        {"duplicate id", OneValue().Ref(5).String(4, "again").End().str(), "defined twice"},
        {"metadata never defined", OneValue().Ref(5).U8(1).I32(5).I32(66).End().str(),
         "reuses the class of object 66"},
        {"library never defined", OneValue().EnumClass(5, "Zorvad.RewardedType", 3, 1).End().str(),
         "library 3"},
        {"library defined twice",
         OneValue().Ref(5).Library(8, "a").Library(8, "b").String(5, "v").End().str(),
         "library id 8 defined twice"},
        {"negative array length", Bytes().Header(1).ObjectArray(1, -1).End().str(),
         "negative array length"},
        {"negative member count", Bytes().Header(1).U8(4).I32(1).Str("X").I32(-3).str(),
         "negative member count"},
        {"root is a string", Bytes().Header(1).String(1, "x").End().str(), "not a hash map"},
        {"binary array of rank 0", OneValue().U8(7).I32(9).U8(0).I32(0).End().str(), "rank 0"},
        {"binary array type 6", OneValue().U8(7).I32(9).U8(6).End().str(),
         "unknown binary array type 6"},
        {"root never defined", Bytes().Header(9).End().str(), "object 9, which the stream never"},
    };
    for (const Case& c : cases) ExpectRejected(c.bytes, c.fragment, c.name);
}

TEST(NrbfDamage, RejectsHugeLengthsWithoutAllocatingThem) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fragment;
    };
    // The prefix ff ff ff ff 07 gives 28 one bits plus 7 << 28, which is 2147483647; a last byte
    // of 7f would need 35 bits. Int64 elements take 8 bytes, hence 2147483647 * 8 = 17179869176.
    // An object array's length cannot be judged by the bytes left, because a five-byte run record
    // can stand for any number of nulls, so that case ends in a truncation message.
    const Case cases[] = {
        {"string length", Bytes().Header(1).U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x07}).str(),
         "string of 2147483647 bytes"},
        {"string length past 31 bits",
         Bytes().Header(1).U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x7f}).str(),
         "does not fit 31 bits"},
        {"bool array length", Bytes().Header(1).U8(15).I32(1).I32(INT32_MAX).U8(1).str(),
         "needs 2147483647 bytes"},
        {"int64 array length", Bytes().Header(1).U8(15).I32(1).I32(INT32_MAX).U8(9).str(),
         "needs 17179869176 bytes"},
        {"object array length", Bytes().Header(1).ObjectArray(1, INT32_MAX).Null().str(),
         "truncated"},
        {"member count", Bytes().Header(1).U8(4).I32(1).Str("X").I32(INT32_MAX).str(),
         "claims 2147483647 members"},
        {"long run of nulls", OneValue().Nulls(INT32_MAX).End().str(), "overruns"},
    };
    for (const Case& c : cases) ExpectRejected(c.bytes, c.fragment, c.name);
}

TEST(NrbfDamage, RejectsAKeyArrayOfTheWrongShape) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fragment;
    };
    // Builds a well-formed table apart from its array lengths. Key strings get ids from 10 up,
    // clear of the map and its arrays at 1 to 3.
    auto table = [](int32_t keys, int32_t values) {
        Bytes b;
        b.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
        b.ObjectArray(2, keys);
        for (int i = 0; i < keys; ++i) b.String(10 + i, fmt::format("k{}", i));
        b.ObjectArray(3, values);
        for (int i = 0; i < values; ++i) b.Int(i);
        return b.End().str();
    };
    Bytes nullKey;
    nullKey.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    // The null fills the key slot and the values array follows as an object of its own, so the
    // records are sound and what fails is the use of the result as a store.
    nullKey.ObjectArray(2, 1).Null().ObjectArray(3, 1).Int(1).End();
    Bytes intKey;
    intKey.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    intKey.ObjectArray(2, 1).Int(5).ObjectArray(3, 1).Int(1).End();
    Bytes twice;
    twice.Header(1).HashtableClass(1).HashtableMembers(2, 3, 2, 3);
    // The second key is a reference to the first key's string, so the duplicate is one shared
    // object, not two equal strings.
    twice.ObjectArray(2, 2).String(4, "a").Ref(4).ObjectArray(3, 2).Int(1).Int(2).End();
    Bytes keysNotArray;
    // The members are written out one by one because HashtableMembers would put a reference in the
    // Keys slot, and here a string must stand there inline.
    keysNotArray.Header(1).HashtableClass(1).F32(0.72f).I32(0).Null().Null().I32(3);
    keysNotArray.String(2, "keys").Ref(3).ObjectArray(3, 0).End();
    Bytes noValues;
    // A class with Keys as its one member, of type 5 (object array). The reader finds members by
    // name, so the absence of Values shows up there and not as a shifted value.
    noValues.Header(1).U8(4).I32(1).Str("System.Collections.Hashtable").I32(1).Str("Keys");
    noValues.U8(5).Ref(2).ObjectArray(2, 0).End();

    const Case cases[] = {
        {"more keys than values", table(2, 1), "2 keys and 1 values"},
        // Kept as they are inside a section; a store's sections have names.
        {"null key", nullKey.str(), "not a hash map"},
        {"int key", intKey.str(), "not a hash map"},
        {"same key twice", twice.str(), "\"a\" appears twice"},
        {"keys not an array", keysNotArray.str(), "member Keys is not an object array"},
        {"no values member", noValues.str(), "without its Values member"},
    };
    for (const Case& c : cases) ExpectRejected(c.bytes, c.fragment, c.name);
}

TEST(NrbfDamage, RejectsAMapThatContainsItself) {
    Bytes b = OneValue();
    // Object 1 is the root map, so its one value is the map itself. Copying it out would never
    // finish.
    b.Ref(1).End();
    ExpectRejected(b.str(), "object 1 contains itself", "self");
}

TEST(NrbfDamage, RejectsNestingDeeperThanAnyStore) {
    // 100 maps, each the only value of the one before, written inline.
    Bytes b;
    b.Header(1);
    int32_t id = 1;
    for (int level = 0; level < 100; ++level) {
        if (level == 0)
            b.HashtableClass(id);
        else
            b.HashtableWithId(id, 1);
        // Written member by member so that both arrays follow inline. HashtableMembers would write
        // references, and the records would then lie side by side instead of one inside another.
        b.F32(0.72f).I32(1).Null().Null().I32(3);
        b.ObjectArray(id + 1, 1).String(id + 2, "k");
        b.ObjectArray(id + 3, 1);
        // Each level uses four ids: map, key array, key string and value array. Level 0 has 1 to
        // 4, level 1 has 5 to 8. The later maps all take their metadata from object 1.
        id += 4;
    }
    // Fills the slot that the innermost value array left open; without it the end record would
    // stand where a value belongs.
    b.Null();
    b.End();
    ExpectRejected(b.str(), "nested too deeply", "inline nesting");
}

TEST(NrbfDamage, RejectsSharedObjectsThatWouldExpandWithoutBound) {
    // Each map holds the next one twice under keys "a" and "b"; copied out
    // that is 2^40 maps from a stream of a few kilobytes.
    const int kLevels = 40;
    Bytes g;
    g.Header(1);
    int32_t next = 1;
    auto newId = [&] { return ++next; };
    int32_t map = 1;
    for (int level = 0; level < kLevels; ++level) {
        // Ids are handed out in the order of these declarations: level 0 gets 2 to 5 for its
        // arrays and keys and 6 for its child. The child's id is reserved before its record exists
        // because the parent refers forward to it. Zero marks the last level, which holds plain
        // ints.
        const int32_t keys = newId(), values = newId(), ka = newId(), kb = newId();
        const int32_t child = level + 1 < kLevels ? newId() : 0;
        if (level == 0)
            g.HashtableClass(map);
        else
            g.HashtableWithId(map, 1);
        g.HashtableMembers(2, 3, keys, values);
        g.ObjectArray(keys, 2).String(ka, "a").String(kb, "b");
        g.ObjectArray(values, 2);
        // The same child stands under both keys. Nothing contains itself, and the records are not
        // nested in one another, so neither the cycle case nor the inline nesting case covers this
        // stream.
        if (child)
            g.Ref(child).Ref(child);
        else
            g.Int(0).Int(0);
        map = child;
    }
    g.End();
    ExpectRejected(g.str(), "expands to more values", "shared");
}

// Damage by random byte changes, insertions and deletions: the reader either
// decodes or throws DecodeError, never anything else (the sanitizers watch
// for memory faults while this runs).
TEST(NrbfDamage, SurvivesRandomCorruption) {
    Map store;
    Map claim;
    claim.Set("index", 1);
    claim.Set("isTaken", BoolArray{true, false, true});
    store.Set("CLAIM", claim);
    Map unlocked;
    unlocked.Set(RewardedType::Gun, BoolArray(17, false));
    Map unlock;
    unlock.Set("unlocked", unlocked);
    unlock.Set("lastUnlocked", RewardedType::Gun);
    store.Set("UNLOCK", unlock);
    const std::string seeds[] = {NrbfWriter::Encode(store), test::UnlockStoreFixture()};

    // A fixed seed and plain remainders, without a library distribution, give the same edits on
    // every run and platform, so a failure can be repeated.
    std::mt19937 rng(12345);
    int decoded = 0, rejected = 0;
    for (const std::string& seed : seeds) {
        for (int i = 0; i < 3000; ++i) {
            std::string bytes = seed;
            const int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits; ++e) {
                // At most three bytes are erased from a much longer seed, so the string never
                // becomes empty and the remainder is well defined.
                const size_t at = rng() % bytes.size();
                switch (rng() % 4) {
                    case 0:
                        // The new byte may equal the old one, so some streams come through intact
                        // and must be allowed to decode.
                        bytes[at] = static_cast<char>(rng());
                        break;
                    case 1:
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
                        break;
                    case 2:
                        bytes.insert(at, 1, static_cast<char>(rng()));
                        break;
                    default:
                        bytes.erase(at, 1);
                        break;
                }
            }
            try {
                // The result is ignored; what matters is that nothing but DecodeError comes out.
                // Any other exception passes the catch below and fails the test.
                NrbfReader::DecodeMap(bytes);
                ++decoded;
            } catch (const DecodeError&) {
                ++rejected;
            }
        }
    }
    // Most damage is caught; some (a changed int, a renamed key) is still a store.
    EXPECT_GT(rejected, decoded);
    // Shows that the edits also reach streams that decode; if none did, the code that builds a map
    // from altered data would go untested.
    EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace Zorvad
