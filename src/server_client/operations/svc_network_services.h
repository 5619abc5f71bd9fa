#pragma once

#include <QStringList>

#include "server_client/network/i_request.h"
#include "server_client/operations/reward_ads_category.h"
#include "server_client/operations/sign_in_data.h"

class QImage;

namespace tavlin {

/// Made once for one act of the player, and sent with each request that carries it out.
QString NewRequestKey();

/// One operation for each endpoint of the game server. Each ends in its success and error callback,
/// of which at most one runs (see `SvcNetwork`); one without a `player_id` acts for the local
/// player.
class SvcNetworkServices {
 public:
  using OnGame = OnSuccess<dto::GameDataWithReplayResponseDto>;

  // Accounts and sign-in.
  /// Signs in a guest; a `player_id` of 0 asks for a new one.
  static RequestPtr ConnectPlayer(qint64 player_id, bool is_fake,
                                  OnSuccess<dto::FacebookConnectResponseDto>, OnServiceError);
  static RequestPtr QuickConnectApplePlayer(qint64 player_id, const AppleSignInData& data,
                                            OnSuccess<dto::AppleQuickAuthenticationResponseDto>,
                                            OnServiceError);
  static RequestPtr ConnectApplePlayer(qint64 player_id, const AppleSignInData& data,
                                       OnSuccess<dto::AuthenticationResponseDto>, OnServiceError);
  static RequestPtr ConnectGooglePlayer(qint64 player_id, const GoogleSignInData& data,
                                        OnSuccess<dto::AuthenticationResponseDto>, OnServiceError);
  static RequestPtr AlreadyAssociateToApple(qint64 player_id, const QString& apple_id,
                                            OnSuccess<dto::AccountCheckResponseDto>,
                                            OnServiceError);
  static RequestPtr AlreadyAssociateToGoogle(qint64 player_id, const QString& google_id,
                                             OnSuccess<dto::AccountCheckResponseDto>,
                                             OnServiceError);
  static void DisconnectPlayer(OnSuccess<dto::LogoutInfoResponseDto>, OnServiceError);
  static void RecoveryPlayer(OnSuccess<dto::RecoveryResponseDto>, OnServiceError);
  static void DeletePlayer(OnSuccess<dto::DefaultResponseDto>, OnServiceError);

  // Player data and profile.
  static void UpdatePlayerData(qint64 player_id, const QString& locale,
                               OnSuccess<dto::DefaultResponseDto>, OnServiceError);
  static void UpdatePlayerName(const QString& new_name, OnSuccess<dto::DefaultResponseDto>,
                               OnServiceError);
  static void UpdatePlayerIsPrivateAccount(bool is_private_account,
                                           OnSuccess<dto::DefaultResponseDto>, OnServiceError);
  static void UpdatePlayerPicture(const QImage& picture, OnSuccess<dto::PlayerPictureDto>,
                                  OnServiceError);
  static void RemovePlayerPicture(OnSuccess<dto::DefaultResponseDto>, OnServiceError);
  /// With a spinner for a load that the player waits on.
  static RequestPtr GetUserStats(bool show_spinner, OnSuccess<dto::UserStatsResponseDto>,
                                 OnServiceError);
  static void GetOpponentStats(const QString& opponent_id, bool show_spinner,
                               OnSuccess<dto::PlayerProfileResponseDto>, OnServiceError);
  static RequestPtr GetOpponents(OnSuccess<dto::OpponentsHistoryResponseDto>, OnServiceError);
  static RequestPtr GetPlayerSuggestions(OnSuccess<dto::PlayerSuggestionsResponseDto>,
                                         OnServiceError);
  static void PlayerStart(OnSuccess<dto::DefaultResponseDto>, OnServiceError);
  /// Reports the application and the device.
  static void UpdateData(OnSuccess<dto::DefaultResponseDto>, OnServiceError);
  static void UpdateAndroidPushSettings(qint64 player_id, const QString& registration_id,
                                        bool accepted, OnSuccess<dto::DefaultResponseDto>,
                                        OnServiceError);
  static RequestPtr GetDailyBonusGained(OnSuccess<dto::DailyBonusResponseDto>, OnServiceError);
  static RequestPtr GetDailyBonusRemainingTime(OnSuccess<dto::DailyBonusRemainingTimeResponseDto>,
                                               OnServiceError);

  // Friends.
  /// With a spinner for a load that the player waits on.
  static RequestPtr GetFriendsUserStats(bool show_spinner,
                                        OnSuccess<dto::FriendsStatsListResponseDto>,
                                        OnServiceError);
  static void NewFriend(const QString& opponent_id, OnSuccess<dto::AddFriendResponseDto>,
                        OnServiceError);
  static void DeleteFriend(const QString& opponent_id, OnSuccess<dto::DeleteFriendResponseDto>,
                           OnServiceError);
  static void BlackListFriend(const QString& opponent_id, OnSuccess<dto::BlockPlayerResponseDto>,
                              OnServiceError);

  // Games. A created game arrives in the form of a loaded one. An empty `bet_id` is no bet.
  static void CreateGameLocal(qint64 player_id, OnGame, OnServiceError);
  static void CreateGamePlayerCode(qint64 player_id, const QString& opponent_public_id,
                                   const QString& bet_id, OnGame, OnServiceError);
  static void CreateGameFriendCode(qint64 player_id, const QString& opponent_public_id,
                                   const QString& bet_id, OnGame, OnServiceError);
  static void CreateGameBetAndWin(qint64 player_id, const QString& bet_id, OnGame, OnServiceError);
  static void CreateGameRemoteAi(qint64 player_id, bool show_spinner, OnGame, OnServiceError);
  static void CreateGameTutorial(qint64 player_id, OnGame, OnServiceError);
  static void LoadGame(qint64 player_id, qint64 game_id, OnGame, OnServiceError);
  /// The same without a spinner, for a screen that asks of its own accord.
  static void LookAtGame(qint64 player_id, qint64 game_id, OnGame, OnServiceError);
  /// The same load, by which the player takes a seat and pays its stake if it is still due: the
  /// server does so once however often it is sent.
  static void EnterGame(qint64 player_id, qint64 game_id, OnGame, OnServiceError);
  static RequestPtr GetGameList(OnSuccess<dto::ListGameResponseDto>, OnServiceError);
  static void LoadReplayGame(qint64 player_id, const QString& replay_friend_code,
                             qint64 replay_to_load, OnSuccess<dto::GameReplayResponseDto>,
                             OnServiceError);
  /// With a spinner for a load that the player waits on.
  static RequestPtr GetConfigBet(bool show_spinner, OnSuccess<dto::GameConfigsDto>, OnServiceError);

  // Moves. `game_version` is that of the state which the client holds.
  static void PlayWord(qint64 game_id, int game_version, const QString& word_data,
                       OnSuccess<dto::PlayWord2ResponseDto>, OnServiceError);
  static void SkipWord(qint64 game_id, int game_version, OnSuccess<dto::PlayWord2ResponseDto>,
                       OnServiceError);
  static void UseJoker(qint64 game_id, int game_version, OnSuccess<dto::DefaultResponseDto>,
                       OnServiceError);
  static void UseHint(qint64 game_id, int game_version, OnSuccess<dto::UseHintResponseDto>,
                      OnServiceError);
  static void UseAutoplay(qint64 game_id, int game_version, OnSuccess<dto::UseAutoPlayResponseDto>,
                          OnServiceError);
  static RequestPtr ResignGame(qint64 game_id, OnSuccess<dto::GameResignResponseDto>,
                               OnServiceError);
  /// Nudges the opponent.
  static void AlertGame(qint64 player_id, qint64 game_id, OnSuccess<dto::NudgeResponseDto>,
                        OnServiceError);

  // Chat.
  static void GetChatMsgListUncrypted(qint64 player_id, const QString& room_id,
                                      qint64 last_message_id,
                                      OnSuccess<dto::ChatMessageListResponseDto>, OnServiceError);
  /// Without rooms it sends nothing and calls neither callback.
  static void GetChatUnreadMsgCount(qint64 player_id, const QStringList& room_ids,
                                    OnSuccess<dto::ChatUnreadMessageCountResponseDto>,
                                    OnServiceError);
  /// `request_key` stays with the message, however often it is sent.
  static void SendChatMsgUncrypted(qint64 player_id, const QString& room_id, const QString& message,
                                   qint64 game_id, const QString& request_key,
                                   OnSuccess<dto::ChatSendMessageResponseDto>, OnServiceError);
  static void SetChatRoomAsRead(qint64 player_id, const QString& room_id, qint64 last_message_id,
                                OnSuccess<dto::ChatMarkAsReadResponseDto>, OnServiceError);
  static void LockChatRoom(qint64 player_id, const QString& room_id, bool must_lock,
                           OnSuccess<dto::ChatLockResponseDto>, OnServiceError);
  static void TrashChatHistoric(qint64 player_id, const QString& room_id,
                                OnSuccess<dto::ChatHideMessageResponseDto>, OnServiceError);

  // Settings, news and sharing.
  static void LoadConfig(qint64 player_id, OnSuccess<dto::PropertiesDto>, OnServiceError);
  static RequestPtr GetConfigOptions(OnSuccess<dto::ConfigOptionsDto>, OnServiceError);
  static RequestPtr GetNewsCurrentStory(qint64 last_story_id, const QString& locale,
                                        OnSuccess<dto::CurrentStoryResponseDto>, OnServiceError);
  static void GetTwitterText(OnSuccess<dto::ShareTwitter>, OnServiceError);
  static void GetDeeplinkText(OnSuccess<dto::DeepLinkResponseDto>, OnServiceError);
  static QString TimeSyncServiceUrl();

  // Shop and rewards.
  /// `version` is that of the cached catalogue, or empty.
  static RequestPtr GetStoreProducts(qint64 player_id, const QString& version,
                                     OnSuccess<dto::StoreProductsResponseDto>, OnServiceError);
  static RequestPtr GetStoreVersion(OnSuccess<dto::StoreVersionResponseDto>, OnServiceError);
  static QString GetStorePlatform() { return "android"; }
  static RequestPtr GetUserInventory(OnSuccess<dto::UserInventoryResponseDto>, OnServiceError);
  static void PurchaseVirtualItem(const QString& product_id,
                                  OnSuccess<dto::UserInventoryResponseDto>, OnServiceError);
  static RequestPtr GetRewardList(OnSuccess<dto::ListRewardDto>, OnServiceError);
  static void GetReward(qint64 reward_id, OnSuccess<dto::AcceptRewardDto>, OnServiceError);
  static RequestPtr GetRewardedAdsList(OnSuccess<dto::ListRewardAdsResponseDto>, OnServiceError);
  static void GetRewardedAdsRewards(RewardAdsCategory category,
                                    OnSuccess<dto::RewardAdsResponseDto>, OnServiceError);
};

}  // namespace tavlin
