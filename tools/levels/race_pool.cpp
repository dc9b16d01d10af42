/*
 * Spreads the races over worker threads that draw indices from a shared atomic counter. Each index
 * is handed out once, so a worker writes its own outcome slot without a lock, and the results keep
 * the requests' order whatever order they finish in.
 */
#include "levels/race_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace game::levels {

std::vector<RaceOutcome> RunRaces(const RaceGame& game, const std::vector<RaceRequest>& requests, int jobs,
                                  const RaceFinished& finished) {
    std::vector<RaceOutcome> outcomes(requests.size());
    std::atomic<size_t> next{0};
    std::mutex reporting;
    size_t done = 0;
    const auto work = [&] {
        for (size_t index = next++; index < requests.size(); index = next++) {
            try {
                outcomes[index] = RunRace(game, requests[index]);
            } catch (const std::exception& error) {
                outcomes[index].problem = Describe(requests[index]) + ": " + error.what();
            }
            // The lock covers both the count and the callback, so reported counts rise by one each
            // time.
            const std::lock_guard lock(reporting);
            ++done;
            if (finished) finished(done, requests[index], outcomes[index]);
        }
    };
    // Eight jobs for three requests start three workers; zero jobs still start one.
    const size_t workers = std::min(static_cast<size_t>(std::max(jobs, 1)), std::max<size_t>(requests.size(), 1));
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
    }  // every worker has finished here
    return outcomes;
}

}  // namespace game::levels
