#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"

namespace tavlin {

/// Where the game screen hands over to the screens of other features. They are connected in
/// app/connect_features.cpp.
struct GameboardEvents : QObject {
  static GameboardEvents& Instance() { return Global<GameboardEvents>(); }

  /// The player wants to choose a new game.
  Event<> OnNewGame;
  /// It is time to ask a guest for a name.
  Event<> OnAskForName;
};

}  // namespace tavlin
