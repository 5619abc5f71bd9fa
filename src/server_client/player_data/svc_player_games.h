#pragma once

#include "protocol/dto/game_list.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The player's running games, the most urgent first. The list is edited in place after a move or a
/// pushed event, so that screens follow at once; an edit of a game that is not listed does nothing.
class SvcPlayerGames : public SvcPlayerDataDtoBase<SvcPlayerGames, dto::ListGameResponseDto> {
 public:
  using Action = std::function<void()>;
  using Game = dto::Ref<dto::ListGameItemDto>;

  static constexpr auto PopupKeyResignGame = "PopupResignGame";
  static constexpr auto PopupKeyCancelGame = "PopupCancelGame";

  /// Loads the list now or, during a resignation, right after it.
  static void Refresh();
  /// Does nothing during a resignation, whose game the reply could bring back.
  void LoadData() override;

  bool ContainsGame(qint64 gameId) const;
  /// Null when it is not listed.
  Game Find(qint64 gameId) const;
  /// The stake that is still to be paid.
  int GetGamePriceToPlay(qint64 gameId) const;
  int GetGameTurnDuration(qint64 gameId) const;
  /// False only when the list knows of a newer version of the game.
  bool IsGameUpToDate(const dto::GameDataWithReplayResponseDto& game) const;
  /// The last game that waits for the player's move against a remote person, or null.
  Game GetNextGameWithPlayersToPlay() const;

  void UpdateGameData(qint64 gameId, const dto::Ref<dto::GameStateDto>& state, int version,
                      int yourScore, int theirScore, bool yourTurn);
  void UpdateGameData(const dto::GameDataWithReplayResponseDto& game);
  void UpdateGameData(const dto::PlayWord2ResponseDto& move);
  void OnAutoSkip(qint64 gameId, bool yourTurn, qint64 deadlineUnixSeconds);
  void RemoveGame(qint64 gameId);

  /// Asks for confirmation, resigns and credits any refund. An unknown game succeeds at once.
  void ResignOrDeclineGame(qint64 gameId, Action onSuccess);
  void ResignOrDeclineGame(const Game& game, Action onSuccess);
  void ResignOrDecline(qint64 gameId, int coinsBack, const QString& text, Action onSuccess);
  /// Resigns without asking. An error is not shown. Either callback may be empty.
  void ResignGame(qint64 gameId, Action onSuccess, bool withSpinner, Action onProcessFinished = {});

  /// The coins that resigning gives back, and the text that asks for confirmation.
  int GetResignCoinsBackValue(const Game& game) const;
  QString GetResignPopupTest(const Game& game) const;

 private:
  RequestPtr CreateRequest() override;
  double ExpirationTime() const override;
  bool IsWordedByServer() const override { return true; }
  void OnDataUpdated() override;
  void ClearData() override;

  void UpdateFromState(const dto::Ref<dto::GameInfo>& info,
                       const dto::Ref<dto::NewGameState>& state);
  void EndResignation();

  bool resigning_ = false;
};

}  // namespace tavlin
