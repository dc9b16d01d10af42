#pragma once
// Joins several tasks into one, e.g. the two template loads at start-up.

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/task.h"

namespace engine {
namespace detail {

// The task that finishes when all of tasks have. It faults with the exception of the
// first faulted task in list order; otherwise void tasks give nothing and others give
// their results in list order.
template <class T>
auto JoinAll(const std::vector<Task<T>>& tasks)
    -> Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> {
    using Joined = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    struct Join {
        explicit Join(std::size_t count) : results(count), errors(count), remaining(count) {}
        std::vector<std::optional<Stored<T>>> results;
        std::vector<std::exception_ptr> errors;
        std::atomic<std::size_t> remaining;
        TaskCompletionSource<Joined> source;

        void Finish() {
            for (const auto& error : errors) {
                if (error) return source.SetException(error);
            }
            if constexpr (std::is_void_v<T>) {
                source.SetResult();
            } else {
                std::vector<T> values;
                values.reserve(results.size());
                for (auto& result : results) values.push_back(std::move(*result));
                source.SetResult(std::move(values));
            }
        }
    };

    auto join = std::make_shared<Join>(tasks.size());
    const Task<Joined> joined = join->source.GetTask();
    if (tasks.empty()) {
        join->Finish();
        return joined;
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Each slot is written by its own task only; the last one to finish reads them all.
        std::weak_ptr<TaskState<T>> weak = TaskAccess::State(tasks[i]);
        TaskAccess::State(tasks[i])->OnComplete([join, weak, i] {
            const auto state = weak.lock();
            if (state->IsFaulted()) {
                join->errors[i] = state->Exception();
            } else {
                join->results[i].emplace(state->Value());
            }
            if (join->remaining.fetch_sub(1, std::memory_order_acq_rel) == 1) join->Finish();
        });
    }
    return joined;
}

}  // namespace detail

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    return detail::JoinAll(tasks);
}

inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) { return detail::JoinAll(tasks); }

}  // namespace engine
