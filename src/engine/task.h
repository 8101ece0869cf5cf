#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace orvanta {

namespace detail {

/// How a task or a completion ended, and who waits for that.
struct OutcomeBase {
    std::coroutine_handle<> waiter;
    std::exception_ptr failure;

    void rethrow() const {
        if (failure) std::rethrow_exception(failure);
    }
};

template <class T>
struct Outcome : OutcomeBase {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T take() {
        rethrow();
        return std::move(*value);
    }
};

template <>
struct Outcome<void> : OutcomeBase {
    void return_void() {}
    void take() const { rethrow(); }
};

} // namespace detail

/// An eager coroutine on the main thread: it runs at once, up to its first wait. Await it, or hand it to
/// Scene::run or Scene::drop. Destroying a task cancels it, along with whatever it awaits.
///
/// Coroutines take their parameters by value, and hold no reference into a record or row across an await.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Outcome<T> {
        struct ResumeWaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().waiter ? self.promise().waiter : std::noop_coroutine();
            }
        };

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        ResumeWaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { this->failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return handle_.done(); }

    bool await_ready() const noexcept { return handle_.done(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { handle_.promise().waiter = waiter; }
    T await_resume() { return handle_.promise().take(); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// Turns a callback into a task: return `task()`, and call `resolve` from the callback. Copies share one
/// result. Resolving resumes the waiting task at once, and does nothing if that was cancelled.
template <class T = void>
class Completion {
public:
    Task<T> task() const { return await(state_); }

    template <class... Value>
    void resolve(Value&&... value) const {
        const auto state = state_;
        if (std::exchange(state->resolved, true)) return;
        if constexpr (sizeof...(Value) > 0) state->return_value(std::forward<Value>(value)...);
        if (state->waiter) std::exchange(state->waiter, {}).resume();
    }

private:
    struct State : detail::Outcome<T> {
        bool resolved = false;
    };

    struct Awaiter {
        State& state;

        ~Awaiter() { state.waiter = {}; }
        bool await_ready() const noexcept { return state.resolved; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { state.waiter = waiter; }
        T await_resume() { return state.take(); }
    };

    static Task<T> await(std::shared_ptr<State> state) { co_return co_await Awaiter{*state}; }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Raises a flag, and lowers it when the scope ends, however it ends.
class [[nodiscard]] RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace orvanta
