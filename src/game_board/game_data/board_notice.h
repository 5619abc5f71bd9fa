#pragma once

#include "game_board/game_data/game_data_queries.h"

namespace tavlin {

/// How the board message of a game in progress is told to the local player.
struct BoardNotice {
  enum class Kind {
    kNothing,            ///< Nothing is shown, and what would follow the message is left out.
    kFollowUp,           ///< Nothing is shown.
    kText,               ///< A popup with the text.
    kOwnVortexText,      ///< The same, for the first few times only.
    kVortexExplanation,  ///< The panel on the empty board, for the first few times only.
    kCancelOffer,        ///< The offer to give up waiting, if it is due.
  };

  /// An unknown message is logged and counts as none.
  static BoardNotice For(const GameData& game);

  bool operator==(const BoardNotice&) const = default;

  Kind kind = Kind::kFollowUp;
  QString textKey;
  QString argument;
};

/// Whether a game with a stake has waited `delay` seconds or more for its opponent.
bool IsCancelOfferDue(const GameData& game, qint64 unix_now, qint64 delay);

}  // namespace tavlin
