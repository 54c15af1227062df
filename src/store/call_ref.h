#pragma once
// A callable handed to a function for the call alone (a step of work, a test), reached through one pointer
// to the caller's own object or function: nothing is copied or allocated for it, as a std::function would
// for a lambda that captures more than two references. The frames run on every accessor call take their
// work so. Never kept past the call it is handed to.

#include <memory>
#include <type_traits>
#include <utility>

namespace lm
{

template <class Signature> class CallRef;

template <class R, class... Args> class CallRef<R(Args...)>
{
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, CallRef> && std::is_invocable_r_v<R, F&, Args...>)
        CallRef(F&& f)
    noexcept // NOLINT: a lambda or a function is handed over as it is
    {
        using Callable = std::remove_reference_t<F>;
        if constexpr (std::is_function_v<Callable> || std::is_pointer_v<Callable>) {
            using Pointer = R (*)(Args...);
            target_.function = reinterpret_cast<void (*)()>(static_cast<Pointer>(f));
            call_ = [](Target t, Args... args) -> R {
                return reinterpret_cast<Pointer>(t.function)(std::forward<Args>(args)...);
            };
        } else {
            target_.object = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
            call_ = [](Target t, Args... args) -> R {
                return (*static_cast<Callable*>(t.object))(std::forward<Args>(args)...);
            };
        }
    }
    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

private:
    union Target {
        void* object;
        void (*function)();
    };
    Target target_{};
    R (*call_)(Target, Args...) = nullptr;
};

} // namespace lm
