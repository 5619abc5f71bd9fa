#pragma once

#include <future>
#include <memory>

#include "engine/core/routine.h"
#include "engine/core/tasks.h"

namespace tavlin::analytics {

/// A result that another thread delivers. Awaiting it resumes on the main thread, with the value
/// or with the exception.
template <typename T>
class [[nodiscard]] Pending {
 public:
  explicit Pending(std::future<T> result) : result_(std::move(result)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const {
    Until([this] {
      return result_.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    }).await_suspend(waiting);
  }
  T await_resume() { return result_.get(); }

 private:
  std::future<T> result_;
};

/// Queues `work` at once behind all earlier work on the library's files. That order stands in for
/// a lock, so the main thread never waits for the disk.
template <typename Work>
auto OnFileWorker(Work work) {
  using Result = std::invoke_result_t<Work>;
  const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  Pending<Result> pending(task->get_future());
  RunOnWorker(Worker::kSerial, [task] { (*task)(); });
  return pending;
}

}  // namespace tavlin::analytics
