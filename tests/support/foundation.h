#pragma once

#include "support/fake_platform.h"

namespace tavlin::test {

/// The fake platform with the foundation started on it, as the first step of the start-up leaves
/// it: the English texts loaded and the scrambled preference store registered.
///
///     Sandbox sandbox;
///     Foundation foundation{sandbox};
class Foundation : public FakePlatform {
 public:
  explicit Foundation(Sandbox& sandbox) : FakePlatform(sandbox) { Start(); }

  /// A fresh process over what the last one stored.
  void Relaunch();

  /// Makes a valid guest with that id the local player.
  static void SignIn(qint64 player_id = 7, const QString& name = "Ada");

 private:
  static void Start();
};

}  // namespace tavlin::test
