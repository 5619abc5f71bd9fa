/*
 * Carries work between threads: two pools run tasks off the main thread, and a queue brings
 * follow-ups back to it. Each pool guards its tasks, threads and count of unfinished work with one
 * mutex; the main-thread queue and `on_post` share another. That queue is emptied in batches, so a
 * task posted while a batch runs waits for the next one.
 */
#include "engine/core/tasks.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tavlin {
namespace {

using Task = std::function<void()>;

/// Threads that start on first use. Built on the standard library rather than on QThreadPool so
/// that ThreadSanitizer can see the synchronisation.
class Pool {
 public:
  explicit Pool(size_t size) : size_(size) {}

  void Run(Task task) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
    ++unfinished_;
    // Counts running tasks as well as queued ones. With a size of 3, a second task starts a second
    // thread only if the first has not finished.
    if (threads_.size() < std::min(size_, unfinished_)) {
      threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    changed_.notify_all();
  }

  /// Returns whether there was anything to wait for.
  bool Wait() {
    std::unique_lock lock(mutex_);
    const bool busy = unfinished_ > 0;
    changed_.wait(lock, [this] { return unfinished_ == 0; });
    return busy;
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
      Task task = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      // The temporary destroys the closure here, outside the lock and before the count drops, so
      // `Wait` cannot return while the closure still holds its captures.
      Log::Guarded(std::exchange(task, nullptr));
      lock.lock();
      --unfinished_;
      changed_.notify_all();
    }
  }

  const size_t size_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Task> queue_;
  size_t unfinished_ = 0;
  // Declared last, so destroyed first: the threads are stopped and joined while the mutex and the
  // queue still exist. A stopped thread still empties the queue before it leaves.
  std::vector<std::jthread> threads_;
};

const std::thread::id main_thread = std::this_thread::get_id();
std::mutex main_thread_mutex;
std::vector<Task> main_thread_tasks;
Task on_post;
Pool shared_pool(3);
Pool serial_pool(1);

std::vector<Task> TakeMainThreadTasks() {
  const std::scoped_lock lock(main_thread_mutex);
  return std::exchange(main_thread_tasks, {});
}

}  // namespace

void PostToMainThread(Task task) {
  const std::scoped_lock lock(main_thread_mutex);
  main_thread_tasks.push_back(std::move(task));
  // Runs under the mutex, so it must not post a task or call `SetOnPost` itself.
  if (on_post) on_post();
}

bool IsMainThread() { return std::this_thread::get_id() == main_thread; }

void RunOnWorker(Worker worker, Task work) {
  (worker == Worker::kSerial ? serial_pool : shared_pool).Run(std::move(work));
}

void WaitForWorkers() {
  // Work on one pool can start work on the other.
  for (bool busy = true; busy;) {
    busy = shared_pool.Wait();
    busy |= serial_pool.Wait();
  }
}

void RunMainThreadTasks() {
  for (const Task& task : TakeMainThreadTasks()) Log::Guarded(task);
}

void DropMainThreadTasks() { TakeMainThreadTasks(); }

void SetOnPost(Task posted) {
  const std::scoped_lock lock(main_thread_mutex);
  on_post = std::move(posted);
}

}  // namespace tavlin
