#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/RewardedType.h"

namespace Zorvad {

// The values a section of the store can hold. A section map (and the store
// map above it) is a hash map; Value and Map are defined together because a
// map holds values and a value can be a map.

using BoolArray = std::vector<bool>;
// Section names and section keys are strings; nested maps are keyed by kind.
using Key = std::variant<std::string, RewardedType>;

class Value;
struct MapEntry;
struct Foreign;

// A hash map of the store. Keeps insertion order so files come out the same
// every time; lookups are linear (a section holds a handful of keys).
// Equality ignores order, as for any hash map.
class Map {
  public:
    Map() = default;

    bool Has(const Key& key) const { return Find(key) != nullptr; }
    const Value* Find(const Key& key) const;
    Value* Find(const Key& key);
    // Adds the key or replaces its value.
    void Set(Key key, Value value);
    bool Remove(const Key& key);
    void Clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<MapEntry>& entries() const { return entries_; }
    std::vector<MapEntry>::const_iterator begin() const;
    std::vector<MapEntry>::const_iterator end() const;

    // Reads with the defaults the adaptors use for a missing key (or a key
    // holding another kind of value): 0, false, None, an empty map, no array.
    int32_t GetInt(const Key& key, int32_t fallback = 0) const;
    bool GetBool(const Key& key, bool fallback = false) const;
    RewardedType GetRewarded(const Key& key, RewardedType fallback = RewardedType::None) const;
    Map GetMap(const Key& key) const;
    std::optional<BoolArray> GetBoolArray(const Key& key) const;

    friend bool operator==(const Map& a, const Map& b);

  private:
    friend class NrbfReader;  // appends decoded entries after its own duplicate check
    std::vector<MapEntry> entries_;
};

class Value {
  public:
    enum class Kind { Null, Int, Bool, BoolArray, Rewarded, String, Map, Foreign };

    Value() = default;  // null
    Value(std::nullptr_t) {}
    Value(int32_t v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(BoolArray v) : v_(std::move(v)) {}
    Value(RewardedType v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}  // else a literal would become a bool
    Value(Map v) : v_(std::move(v)) {}
    Value(std::shared_ptr<const Foreign> v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    // The value as T, or nullptr when it holds another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&v_);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&v_);
    }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(v_);
    }

    // A value the game does not use, or nullptr.
    const Foreign* foreign() const;

    friend bool operator==(const Value& a, const Value& b);

  private:
    // Order matches Kind.
    std::variant<std::monostate, int32_t, bool, BoolArray, RewardedType, std::string, Map,
                 std::shared_ptr<const Foreign>>
        v_;
};

// How the stream types one member or the elements of an array.
struct TypeInfo {
    uint8_t binaryType = 0;  // nrbf::BinaryType
    uint8_t primitive = 0;   // nrbf::PrimitiveType, for primitives and their arrays
    std::string className;   // for classes
    std::string library;     // a user class's library; empty for a system class
    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

// A value of a kind the game does not use (another primitive such as an Int64
// or a DateTime, an array of them, an object or string array, a
// multi-dimensional array, an enum of another type, an object of any class, a
// hash map keyed by something else), kept as it was read so that the next
// save writes it back unchanged.
struct Foreign {
    enum class Kind : uint8_t {
        Primitive,
        PrimitiveArray,
        ObjectArray,
        StringArray,
        BinaryArray,
        Object
    };
    Kind kind = Kind::Primitive;
    // Primitive and primitive arrays: the element type and the bytes as they
    // stand in the stream (for a BinaryArray of primitives too).
    uint8_t primitive = 0;
    std::string bytes;
    int32_t length = 0;
    // Array elements, or an object's members in order (a primitive member as
    // an Int, a Bool or a Foreign primitive).
    std::vector<Value> items;
    // Object.
    std::string className;
    std::string library;  // empty for a system class
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
    // BinaryArray.
    uint8_t arrayType = 0;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    TypeInfo elementType;

    friend bool operator==(const Foreign&, const Foreign&) = default;
};

struct MapEntry {
    Key key;
    Value value;
};

// "Gun", "UNLOCK", ... for messages.
std::string KeyText(const Key& key);
std::string_view KindName(Value::Kind kind);

}  // namespace Zorvad
