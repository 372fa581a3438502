#pragma once

#include <atomic>
#include <deque>
#include <thread>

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

    /// The answers of `pJob(simulator, i)` for every i below `pCount`, in that order.
    template <typename Job>
    auto map(std::size_t pCount, Job pJob) {
        std::vector<decltype(pJob(simulator(), pCount))> answers(pCount);
        std::atomic<std::size_t> next = 0;
        const auto work = [&](Simulator& own) {
            for (std::size_t i = next++; i < pCount; i = next++) answers[i] = pJob(own, i);
        };
        std::vector<std::thread> others;
        for (std::size_t i = 1; i < std::min(mSimulators.size(), pCount); ++i)
            others.emplace_back(work, std::ref(mSimulators[i]));
        work(simulator());
        for (std::thread& other : others) other.join();
        return answers;
    }

private:
    std::deque<Simulator> mSimulators;
};

}  // namespace solve
