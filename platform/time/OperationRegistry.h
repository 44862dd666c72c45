#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>

namespace rr {

class Component;

// The constant argument a scene binding may carry.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

// One operation that may be called by name on a component of a given type.
struct Operation {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
    // Which argument kind the operation takes (monostate for none).
    size_t argIndex = 0;
};

// Maps (component type, operation name) to an operation. Delayed calls, the
// rewarded-ad contract and scene bindings all resolve names here; an unknown
// name is a logged error, never a crash.
class OperationRegistry {
  public:
    static OperationRegistry& Get();

    // Finds by the component's dynamic type; nullptr when unknown.
    const Operation* Find(const Component& c, std::string_view name) const;
    const Operation* Find(std::type_index type, std::string_view name) const;

    // Calls the operation; logs an error and returns false when the name is
    // unknown for that type or the argument kind does not match.
    static bool Invoke(Component& c, std::string_view name, const OperationArg& arg = {});

    void Add(std::type_index type, Operation op);
    void CopyAll(std::type_index from, std::type_index to);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, Operation, Hash, std::equal_to<>>;
    std::unordered_map<std::type_index, Table> types_;
};

// What a component type hands to its `static void DeclareOperations(OperationTable<T>&)`.
template <class T>
class OperationTable {
  public:
    void Add(std::string name, void (T::*fn)()) {
        Put(std::move(name), 0,
            [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); });
    }
    void Add(std::string name, void (T::*fn)(bool)) {
        Put(std::move(name), 1, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(std::get<bool>(a));
        });
    }
    void Add(std::string name, void (T::*fn)(int)) {
        Put(std::move(name), 2, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(std::get<int>(a));
        });
    }
    void Add(std::string name, void (T::*fn)(float)) {
        Put(std::move(name), 3, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(std::get<float>(a));
        });
    }
    void Add(std::string name, void (T::*fn)(const std::string&)) {
        Put(std::move(name), 4, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(a));
        });
    }
    // Makes every operation of a base type callable on T too.
    template <class Base>
    void Inherit();

  private:
    template <class F>
    void Put(std::string name, size_t arg, F&& f) {
        OperationRegistry::Get().Add(typeid(T),
                                     Operation{std::move(name), std::forward<F>(f), arg});
    }
};

template <class T>
void EnsureOperationsDeclared() {
    static const bool declared = [] {
        if constexpr (requires(OperationTable<T> & t) { T::DeclareOperations(t); }) {
            OperationTable<T> table;
            T::DeclareOperations(table);
        }
        return true;
    }();
    (void)declared;
}

template <class T>
template <class Base>
void OperationTable<T>::Inherit() {
    EnsureOperationsDeclared<Base>();
    OperationRegistry::Get().CopyAll(typeid(Base), typeid(T));
}

}  // namespace rr
