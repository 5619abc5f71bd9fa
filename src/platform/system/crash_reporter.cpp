/*
 * Listens to the log through a tap and journals the lines that begin with the exception prefix.
 * `mutex_` guards the metadata, the recent lines and their limit, which the setters and
 * `OnLogLine` share. `LastReport` takes no lock, as it reads the journal's file; a report that the
 * worker has not written yet is not seen there.
 */
#include "platform/system/crash_reporter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "engine/core/log_tap.h"
#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin {
namespace {

constexpr auto kJournalName = "crash_reports.jsonl";

}  // namespace

LocalCrashReporter::LocalCrashReporter() : journal_(kJournalName) {
  Log::SetTap([this](Log::Level, const QString& line) { OnLogLine(line); });
}

// The tap holds `this`, so it must go before the members do.
LocalCrashReporter::~LocalCrashReporter() { Log::SetTap({}); }

void LocalCrashReporter::SetUserMetadata(const QString& key, const QString& value) {
  const std::scoped_lock lock(mutex_);
  metadata_[key] = value;
}

void LocalCrashReporter::SetLogBufferSize(int lines) {
  const std::scoped_lock lock(mutex_);
  buffer_size_ = lines;
}

std::optional<ICrashReporter::Report> LocalCrashReporter::LastReport() const {
  QFile file(Wiring::Get<IDataFolder>().FilePath(kJournalName));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Without the trimming, the newline that ends the file would make the last piece empty.
  const QJsonObject last =
      QJsonDocument::fromJson(file.readAll().trimmed().split('\n').last()).object();
  if (last.isEmpty()) return std::nullopt;
  return Report{QDateTime::fromString(last["time"].toString(), Qt::ISODateWithMs),
                last["text"].toString()};
}

void LocalCrashReporter::OnLogLine(const QString& line) {
  const std::scoped_lock lock(mutex_);
  // Only exceptions update `last_reported_`: A, A, B, A gives three reports, whatever else is
  // logged between them.
  if (line.startsWith(Log::kExceptionPrefix) && std::exchange(last_reported_, line) != line) {
    journal_.Append({{"text", line},
                     {"metadata", metadata_},
                     {"log", QJsonArray::fromStringList(recent_lines_)}});
  }
  // Added after the report is made, so that a report holds only the lines before its own.
  recent_lines_ << line;
  while (recent_lines_.size() > buffer_size_) recent_lines_.removeFirst();
}

}  // namespace tavlin
