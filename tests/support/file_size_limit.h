#pragma once

#include <sys/resource.h>

#include <QtGlobal>

#include <csignal>

namespace tavlin::test {

/// Makes every write to a file beyond `bytes` fail, as a full disk does, also for a superuser.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  Q_DISABLE_COPY_MOVE(FileSizeLimit)

 private:
  rlimit before_{};
};

}  // namespace tavlin::test
