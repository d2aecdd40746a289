/*
 * Resumes routines once their waits are over. An awaiter stores the wait in the promise, step
 * checks it against the clock, and a chain of child routines is stepped from the innermost
 * outwards. The clock must be set before a routine resumes, as awaiters read it to turn a duration
 * into a deadline.
 */
#include "platform/engine/routine.h"

#include <exception>

#include "common/log.h"
#include "platform/engine/clock.h"

namespace felumora {

void FrameRoutine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to read its message; swallowing it lets the coroutine reach its final
        // suspend, so step reports it as finished.
        throw;
    } catch (const std::exception& error) {
        log::error("a routine failed: {}", error.what());
    } catch (...) {
        log::error("a routine failed");
    }
}

namespace detail {

void WaitAwaiter::await_suspend(FrameRoutine::Handle routine) {
    auto& promise = routine.promise();
    promise.wait = std::move(wait);
    if (!promise.clock) return;
    if (promise.wait.kind == FrameRoutine::Wait::Kind::gameTime) promise.wait.until = promise.clock->time() + amount;
    if (promise.wait.kind == FrameRoutine::Wait::Kind::realTime)
        promise.wait.until = promise.clock->unscaledTime() + amount;
}

}  // namespace detail

namespace {

bool waitIsOver(FrameRoutine::promise_type& promise, const Clock& clock) {
    using Kind = FrameRoutine::Wait::Kind;
    // A wait begun in frame 10 holds until frame 11, even for zero seconds; a fresh routine has no
    // wait and starts at once.
    if (promise.wait.kind != Kind::none && clock.frameCount() <= promise.since) return false;
    switch (promise.wait.kind) {
        case Kind::none:
        case Kind::frame:
            return true;
        case Kind::gameTime:
            return clock.time() >= promise.wait.until - 1e-9;
        case Kind::realTime:
            return clock.unscaledTime() >= promise.wait.until - 1e-9;
        case Kind::until:
            return !promise.wait.test || promise.wait.test();
        case Kind::child:
            return false;
    }
    return true;
}

}  // namespace

bool FrameRoutine::step(Handle routine, const Clock& clock) {
    if (!routine || routine.done()) return false;
    auto& promise = routine.promise();
    promise.clock = &clock;
    if (promise.wait.kind == Wait::Kind::child) {
        if (step(promise.child, clock)) return true;
        promise.child = {};
    } else if (!waitIsOver(promise, clock)) {
        return true;
    }
    // Cleared before resuming, because the routine writes its next wait while it runs.
    promise.wait = {};
    routine.resume();
    promise.since = clock.frameCount();
    return !routine.done();
}

}  // namespace felumora
