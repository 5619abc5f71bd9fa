#include "engine/core/global.h"

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/tasks.h"

namespace tavlin {
namespace {

std::vector<std::function<void()>>& Cleanups() {
  // Never destroyed: what is left at exit must not run after Qt has gone.
  static auto& cleanups = *new std::vector<std::function<void()>>;
  return cleanups;
}

}  // namespace

void AtReset(std::function<void()> cleanup) { Cleanups().push_back(std::move(cleanup)); }

void ResetProcess() {
  WaitForWorkers();
  FrameLoop::Instance().OnShutdown();
  while (!Cleanups().empty()) {
    const auto cleanup = std::move(Cleanups().back());
    Cleanups().pop_back();
    cleanup();
  }
  DropMainThreadTasks();
}

}  // namespace tavlin
