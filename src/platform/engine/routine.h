#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace felumora {

class Clock;

/// A timed algorithm that reads from top to bottom. It is resumed once a frame by its owner's scheduler and
/// suspends on `co_await seconds(s)`, `realSeconds(s)`, `nextFrame()`, `until(test)` or another routine,
/// and on `co_yield n`, which also records n as its last value (an action list reads it as a jump offset).
/// `co_yield empty` records "no value". A routine starts suspended and runs only when a scheduler takes it.
class FrameRoutine {
public:
    struct Wait {
        enum class Kind { none, frame, gameTime, realTime, until, child } kind = Kind::none;
        double until = 0;
        std::function<bool()> test;
    };

    struct promise_type {
        std::optional<int> last;
        Wait wait;
        std::coroutine_handle<promise_type> child;
        const Clock* clock = nullptr;
        long since = -1;  // the frame in which it last suspended

        FrameRoutine get_return_object() {
            return FrameRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always yield_value(int value) {
            last = value;
            wait = {Wait::Kind::frame};
            return {};
        }
        struct Empty {};
        std::suspend_always yield_value(Empty) {
            last.reset();
            wait = {Wait::Kind::frame};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    FrameRoutine() = default;
    explicit FrameRoutine(Handle handle) : handle_(handle) {}
    FrameRoutine(FrameRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    FrameRoutine& operator=(FrameRoutine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~FrameRoutine() { destroy(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    /// The value of the last `co_yield`; nothing when it yielded `empty` or never yielded.
    std::optional<int> last() const { return handle_ ? handle_.promise().last : std::nullopt; }

    /// Runs the routine until it next waits, if its wait is over. Returns false once it has finished.
    /// A wait never ends in the frame in which it began.
    bool step(const Clock& clock) { return step(handle_, clock); }

    /// Waiting for another routine: it starts at once and the waiter goes on, in the same frame, when it ends.
    /// The result is the other routine's last value.
    struct ChildAwaiter {
        FrameRoutine& child;
        bool await_ready() const { return child.done(); }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> parent) {
            auto& promise = parent.promise();
            if (promise.clock && !step(child.handle_, *promise.clock)) return false;
            promise.child = child.handle_;
            promise.wait = {Wait::Kind::child};
            return true;
        }
        std::optional<int> await_resume() const { return child.last(); }
    };
    ChildAwaiter operator co_await() & { return {*this}; }
    ChildAwaiter operator co_await() && { return {*this}; }

private:
    static bool step(Handle routine, const Clock& clock);
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline constexpr FrameRoutine::promise_type::Empty empty{};

namespace detail {
struct WaitAwaiter {
    FrameRoutine::Wait wait;
    double amount = 0;
    bool await_ready() const { return false; }
    void await_suspend(FrameRoutine::Handle routine);
    void await_resume() const {}
};
}  // namespace detail

/// Waits this many seconds of game time, which the game speed shortens. Always at least until the next frame.
inline detail::WaitAwaiter seconds(float amount) {
    return {{FrameRoutine::Wait::Kind::gameTime}, amount};
}
/// Waits this many seconds of real time, whatever the game speed.
inline detail::WaitAwaiter realSeconds(float amount) {
    return {{FrameRoutine::Wait::Kind::realTime}, amount};
}
inline detail::WaitAwaiter nextFrame() {
    return {{FrameRoutine::Wait::Kind::frame}};
}
/// Waits until the test holds; it is first asked in the next frame.
inline detail::WaitAwaiter until(std::function<bool()> test) {
    return {{FrameRoutine::Wait::Kind::until, 0, std::move(test)}};
}

}  // namespace felumora
