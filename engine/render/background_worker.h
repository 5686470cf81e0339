#pragma once
// One thread that runs the jobs given to it, in order, started with the first of them. Their
// results come back as futures that, unlike those of std::async, never wait for a thread to
// end: taking a finished job's result costs nothing. Where no thread can be started (a browser
// build without threads), each job runs on the caller as it is given, its result ready at once.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

class BackgroundWorker {
  public:
    // `threaded` false runs every job on the caller, as where no thread can be started.
    explicit BackgroundWorker(bool threaded = true) : threaded_(threaded) {}
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // `then`, when given, runs on the worker once the result can be taken.
    template <typename T>
    std::future<T> run(std::function<T()> job, std::function<void()> then = {}) {
        auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
        std::future<T> result = task->get_future();
        post([task, then = std::move(then)] {
            (*task)();
            if (then)
                then();
        });
        return result;
    }
    // Whether the jobs run on a thread of their own (false once one could not be started).
    bool threaded() const { return threaded_; }

  private:
    void post(std::function<void()> job);
    bool startThread();
    void loop();

    bool threaded_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace eng
