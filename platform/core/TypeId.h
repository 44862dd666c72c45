#pragma once
#include <cstdint>

namespace rr {

class Component;

// A small number per component type, handed out on first use, so that
// lookups compare numbers instead of walking the type's RTTI every time.
using TypeId = uint32_t;

namespace type_id_detail {
TypeId Next();
using Probe = bool (*)(const Component*);
// Whether a component of exact type `dynamic` is a `query`; settled once per
// pair with `probe` (a dynamic_cast on `sample`) and remembered.
bool Is(TypeId dynamic, TypeId query, Probe probe, const Component* sample);
}  // namespace type_id_detail

template <class T>
TypeId TypeIdOf() {
    static const TypeId id = type_id_detail::Next();
    return id;
}

}  // namespace rr
