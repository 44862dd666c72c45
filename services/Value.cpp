/*
 * Looks up, changes and compares the entries of a map kept as a vector, and compares values. Find
 * does the lookup for Set, the typed getters and map equality. The pointers it returns lead into
 * that vector, so adding, removing or clearing entries can leave them dangling. Map and Value
 * equality call each other, which takes a comparison down through nested maps.
 */
#include "services/Value.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvad {

const Value* Map::Find(const Key& key) const {
    for (const auto& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

Value* Map::Find(const Key& key) {
    for (auto& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

// A replaced value keeps its place in the order; only a new key goes to the end.
void Map::Set(Key key, Value value) {
    if (Value* v = Find(key)) {
        *v = std::move(value);
        return;
    }
    entries_.push_back({std::move(key), std::move(value)});
}

bool Map::Remove(const Key& key) {
    return std::erase_if(entries_, [&](const MapEntry& e) { return e.key == key; }) > 0;
}

void Map::Clear() {
    entries_.clear();
}

std::vector<MapEntry>::const_iterator Map::begin() const {
    return entries_.begin();
}

std::vector<MapEntry>::const_iterator Map::end() const {
    return entries_.end();
}

int32_t Map::GetInt(const Key& key, int32_t fallback) const {
    const Value* v = Find(key);
    // As gives nullptr for another kind, so a stored bool yields the fallback rather than 0 or 1.
    const int32_t* i = v ? v->As<int32_t>() : nullptr;
    return i ? *i : fallback;
}

bool Map::GetBool(const Key& key, bool fallback) const {
    const Value* v = Find(key);
    const bool* b = v ? v->As<bool>() : nullptr;
    return b ? *b : fallback;
}

RewardedType Map::GetRewarded(const Key& key, RewardedType fallback) const {
    const Value* v = Find(key);
    const RewardedType* r = v ? v->As<RewardedType>() : nullptr;
    return r ? *r : fallback;
}

// Returns a copy: edits to it reach this map only when the caller puts it back with Set.
Map Map::GetMap(const Key& key) const {
    const Value* v = Find(key);
    const Map* m = v ? v->As<Map>() : nullptr;
    return m ? *m : Map{};
}

// nullopt tells a missing array from one that is stored but empty.
std::optional<BoolArray> Map::GetBoolArray(const Key& key) const {
    const Value* v = Find(key);
    const BoolArray* a = v ? v->As<BoolArray>() : nullptr;
    if (!a) return std::nullopt;
    return *a;
}

bool operator==(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    // One direction is enough: with equal sizes and no key twice, {a, b} against {a, c} already
    // fails at b.
    for (const auto& e : a.entries_) {
        const Value* other = b.Find(e.key);
        if (!other || !(*other == e.value)) return false;
    }
    return true;
}

const Foreign* Value::foreign() const {
    const auto* p = std::get_if<std::shared_ptr<const Foreign>>(&v_);
    return p ? p->get() : nullptr;
}

bool operator==(const Value& a, const Value& b) {
    const Foreign* fa = a.foreign();
    const Foreign* fb = b.foreign();
    // The variant would compare the shared pointers by address, so two separate reads of equal
    // data would differ; compare the contents instead.
    if (fa || fb) return fa && fb && (fa == fb || *fa == *fb);
    return a.v_ == b.v_;
}

std::string KeyText(const Key& key) {
    if (const auto* s = std::get_if<std::string>(&key)) return fmt::format("\"{}\"", *s);
    const auto type = std::get<RewardedType>(key);
    const std::string_view name = RewardedTypeName(type);
    if (!name.empty()) return std::string(name);
    return fmt::format("RewardedType({})", static_cast<int32_t>(type));
}

std::string_view KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Int:
            return "int";
        case Value::Kind::Bool:
            return "bool";
        case Value::Kind::BoolArray:
            return "bool array";
        case Value::Kind::Rewarded:
            return "RewardedType";
        case Value::Kind::String:
            return "string";
        case Value::Kind::Map:
            return "map";
        case Value::Kind::Foreign:
            return "value the game does not use";
    }
    return "?";
}

}  // namespace Zorvad
