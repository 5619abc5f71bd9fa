/*
 * Builds the comma-separated key=value list that opens the bet choice, and decodes the name in it.
 */
#include "home/bets/bet_choice_helper.h"

#include <QUrl>

#include "engine/core/format.h"
#include "foundation/model/game_type.h"
#include "server_client/player_data/svc_player_friends_stats.h"

namespace tavlin::BetChoiceHelper {

QString CreateInitPublicCodeParam(const QString& friendCode, const QString& name,
                                  const QString& /*pictureUrl*/, int /*level*/, bool fromProfile,
                                  bool forceFriendCodeGame) {
  // The flag is tested first, so a forced friend-code game skips the lookup.
  const bool isFriend =
      forceFriendCodeGame || SvcPlayerFriendsStats::Instance().IsFriend(friendCode);
  QString params =
      Format("gameType={0},opponentId={1},p={2}",
             isFriend ? GameType::FRIEND_CODE : GameType::PLAYER_CODE, friendCode, fromProfile);
  // Encoded, since a name may hold any character, the separators included.
  if (!name.isEmpty()) params += ",name=" + QString::fromLatin1(QUrl::toPercentEncoding(name));
  return params;
}

// A name such as "A,B" travels as "A%2CB" and cannot split the list. The encoded form is plain
// ASCII, so Latin-1 loses nothing.
QString OpponentName(const QString& param) { return QUrl::fromPercentEncoding(param.toLatin1()); }

}  // namespace tavlin::BetChoiceHelper
