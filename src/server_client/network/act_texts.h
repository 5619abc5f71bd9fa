#pragma once

#include <QString>

namespace tavlin {

/// What the player reads of an act whose answer is awaited, by the kind of act its path makes:
/// that the answer is awaited, and then what became of it. An act that the player did not ask for
/// (such as marking a line read) has no texts: nothing is said of it.
struct ActTexts {
  /// The kind of act, as it is named in its texts' keys; empty for an act nothing is said of.
  QString kind;

  QString Awaited() const { return "Txt.Popup.Message.Awaited." + kind; }
  QString Done() const { return "Txt.Popup.Message.ActDone." + kind; }
  /// The server refused it: it was not made.
  static QString NotMade() { return "Txt.Popup.Message.ActNotMade"; }
  bool Told() const { return !kind.isEmpty(); }

  static ActTexts Of(const QString& service);
};

}  // namespace tavlin
