#pragma once

#include <QObject>

#include "platform/storage/key_value_store.h"

namespace tavlin {

/// Preferences in a JSON file. A change is written at the end of its frame, or a moment later when
/// changes keep coming, so that even a killed process keeps its account.
class FileKeyValueStore final : public QObject, public BasicKeyValueStore {
 public:
  /// A damaged file is set aside with a warning; throws `Error` when even that fails.
  explicit FileKeyValueStore(QString path);
  ~FileKeyValueStore() override;

  void Flush() override;

 private:
  void Changed() override { dirty_ = true; }
  void FlushWhenDue();

  QString path_;
  bool dirty_ = false;
  bool failing_ = false;
  double next_flush_ = 0;
};

}  // namespace tavlin
