/*
 * Finds operations in two steps, by component type and then by name, and calls them through the
 * stored function. Types match exactly, so a derived component sees a base's operations only once
 * CopyAll has put them in its own table.
 */
#include "platform/time/OperationRegistry.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace rr {

OperationRegistry& OperationRegistry::Get() {
    static OperationRegistry registry;
    return registry;
}

const Operation* OperationRegistry::Find(std::type_index type, std::string_view name) const {
    auto t = types_.find(type);
    if (t == types_.end()) return nullptr;
    auto o = t->second.find(name);
    return o == t->second.end() ? nullptr : &o->second;
}

const Operation* OperationRegistry::Find(const Component& c, std::string_view name) const {
    return Find(typeid(c), name);
}

bool OperationRegistry::Invoke(Component& c, std::string_view name, const OperationArg& arg) {
    const Operation* op = Get().Find(c, name);
    const char* objName = c.gameObject() ? c.gameObject()->name.c_str() : "?";
    if (!op) {
        Log::Errorf("no operation '{}' on a {} of '{}'", name, TypeName(typeid(c)), objName);
        return false;
    }
    // The index is the position in OperationArg, so an int (2) given to a float operation (3) is
    // refused, not converted.
    if (op->argIndex != arg.index()) {
        Log::Errorf("operation '{}' on '{}' called with the wrong kind of argument", name, objName);
        return false;
    }
    op->call(c, arg);
    return true;
}

void OperationRegistry::Add(std::type_index type, Operation op) {
    auto& table = types_[type];
    std::string key = op.name;
    table.insert_or_assign(std::move(key), std::move(op));
}

void OperationRegistry::CopyAll(std::type_index from, std::type_index to) {
    auto t = types_.find(from);
    if (t == types_.end()) return;
    // Adding the target type may rehash `types_` and invalidate `t`, hence the copy first.
    Table copy = t->second;
    auto& dst = types_[to];
    // An entry already there stays, so a type's own operation wins over the inherited one.
    for (auto& [k, v] : copy) dst.try_emplace(k, v);
}

}  // namespace rr
