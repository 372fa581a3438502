#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <thread>
#include <type_traits>

#include "solve/Simulator.h"

namespace solve {

/// A simulator for each of several threads. What they find never depends on how many there are.
class Crew {
public:
    Crew(const Course& pCourse, int pThreads) {
        for (int i = 0; i < pThreads; ++i) mSimulators.emplace_back(pCourse);
    }

    const Course& course() const { return mSimulators.front().course(); }
    /// For work on the calling thread.
    Simulator& simulator() { return mSimulators.front(); }

    /// The answers of `pJob(simulator, i)` for every i below `pCount`, in that order. What a job throws on
    /// any thread is thrown again here, once all have stopped.
    template <typename Job>
    auto map(std::size_t pCount, Job pJob) {
        using Answer = decltype(pJob(simulator(), pCount));
        static_assert(!std::is_same_v<Answer, bool>, "threads would share the bytes of a vector<bool>");
        std::vector<Answer> answers(pCount);
        std::atomic<std::size_t> next = 0;
        std::vector<std::exception_ptr> failures(
            std::min(mSimulators.size(), std::max<std::size_t>(pCount, 1)));
        const auto work = [&](Simulator& own, std::exception_ptr& failure) {
            try {
                for (std::size_t i = next++; i < pCount; i = next++) answers[i] = pJob(own, i);
            } catch (...) {
                failure = std::current_exception();
                next = pCount;
            }
        };
        std::vector<std::thread> others;
        for (std::size_t i = 1; i < failures.size(); ++i)
            others.emplace_back(work, std::ref(mSimulators[i]), std::ref(failures[i]));
        work(simulator(), failures.front());
        for (std::thread& other : others) other.join();
        for (const std::exception_ptr& failure : failures) {
            if (failure) std::rethrow_exception(failure);
        }
        return answers;
    }

private:
    std::deque<Simulator> mSimulators;
};

}  // namespace solve
