#include "engine/render/background_worker.h"

#include <system_error>

namespace eng {

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundWorker::post(std::function<void()> job) {
    if (threaded_ && (thread_.joinable() || startThread())) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
        return;
    }
    job();
}

// Starts the thread; where that cannot be done (no threads in this build, or none left), the
// jobs from now on run on the caller.
bool BackgroundWorker::startThread() {
    try {
        thread_ = std::thread([this] { loop(); });
    } catch (const std::system_error&) {
        threaded_ = false;
    }
    return threaded_;
}

// Runs the jobs as they come; once asked to stop, those still queued first.
void BackgroundWorker::loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace eng
