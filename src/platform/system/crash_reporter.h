#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <mutex>
#include <optional>

#include "platform/storage/journal.h"

namespace tavlin {

/// Turns every logged exception into a report, with the metadata and the log lines before it.
class ICrashReporter {
 public:
  struct Report {
    QDateTime time;
    QString text;
  };

  virtual ~ICrashReporter() = default;

  virtual void SetUserMetadata(const QString& key, const QString& value) = 0;
  virtual void SetLogBufferSize(int lines) = 0;
  /// Also one from an earlier run.
  virtual std::optional<Report> LastReport() const = 0;
};

/// Keeps the reports in the data folder; nothing leaves the machine.
class LocalCrashReporter final : public ICrashReporter {
 public:
  LocalCrashReporter();
  ~LocalCrashReporter() override;

  void SetUserMetadata(const QString& key, const QString& value) override;
  void SetLogBufferSize(int lines) override;
  std::optional<Report> LastReport() const override;

 private:
  void OnLogLine(const QString& line);

  Journal journal_;
  std::mutex mutex_;
  QJsonObject metadata_;
  QStringList recent_lines_;
  int buffer_size_ = 10;
  /// A hook that throws in every frame is reported once.
  QString last_reported_;
};

}  // namespace tavlin
