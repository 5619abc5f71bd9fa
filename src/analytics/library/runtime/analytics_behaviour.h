#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace tavlin::analytics {

/// The library's foothold in the frame loop, which outlives every screen. It writes out the lines
/// that workers log, marks user activity, and tells when the application stops and goes on.
class AnalyticsBehaviour : public QObject {
 public:
  /// Lines that any thread adds and the main thread writes.
  template <typename T>
  class Logger {
   public:
    explicit Logger(std::function<void(const T&)> log) : log_(std::move(log)) {}

    void Add(const QList<T>& lines) {
      const std::scoped_lock lock(mutex_);
      messages_.insert(messages_.end(), lines.begin(), lines.end());
    }

    void Log() {
      const std::scoped_lock lock(mutex_);
      for (const T& line : std::exchange(messages_, {})) log_(line);
    }

   private:
    std::mutex mutex_;
    std::vector<T> messages_;
    std::function<void(const T&)> log_;
  };

  static AnalyticsBehaviour& GetInstance();

  AnalyticsBehaviour();

  /// These and `ReportUserActivity` are callable from any thread.
  void Log(const QStringList& lines) { logMessages_.Add(lines); }
  void LogWarning(const QStringList& lines) { logWarningMessages_.Add(lines); }
  void LogError(const QStringList& lines) { logErrorMessages_.Add(lines); }
  void LogException(std::exception_ptr exception, const QString& text) {
    logExceptionMessages_.Add({{std::move(exception), text}});
  }

  /// Postpones the next `OnUserActivityReport` by a full period.
  void ReportUserActivity();
  void SetUserActivityMinDuration(double seconds) { userActivityMinDuration_ = seconds; }

  void SetUserId(const QString& uid) { uid_ = uid; }

  /// The end of the application disables it too.
  void SetEnabled(bool enabled);

  Event<> OnUserActivityReport;
  Event<> OnDisabled;
  Event<> OnEnabled;
  Event<bool> OnApplicationPaused;

 private:
  void Update();
  void WriteQueuedLines();
  void Shutdown();

  Logger<QString> logMessages_;
  Logger<QString> logWarningMessages_;
  Logger<QString> logErrorMessages_;
  Logger<std::pair<std::exception_ptr, QString>> logExceptionMessages_;
  double userActivityMinDuration_ = 0;
  std::atomic<double> time_ = std::numeric_limits<float>::lowest();
  QString uid_;
  bool enabled_ = true;
};

}  // namespace tavlin::analytics
