/*
 * Keeps the base class's hash in step with one JSON file. The constructor loads the file,
 * `Changed` only marks the store dirty, and the end of each frame calls `FlushWhenDue`, which
 * spaces the writes out. Pause, quit and destruction call `Flush` directly, without regard to that
 * spacing. Each write replaces the whole file.
 */
#include "platform/storage/file_key_value_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

using Value = BasicKeyValueStore::Value;
using Values = QHash<QString, Value>;

constexpr double kSecondsBetweenFlushes = 0.5;

// JSON has one kind of number and no infinity, so a float is written as {"float": "1.5"}.
constexpr QLatin1String kFloatTag("float");

QJsonValue ToJson(const Value& value) {
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  if (const auto* integer = std::get_if<int>(&value)) return *integer;
  // Nine digits bring the same float back: 0.1f is written as "0.100000001".
  constexpr int kDigits = std::numeric_limits<float>::max_digits10;
  return QJsonObject{{kFloatTag, QString::number(std::get<float>(value), 'g', kDigits)}};
}

std::optional<Value> FromJson(const QJsonValue& json) {
  if (json.isString()) return json.toString();
  if (json.isDouble()) return json.toInt();
  // Indexing what is not an object gives an undefined value, so null, true and arrays end as
  // nullopt too.
  bool is_float = false;
  const float number = json[kFloatTag].toString().toFloat(&is_float);
  return is_float ? std::optional<Value>(number) : std::nullopt;
}

std::optional<Values> Parse(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) return std::nullopt;

  Values values;
  const QJsonObject entries = document.object();
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    const std::optional<Value> value = FromJson(entry.value());
    // One entry of an unknown kind condemns the whole file, since the next flush would drop that
    // entry for good.
    if (!value) return std::nullopt;
    values[entry.key()] = *value;
  }
  return values;
}

void SetAside(const QString& path) {
  QString aside = path + ".damaged";
  for (int copy = 2; QFile::exists(aside); ++copy) aside = Format("{0}.damaged{1}", path, copy);
  if (!QFile::rename(path, aside)) throw Error(Format("cannot read the preferences in {0}", path));
  Log::Warning("[Preferences] The file is damaged and was set aside as {0}", aside);
}

Values Load(const QString& path) {
  if (!QFile::exists(path)) return {};
  if (auto values = Parse(path)) return *values;
  SetAside(path);
  return {};
}

}  // namespace

// The base is initialised first, so `Load` sees `path` before it is moved from.
FileKeyValueStore::FileKeyValueStore(QString path)
    : BasicKeyValueStore(Load(path)), path_(std::move(path)) {
  FrameLoop& loop = FrameLoop::Instance();
  loop.EveryFrame(Phase::kEndOfFrame, this, [this] { FlushWhenDue(); });
  loop.OnPause.Add(this, &FileKeyValueStore::Flush);
  loop.OnQuit.Add(this, &FileKeyValueStore::Flush);
}

// Catches what later handlers of the quit event have changed.
FileKeyValueStore::~FileKeyValueStore() { Flush(); }

void FileKeyValueStore::Flush() {
  if (!dirty_) return;
  QJsonObject entries;
  for (const auto& [key, value] : values().asKeyValueRange()) entries[key] = ToJson(value);

  // A failed write leaves the store dirty for a later try, and only the first failure in a row is
  // logged.
  dirty_ = !WritePrivateFile(path_, QJsonDocument(entries).toJson());
  if (dirty_ && !failing_) Log::Error("[Preferences] Cannot write {0}", path_);
  failing_ = dirty_;
}

void FileKeyValueStore::FlushWhenDue() {
  if (!dirty_) return;
  if (Time::RealTime() < next_flush_)
    return FrameLoop::Instance().WakeWithin(next_flush_ - Time::RealTime());
  // Set before the write, so that failed tries are spaced out too. If a change at 10.0 is written
  // at once, one at 10.2 asks for a frame within 0.3 s and is written from 10.5 on.
  next_flush_ = Time::RealTime() + kSecondsBetweenFlushes;
  Flush();
}

}  // namespace tavlin
