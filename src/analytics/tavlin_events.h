#pragma once

#include <QString>

#include <optional>

#include "analytics/tracking_error_code.h"
#include "foundation/model/product_content_type.h"
#include "server_client/operations/reward_ads_category.h"

namespace tavlin {

struct AdBannerInfo;
struct InterstitialInfo;
struct RewardedInfo;

/// What the player does, one call for each tracked action, so that no screen builds an analytics
/// name itself. Main thread only; harmless where analytics are not installed.
class TavlinEvents {
 public:
  // Failures
  static void TrackShopError(TrackingErrorCode errorCode, const std::optional<QString>& data = {});
  static void TrackLeagueError(TrackingErrorCode errorCode,
                               const std::optional<QString>& data = {});

  // Signing in
  static void Registration(const QString& registrationId);
  static void EnterOnLogin();
  static void FacebookLogin(const std::optional<QString>& facebookId);
  static void AppleLogin(const std::optional<QString>& appleUserId);
  static void GoogleLogin(const std::optional<QString>& googleUserId);
  static void SimpleLogin();
  static void AlertGuestPopup(const QString& action);
  static void AlertFacebookPopup(const QString& action);

  // Milestones, for attribution
  static void GameCreated();
  static void GameJoined();
  static void GameFinished();
  static void PlayWord();

  // Any popup
  static void ShowPopup(const QString& popupName);
  static void ClosePopup(const QString& popupName);
  static void ValidPopup(const QString& popupName);
  static void SharePopup(const QString& popupName);

  // The home screen
  static void GamesPlay();
  static void GamesDelete();
  static void GamesSwipe();
  static void GamesInsist();
  static void GamesRefresh();
  static void GamesSuggestion();
  static void GamesNewSuggestion();
  static void GamesLeagues();
  static void GamesNewGameV2();
  static void MoreDictionary();
  static void MoreSupport();
  static void MoreOpponents();
  static void HomeMenuCurrentGames();
  static void HomeMenuMore();

  // Starting a game
  static void NewGameFriendCode();
  static void NewGameFavoriteOpponents();
  static void NewGameLastOpponents();
  static void NewGameFavoritesOpponentsSelect();
  static void NewGameLastOpponentsSelect();
  static void Bet(int value);

  // The game board
  static void ShowGameBoard();
  static void GameBoardGoBack();
  static void GameBoardShowMyProfile();
  static void GameBoardShowOpponentProfile();
  static void GameBoardShowChat();
  static void GameboardPlay();
  static void GameboardSkip();
  static void GameboardShuffle();
  static void GameboardOnNewGame();
  static void GameboardOnNextGame();
  static void ChatSendMessage();
  static void TutorialStep(int tutorialStep);
  static void WrongWordUseJoker();
  static void WrongWordPass();

  // The end of a game
  static void EndOfGame();
  static void EndOfGameClose();
  static void EndOfGameAddFavorite(bool toggleValue);
  static void EndOfGamePlayAgain();

  // The shop and gifts
  static void ShopFromInventory(ProductContentType type);
  static void Shop(const QString& originScreen);
  static void GiftsShow(const QString& currentPanel);
  static void GiftsAskDailyBonus();
  static void GiftsSuccessDailyBonus();
  static void GiftsAskVideo(RewardAdsCategory category);

  // Opponents
  static void OpponentsFavorite();
  static void OpponentsLast();
  static void OpponentsProfile();
  static void OpponentsAddFavorite();
  static void OpponentsRemoveFavorite();
  static void OpponentProfile();
  static void OpponentProfilePlay();
  static void OpponentProfileZoom();
  static void OpponentProfileFavorite(bool toggleValue);
  static void OpponentProfileProblem();
  static void OpponentProfileReport();
  static void OpponentProfileBlock();

  // The player's profile and options
  static void OptionDisconnect();
  static void OptionDeleteAccount();
  static void OptionAppleAssociate();
  static void OptionGoogleAssociate();
  static void OptionChangeLanguage(const QString& language);
  static void OptionSounds(bool toggleValue);
  static void OptionSuggestions(bool toggleValue);
  static void MyProfile();
  static void MyProfileLevelHint();
  static void MyProfileShare();
  static void MyProfileChangeInfos();
  static void MyProfileUpdatedPicture();
  static void MyProfileUpdatedName();
  static void PopUpChangeName();

  // Ads. Defined beside their records, in ads/ad_analytics.cpp.
  static void AdvertisingBanner(const AdBannerInfo& info);
  static void AdvertisingInterstitial(const InterstitialInfo& info);
  static void AdvertisingRewarded(const RewardedInfo& info);

  // Reported by the game, but wanted by no collector.
  static void JokerUsed() {}
  static void VirtualProductBought(const auto& /*product*/) {}

  /// The action's name followed by "ON" or "OFF".
  static QString AddToggleValue(const QString& actionName, bool toggleValue);
};

}  // namespace tavlin
