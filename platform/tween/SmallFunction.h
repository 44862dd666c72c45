/*
 * Holds one callable behind a fixed signature and passes it on by moving, never by copying the
 * holder. The state is a byte buffer and a pointer to a static table of functions for the stored
 * type: Assign fills both, and calls, moves and destruction go through the table. The buffer holds
 * the callable itself or, when that does not qualify for inline storage, a pointer to a heap
 * block. A null table pointer means empty.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace rr {

template <class Sig, size_t Capacity = 48>
class SmallFunction;

// A callable holder that keeps captures of up to `Capacity` bytes inline, so
// that tween callbacks set every frame in steady state never touch the heap.
// Larger callables still work; they are boxed on the heap.
template <class R, class... A, size_t Capacity>
class SmallFunction<R(A...), Capacity> {
  public:
    // Whether a callable of type F is kept inline (no heap block).
    template <class F>
    static constexpr bool kInline =
        sizeof(F) <= Capacity &&
        alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    // Leaving out SmallFunction itself keeps this template from wrapping one holder inside another
    // where the move constructor or the deleted copy should be chosen.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                       std::is_invocable_r_v<R, D&, A...>>>
    SmallFunction(F&& f) {
        Assign(std::forward<F>(f));
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        // Without this check a self-move would destroy the callable before moving it.
        if (this != &o) {
            reset();
            MoveFrom(o);
        }
        return *this;
    }
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                       std::is_invocable_r_v<R, D&, A...>>>
    SmallFunction& operator=(F&& f) {
        reset();
        Assign(std::forward<F>(f));
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    ~SmallFunction() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be called while empty, since `ops_` is then null; test with the bool conversion
    // first. The call is const, but the callable may still change its own captures.
    R operator()(A... args) const { return ops_->call(Storage(), std::forward<A>(args)...); }

    void reset() {
        if (ops_) {
            ops_->destroy(Storage());
            ops_ = nullptr;
        }
    }

  private:
    // Lets Assign pick out std::function, which can be empty and compares with nullptr; a plain
    // lambda with captures cannot.
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*call)(void*, A&&...);
        void (*move)(void* from, void* to);  // move-constructs into `to`, destroys `from`
        void (*destroy)(void*);
    };

    template <class F>
    static const Ops* InlineOps() {
        static const Ops ops{[](void* s, A&&... a) -> R {
                                 return std::invoke(*static_cast<F*>(s), std::forward<A>(a)...);
                             },
                             [](void* from, void* to) {
                                 ::new (to) F(std::move(*static_cast<F*>(from)));
                                 static_cast<F*>(from)->~F();
                             },
                             [](void* s) { static_cast<F*>(s)->~F(); }};
        return &ops;
    }
    template <class F>
    static const Ops* BoxedOps() {
        // The buffer holds only a pointer here, so a move hands the heap block over and `from`
        // needs no destruction.
        static const Ops ops{
            [](void* s, A&&... a) -> R {
                return std::invoke(**static_cast<F**>(s), std::forward<A>(a)...);
            },
            [](void* from, void* to) { *static_cast<F**>(to) = *static_cast<F**>(from); },
            [](void* s) { delete *static_cast<F**>(s); }};
        return &ops;
    }

    template <class F>
    void Assign(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      IsStdFunction<D>::value) {
            // Otherwise a null function pointer would make the holder test as full and fail only
            // when called.
            if (f == nullptr) return;  // an empty callable leaves this empty
        }
        if constexpr (kInline<D>) {
            ::new (Storage()) D(std::forward<F>(f));
            // Set after construction, so if the constructor throws, `ops_` stays null and reset
            // does not destroy an object that was never built.
            ops_ = InlineOps<D>();
        } else {
            *static_cast<D**>(Storage()) = new D(std::forward<F>(f));
            ops_ = BoxedOps<D>();
        }
    }
    // Expects this holder to be empty: the move constructor starts that way and move assignment
    // resets first. The source ends up empty, so the callable is destroyed once.
    void MoveFrom(SmallFunction& o) noexcept {
        if (o.ops_) {
            o.ops_->move(o.Storage(), Storage());
            ops_ = o.ops_;
            o.ops_ = nullptr;
        }
    }
    void* Storage() const { return const_cast<void*>(static_cast<const void*>(buf_)); }

    // Aligned for the strictest type that `kInline` admits.
    alignas(std::max_align_t) unsigned char buf_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace rr
