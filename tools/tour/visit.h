#pragma once

#include "support/app.h"

namespace tavlin::tour {

class Album;

/// One launch of the app by a new player, with a camera.
class Visit : public test::App {
 public:
  Visit(Album& album, test::AppOptions options) : App(std::move(options)), album_(album) {}

  /// Takes a picture after that many seconds. A text that is cut off is a fault.
  void Look(const QString& name, double after = 1.2);
  /// Waits for the popup whose key starts with `key`, looks at it and closes it by `button`.
  void Answer(const QString& key, const QString& name, const QString& button = "valid");
  /// Leaves the screen in view by the back key.
  void BackTo(const QString& level);

 private:
  Album& album_;
};

}  // namespace tavlin::tour
