// The worker that decodes pictures ahead of their use: jobs run in order with their results
// and follow-ups, on a thread of their own or, where there is none (the browser build), on
// the caller at once.

#include "engine/render/background_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Mode {
    const char* name;
    bool threaded;
};

class BackgroundWorkerTest : public ::testing::TestWithParam<Mode> {};

TEST_P(BackgroundWorkerTest, RunsJobsInOrderWithTheirResultsAndFollowUps) {
    std::optional<eng::BackgroundWorker> worker(std::in_place, GetParam().threaded);
    const auto caller = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> events;
    auto note = [&](const std::string& e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(e);
    };
    std::vector<std::future<std::thread::id>> results;
    for (int i = 0; i < 3; ++i)
        results.push_back(worker->run<std::thread::id>(
            [&, i] {
                note("job " + std::to_string(i));
                return std::this_thread::get_id();
            },
            [&, i] { note("then " + std::to_string(i)); }));
    if (!GetParam().threaded) { // done before run returned: nothing to wait for
        for (auto& r : results)
            EXPECT_EQ(r.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    }
    for (auto& r : results)
        EXPECT_EQ(r.get() == caller, !GetParam().threaded);
    EXPECT_EQ(worker->threaded(), GetParam().threaded);
    worker.reset(); // its end waits for the last follow-up
    EXPECT_EQ(events,
              (std::vector<std::string>{"job 0", "then 0", "job 1", "then 1", "job 2", "then 2"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundWorkerTest,
                         ::testing::Values(Mode{"Thread", true}, Mode{"Caller", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
