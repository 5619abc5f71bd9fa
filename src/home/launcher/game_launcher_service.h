#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <set>

#include "foundation/model/game_type.h"
#include "protocol/dto/values.h"
#include "server_client/network/i_request.h"

namespace tavlin {

/// The one way into a game, new or running: it checks the player's coins, asks before a stake is
/// paid, fetches the game from the server and opens the board.
class GameLauncherService : public QObject {
 public:
  /// Tells the player what became of a creation or a paid entry whose answer had been awaited,
  /// wherever they are.
  static void TellNewsOfGames();
  using Bet = dto::Ref<dto::BetConfDto>;

  static constexpr auto GameConfirmationPopupKey = "HasToPayToPlay";
  static constexpr auto IsRemoteAiPayToPlayFirstMessageKey = "isRemoteAiPayToPlayFirstMessage";

  /// The app root's, once the services are ready.
  static GameLauncherService& Instance();

  explicit GameLauncherService(OnServiceError defaultErrorAction)
      : defaultErrorAction_(std::move(defaultErrorAction)) {}

  /// Offers coins when the stake is too high. Without a bet it logs and creates nothing.
  void CheckCoinsAndCreateGame(dto::GameTypeDto gameType, const QString& opponentId,
                               const Bet& item);
  void CheckCoinsAndCreateGame(GameType gameType, const QString& opponentId, const Bet& item);
  /// An empty `onError` stands for the default error action.
  void CreateGameAndStart(GameType type, const QString& opponent = {}, const QString& betId = {},
                          OnServiceError onError = {});
  void CreateTutorialGame();
  /// Only adds the game to the player's list.
  void CreateRemoteAiGameSilently();

  /// These two take the price from the list of games.
  void LoadGameAndStart(qint64 gameId);
  void LoadGameAndStart(qint64 gameId, dto::GameTypeDto gameType);
  void LoadGameAndStart(qint64 gameId, int price, bool confirmPayment);
  void CheckBetThenLoadGameAndStart(qint64 gameId, std::optional<int> price,
                                    std::optional<int> turnDuration, bool confirmPayment,
                                    bool isRemoteAiGame);

  static bool CanUserPay(int price);

  /// Whether a paid game against the computer still needs its explanation.
  static bool IsRemoteAiPayToPlayFirstMessage();
  static void SetIsRemoteAiPayToPlayFirstMessage(bool first);

 private:
  using Game = std::shared_ptr<dto::GameDataWithReplayResponseDto>;

  void OnCreateGameSuccess(const Game& game);
  void ConfirmBetThenLoadGameAndStart(qint64 gameId, int price, int turnDuration,
                                      bool isRemoteAiGame);
  void LoadGameAndStartNoConfirmation(qint64 gameId, int price);
  void LoadGameAndStartNoConfirmationUserCanPay(qint64 gameId, int price);
  void OnLoadGameSuccess(const Game& game);
  static void OnEntryUnknown();
  void OnLoadGameError(qint64 gameId, const std::shared_ptr<dto::ErrorResponseDto>& error);
  static void OnGameLoaded();
  static void Pay(int price);

  OnServiceError defaultErrorAction_;
  /// The games whose paid entry got no answer: entered again, they are asked for by the same key.
  std::set<qint64> unsettledEntries_;
};

}  // namespace tavlin
