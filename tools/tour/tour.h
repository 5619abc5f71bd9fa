#pragma once

#include <QSize>
#include <QString>

namespace tavlin::tour {

struct TourOptions {
  QString folder;
  QString locale;
  QSize size;
  /// Empty for all of them.
  QString chapter{};
};

/// Plays the chapters and reports on the terminal. False when it met a fault: a warning from Qt or
/// QML, a missing or cut-off text, a step that never arrived, or a screen or popup never shown.
bool TakeTour(const TourOptions& options);

}  // namespace tavlin::tour
