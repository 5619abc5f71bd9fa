#pragma once

#include "foundation/model/game_type.h"
#include "protocol/dto/game_configs.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The games and bets that the server offers, and the special bet of the moment with its
/// countdown. It only describes the offer: the game launcher charges the stake. Without data every
/// look-up answers null or false.
class SvcGameBet : public SvcPlayerDataDtoBase<SvcGameBet, dto::GameConfigsDto> {
 public:
  using BetConf = dto::Ref<dto::BetConfDto>;
  using GameConf = dto::Ref<dto::GameConfDto>;

  static constexpr auto LastBetConfShownKey = "lastBetConfShown";
  static constexpr int MinimumBetDurationToShowPopupInSeconds = 600;

  static bool IsSpecialBet(dto::BetTypeDto type);

  GameConf GetGameConfForType(GameType type) const;
  GameConf GetWithFriendGameConf() const { return GetGameConfForType(GameType::FRIEND_CODE); }
  BetConf GetBetConfForId(const QString& id) const;
  /// In the order of the offer, without the ids that name no bet.
  std::vector<BetConf> GetBetConfs(const GameConf& gameConf) const;
  /// Of equal stakes, the one that is offered first.
  BetConf GetLowestBetConfForGameConf(const GameConf& gameConf) const;
  BetConf GetWithFriendBetConf() const;

  /// Seconds, or -1 without a special bet. The call that finds 0 ends the bet; so may every
  /// operation below.
  double GetSpecialBetConfRemainingTime();
  /// The same in words, such as "1h 59m".
  QString GetSpecialBetTimerReadable();

  BetConf GetSpecialBetConf();
  BetConf GetProBetConf() { return GetSpecialBetConf(dto::BetTypeDto::PRO_BET); }
  BetConf GetFlashBetConf() { return GetSpecialBetConf(dto::BetTypeDto::FLASH_BET); }
  bool HasSpecialBetConf() { return GetSpecialBetConf() != nullptr; }
  bool HasProBetConf() { return GetProBetConf() != nullptr; }
  bool HasFlashBetConf() { return GetFlashBetConf() != nullptr; }
  bool IsCurrentSpecialBet(const QString& betId);
  /// These two compare what the bet is, so that a record kept from an older reply still counts.
  bool IsCurrentProBet(const BetConf& betConf) { return IsSameBet(betConf, GetProBetConf()); }
  bool IsCurrentFlashBet(const BetConf& betConf) { return IsSameBet(betConf, GetFlashBetConf()); }

  /// Each special bet is announced once, unless it is too short to be worth it.
  bool ShouldShowSpecialBetPopup();
  void ShowSpecialBetPopup();
  void SetSpecialBetPopupShown();

 private:
  RequestPtr CreateRequest() override;
  bool SpinsWhileAwaited() const override { return true; }
  bool IsWordedByServer() const override { return true; }
  double ExpirationTime() const override;
  void OnDataUpdated() override;

  static bool IsSameBet(const BetConf& bet, const BetConf& current);
  BetConf FindSpecialBet() const;
  BetConf GetSpecialBetConf(dto::BetTypeDto type);

  /// In seconds since the app started: when the last request left, and the one that named the
  /// special bet.
  float specialBetSentTime_ = 0;
  float specialBetReceivedTime_ = 0;
  BetConf specialBet_;
  QString lastSpecialBetShown_;
};

}  // namespace tavlin
