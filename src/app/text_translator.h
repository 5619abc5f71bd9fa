#pragma once

#include <QTranslator>

namespace tavlin {

/// Answers `qsTrId` and `qtTrId` from the language files while it lives. That is how the desktop's
/// dialogs, which lie below `Localization`, speak the player's language.
class TextTranslator final : public QTranslator {
 public:
  TextTranslator();

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* key, const char*, int) const override;
};

}  // namespace tavlin
