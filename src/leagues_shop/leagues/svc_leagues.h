#pragma once

#include <QDateTime>
#include <QSet>

#include "leagues_shop/leagues/league_preferences.h"
#include "protocol/dto/leagues.h"
#include "server_client/player_data/additional_dto_with_key.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

class QQuickItem;

namespace tavlin {

/// The player's standing in the running tournament, which is a league or a cup, and the results
/// that are still to be shown.
class SvcLeagues : public SvcPlayerDataDtoBase<SvcLeagues, dto::LeagueClientPlayerStatusDto>,
                   public LeaguePreferences {
 public:
  using TournamentType = tavlin::TournamentType;
  static constexpr int TopScoresRankingSize = 10;

  /// -1 when unknown. The old level is that of the tournament that finished last.
  int Level() const { return Data() ? Data()->level : -1; }
  int OldLevel() const { return Finished() ? Finished()->level : -1; }
  QString LevelLabelKey() const;
  QString OldLevelLabelKey() const;
  /// Null without a status.
  QString LevelShortLabelKey() const;

  bool HasCurrentTournament() const { return hasCurrentTournament_ && IsAvailable(); }
  bool HasCurrentCupTournament() const;
  /// Invalid once the tournament is over; the first call that finds it so reloads the status.
  QDateTime EndDateTournament();
  QString EndDateTournamentStr();

  bool IsTournamentFinishedAndWaitingForFinalResult() const;
  bool WaitRewards() const { return waitRewards_; }
  QString WaitRewardTimeStr() const;
  void ResetWaitRewards();

  void GetLeagueRewardsNowOrLater(qint64 leagueId, OnSuccess<dto::LeagueClientRewardsDto> onReady,
                                  OnServiceError onFailed = {});

  /// Prompts of the home screen. False when there was nothing to show or settle.
  bool CheckEndOfLeague();
  bool CheckCupStart();

  /// Its button leads on to the leagues screen.
  void ShowLeaguePresentation();
  /// The same presentation, laid over the profile.
  void ShowTuto();
  void HideTuto();

  void OnFixedUpdate() override;

 private:
  class Rewards final : public AdditionalDtoWithKey<qint64, dto::LeagueClientRewardsDto> {
    RequestPtr CreateRequest(const qint64& leagueId, OnSuccess<dto::LeagueClientRewardsDto> onReady,
                             OnServiceError onFailed) override;
  };

  RequestPtr CreateRequest() override;
  double ExpirationTime() const override;
  bool IsWordedByServer() const override { return true; }
  void OnLoggedIn(const Player& player) override;
  void OnLoggedOut() override;
  void ClearData() override;

  const dto::Ref<dto::LeagueClientFinishedDto>& Finished() const {
    return Data().OrEmpty().finishedDto;
  }
  void StatusResponseSuccess(const std::shared_ptr<dto::LeagueClientPlayerStatusDto>& status);
  void NoteFinished(const dto::LeagueClientFinishedDto& finished);
  void NoteRunning(const dto::LeagueClientPlayerStatusDto& status);
  void FollowFinishedGames();
  void LeagueRankingLoaded(const dto::LeagueClientRankingDto& ranking);
  void ShowCupEnd();

  /// Kept until an answer comes, since asking settles a finished tournament whose result only
  /// that answer brings.
  QString statusKey_;
  QDateTime tournamentEndDate_;
  QDateTime waitRewardsTime_;
  bool hasCurrentTournament_ = false;
  bool waitRewards_ = false;
  /// As the player's record and the games list last told them; unknown until each first comes.
  std::optional<int> finishedGames_;
  std::optional<QSet<qint64>> finishedInList_;
  WeakRef<QQuickItem> tutoView_;
  Rewards leaguesRewards_;
};

}  // namespace tavlin
