#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Hand assembly of binary-format streams, record by record, following the
// published record layouts, so the tests do not lean on the store's writer.
namespace Zorvad::test {

class Bytes {
  public:
    Bytes& U8(uint8_t b) {
        s_.push_back(static_cast<char>(b));
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& F32(float v) { return I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
    // Length-prefixed string: the length in 7-bit groups, then the bytes.
    Bytes& Str(std::string_view text) {
        auto n = static_cast<uint32_t>(text.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        s_.append(text);
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) U8(b);
        return *this;
    }
    Bytes& I64(int64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Append(const Bytes& other) {
        s_.append(other.s_);
        return *this;
    }

    // Records.
    Bytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& End() { return U8(11); }
    Bytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    Bytes& String(int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    Bytes& Int(int32_t v) { return U8(8).U8(8).I32(v); }
    Bytes& Bool(bool b) { return U8(8).U8(1).U8(b ? 1 : 0); }
    Bytes& Ref(int32_t id) { return U8(9).I32(id); }
    Bytes& Null() { return U8(10); }
    Bytes& Nulls256(uint8_t n) { return U8(13).U8(n); }
    Bytes& Nulls(int32_t n) { return U8(14).I32(n); }
    Bytes& ObjectArray(int32_t id, int32_t length) { return U8(16).I32(id).I32(length); }
    Bytes& BoolArray(int32_t id, std::initializer_list<bool> flags) {
        U8(15).I32(id).I32(static_cast<int32_t>(flags.size())).U8(1);
        for (bool f : flags) U8(f ? 1 : 0);
        return *this;
    }

    // A hash map with full class metadata (system class, seven typed members).
    Bytes& HashtableClass(int32_t id) {
        U8(4).I32(id).Str("System.Collections.Hashtable").I32(7);
        Str("LoadFactor").Str("Version").Str("Comparer").Str("HashCodeProvider");
        Str("HashSize").Str("Keys").Str("Values");
        Raw({0, 0, 3, 3, 0, 5, 5});  // primitive x2, system class x2, primitive, object[] x2
        U8(11).U8(8);                // Single, Int32
        Str("System.Collections.IComparer").Str("System.Collections.IHashCodeProvider");
        return U8(8);  // Int32
    }
    // A later hash map reusing the metadata of object `metaId`.
    Bytes& HashtableWithId(int32_t id, int32_t metaId) { return U8(1).I32(id).I32(metaId); }
    // The member values that follow either form.
    Bytes& HashtableMembers(int32_t version, int32_t hashSize, int32_t keys, int32_t values) {
        return F32(0.72f).I32(version).Null().Null().I32(hashSize).Ref(keys).Ref(values);
    }

    // A kind value: a library class with one Int32 member "value__".
    Bytes& EnumClass(int32_t id, std::string_view cls, int32_t library, int32_t value) {
        return U8(5).I32(id).Str(cls).I32(1).Str("value__").U8(0).U8(8).I32(library).I32(value);
    }
    Bytes& EnumWithId(int32_t id, int32_t metaId, int32_t value) {
        return U8(1).I32(id).I32(metaId).I32(value);
    }

    const std::string& str() const { return s_; }
    size_t size() const { return s_.size(); }

  private:
    std::string s_;
};

inline constexpr const char* kLibrary =
    "Zorvad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stream of a store with one "UNLOCK" section, laid out as the standard
// formatter lays out the graph: each object after the one that first refers
// to it, later maps and kind values reusing earlier metadata.
//   {"UNLOCK": {"askCount": {Gun: 0}, "askIndex": {Gun: 3},
//               "unlocked": {Gun: [true, false, false]}, "lastUnlocked": None}}
inline std::string UnlockStoreFixture() {
    Bytes b;
    b.Header(1);
    b.HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    b.ObjectArray(2, 1).String(4, "UNLOCK");
    b.ObjectArray(3, 1).Ref(5);
    b.HashtableWithId(5, 1).HashtableMembers(4, 7, 6, 7);
    b.ObjectArray(6, 4)
        .String(8, "askCount")
        .String(9, "askIndex")
        .String(10, "unlocked")
        .String(11, "lastUnlocked");
    b.ObjectArray(7, 4).Ref(12).Ref(13).Ref(14).Ref(15);
    b.HashtableWithId(12, 1).HashtableMembers(1, 3, 16, 17);
    b.HashtableWithId(13, 1).HashtableMembers(1, 3, 18, 19);
    b.HashtableWithId(14, 1).HashtableMembers(1, 3, 20, 21);
    b.Library(22, kLibrary).EnumClass(15, "Zorvad.RewardedType", 22, -1);
    b.ObjectArray(16, 1).Ref(23);
    b.ObjectArray(17, 1).Int(0);
    b.ObjectArray(18, 1).Ref(24);
    b.ObjectArray(19, 1).Int(3);
    b.ObjectArray(20, 1).Ref(25);
    b.ObjectArray(21, 1).Ref(26);
    b.EnumWithId(23, 15, 19);
    b.EnumWithId(24, 15, 19);
    b.EnumWithId(25, 15, 19);
    b.BoolArray(26, {true, false, false});
    b.End();
    return b.str();
}

}  // namespace Zorvad::test
