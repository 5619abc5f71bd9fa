#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/weak.h"

namespace tavlin {

/// Runs `task` on the main thread at the start of the next frame. Callable from any thread.
void PostToMainThread(std::function<void()> task);
bool IsMainThread();

enum class Worker {
  kPool,    ///< Any free thread.
  kSerial,  ///< One thread that takes its tasks in order: for work on shared files.
};

/// Runs `work` off the main thread. An exception is logged.
void RunOnWorker(Worker worker, std::function<void()> work);

/// Runs `work` off the main thread, then `then` with its result on the main thread, unless `owner`
/// is gone by then or `work` threw.
template <typename Owner, typename Work, typename Then>
void RunOnWorker(Worker worker, Owner* owner, Work work, Then then) {
  RunOnWorker(worker, [work = std::move(work), then = Weak(owner, std::move(then))]() mutable {
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
      work();
      PostToMainThread(std::move(then));
    } else {
      auto result = std::make_shared<std::invoke_result_t<Work&>>(work());
      PostToMainThread([then = std::move(then), result] { then(std::move(*result)); });
    }
  });
}

/// Blocks until the workers have nothing left to do: at the end of the program and in tests.
void WaitForWorkers();

/// For the frame loop. `on_post` is called on the posting thread after each task is posted.
void RunMainThreadTasks();
void DropMainThreadTasks();
void SetOnPost(std::function<void()> on_post);

}  // namespace tavlin
