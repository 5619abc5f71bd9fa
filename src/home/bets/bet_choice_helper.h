#pragma once

#include <QString>

/// Tells the bet choice whom the game is against.
namespace tavlin::BetChoiceHelper {

/// The init parameters of "BetChoiceV2" for a game against the player with that code: a
/// friend-code game for a favourite or when it is forced, else a player-code game. The screen
/// names the opponent by `name` when there is one.
QString CreateInitPublicCodeParam(const QString& friendCode, const QString& name,
                                  const QString& pictureUrl, int level, bool fromProfile,
                                  bool forceFriendCodeGame);
/// The name, from the value of its parameter.
QString OpponentName(const QString& param);

}  // namespace tavlin::BetChoiceHelper
