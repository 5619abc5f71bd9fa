/*
 * Translates each player action into calls on one or both of two services: navigation, login and
 * error reports go to SvcFirebaseAnalytics, milestones to SvcAdjust. Most methods are a single
 * Navigate call, where the number of texts picks the TrackNavigation overload. Track and TrackOnce
 * take the name of a setting, not a token, and look the token up at each call. The only state kept
 * here is the count of finished games in the key-value store, which decides the game milestones.
 */
#include "analytics/tavlin_events.h"

#include "analytics/event_names.h"
#include "analytics/svc_adjust.h"
#include "analytics/svc_firebase_analytics.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {
namespace {

using namespace EventNames;

/// The number of games finished on this installation.
constexpr char ADJUST_GAME_EVENT_KEY[] = "AdjGameEvt";

SvcFirebaseAnalytics& Analytics() { return SvcFirebaseAnalytics::Instance(); }

/// Takes the screen, then the action and the origin if there are any.
void Navigate(const auto&... texts) { Analytics().TrackNavigation(QString(texts)...); }

// These two send the attribution event whose token is the value of a deployment setting.

void Track(const QString& setting) {
  SvcAdjust::Instance().trackEvent({}, ConfigManager::Config().GetString(setting));
}

void TrackOnce(const QString& setting) {
  SvcAdjust::Instance().trackOneTimeEvent({}, ConfigManager::Config().GetString(setting));
}

}  // namespace

// Adds no separator, and makes switching on and switching off two distinct actions of one screen.
QString TavlinEvents::AddToggleValue(const QString& actionName, bool toggleValue) {
  return actionName + (toggleValue ? TOGGLE_ON : TOGGLE_OFF);
}

// The screen's name serves as the error's context; without data the report simply lacks that
// parameter.
void TavlinEvents::TrackShopError(TrackingErrorCode errorCode, const std::optional<QString>& data) {
  Analytics().TrackError(SHOP, errorCode, data);
}
void TavlinEvents::TrackLeagueError(TrackingErrorCode errorCode,
                                    const std::optional<QString>& data) {
  Analytics().TrackError(LEAGUES, errorCode, data);
}

void TavlinEvents::Registration(const QString& registrationId) {
  Analytics().TrackRegistration(registrationId);
}
// The milestone goes out once per installation, the navigation event on every call.
void TavlinEvents::EnterOnLogin() {
  TrackOnce("ADJUST_EVENT_LOGIN_SCREEN_REACHED");
  Navigate("Login");
}

// The first login on an installation sends both attribution events, later ones only the second. It
// is the first on this installation that counts, whichever account is used. The id is passed on,
// but TrackLogin ignores it.
void TavlinEvents::FacebookLogin(const std::optional<QString>& facebookId) {
  TrackOnce("ADJUST_EVENT_FIRST_FACEBOOK_LOGIN");
  Track("ADJUST_EVENT_EACH_FACEBOOK_LOGIN");
  Analytics().TrackLogin("facebook", facebookId);
}

void TavlinEvents::AppleLogin(const std::optional<QString>& appleUserId) {
  Analytics().TrackLogin("apple", appleUserId);
}
void TavlinEvents::GoogleLogin(const std::optional<QString>& googleUserId) {
  Analytics().TrackLogin("google", googleUserId);
}
void TavlinEvents::SimpleLogin() {
  Track("ADJUST_EVENT_EACH_GUEST_LOGIN");
  Analytics().TrackGuestLogin();
}

void TavlinEvents::AlertGuestPopup(const QString& action) { Navigate("AlertGuestPopup", action); }
void TavlinEvents::AlertFacebookPopup(const QString& action) {
  Navigate("AlertFacebookPopup", action);
}

// Creating and joining share one milestone: whichever comes first sends it, and the other then
// sends nothing.
void TavlinEvents::GameCreated() { TrackOnce("ADJUST_EVENT_FIRST_GAME"); }
void TavlinEvents::GameJoined() { GameCreated(); }
// With 4 stored, this call computes 5, saves it and sends the fifth-game event; the next one saves
// 6 and sends nothing. The count belongs to the installation, so games of different accounts add
// up.
void TavlinEvents::GameFinished() {
  // Without a store there is no count, so no milestone is sent either.
  auto* preferences = Wiring::Find<IKeyValueStore>();
  if (!preferences) return;
  // The first game is recognised only if the store gives 0 for a key that was never written.
  const int finished = preferences->GetInt(ADJUST_GAME_EVENT_KEY) + 1;
  preferences->SetInt(ADJUST_GAME_EVENT_KEY, finished);
  // The tests are for equality, so a milestone goes out only at the very game that reaches it; the
  // count must therefore rise by one per game.
  if (finished == 1) TrackOnce("ADJUST_EVENT_FIRST_GAME_FINISHED");
  if (finished == 5) TrackOnce("ADJUST_EVENT_FIFTH_GAME_FINISHED");
  if (finished == 25) TrackOnce("ADJUST_EVENT_TWENTY_FIFTH_GAME_FINISHED");
}

// Sent for every word, with no navigation event beside it.
void TavlinEvents::PlayWord() { Track("ADJUST_EVENT_WORD_PLAYED"); }

void TavlinEvents::ShowPopup(const QString& popupName) { Navigate(popupName); }
void TavlinEvents::ClosePopup(const QString& popupName) { Navigate(popupName, CLOSE); }
void TavlinEvents::ValidPopup(const QString& popupName) { Navigate(popupName, VALID); }
void TavlinEvents::SharePopup(const QString& popupName) { Navigate(popupName, SHARE); }

void TavlinEvents::GamesPlay() { Navigate(GAMES, PLAY); }
void TavlinEvents::GamesDelete() { Navigate(GAMES, DELETE_GAME); }
void TavlinEvents::GamesSwipe() { Navigate(GAMES, SWIPE); }
void TavlinEvents::GamesInsist() { Navigate(GAMES, INSIST); }
void TavlinEvents::GamesRefresh() { Navigate(GAMES, REFRESH); }
void TavlinEvents::GamesSuggestion() { Navigate(GAMES, SUGGESTION); }
void TavlinEvents::GamesNewSuggestion() { Navigate(GAMES, NEW_SUGGESTION); }
void TavlinEvents::GamesLeagues() { Navigate(GAMES, LEAGUES); }
void TavlinEvents::GamesNewGameV2() { Navigate(GAMES, NEW_GAME_V2); }
void TavlinEvents::MoreDictionary() { Navigate(MORE, DICTIONARY_RULES); }
void TavlinEvents::MoreSupport() { Navigate(MORE, SUPPORT); }
void TavlinEvents::MoreOpponents() { Navigate(MORE, OPPONENTS); }
void TavlinEvents::HomeMenuCurrentGames() { Navigate(GAMES); }
void TavlinEvents::HomeMenuMore() { Navigate(MORE); }

void TavlinEvents::NewGameFriendCode() { Navigate(NEW_GAME, GAME_TYPE_FRIEND_CODE); }
void TavlinEvents::NewGameFavoriteOpponents() { Navigate(NEW_GAME, GAME_TYPE_FAV_OPPONENTS); }
void TavlinEvents::NewGameLastOpponents() { Navigate(NEW_GAME, GAME_TYPE_LAST_OPPONENTS); }
// What was the action when the list was opened is the screen when an opponent is picked from it.
void TavlinEvents::NewGameFavoritesOpponentsSelect() { Navigate(GAME_TYPE_FAV_OPPONENTS, SELECT); }
void TavlinEvents::NewGameLastOpponentsSelect() { Navigate(GAME_TYPE_LAST_OPPONENTS, SELECT); }
// The amount is part of the action: a bet of 50 gives BET followed by 50, so every amount is
// reported as an action of its own.
void TavlinEvents::Bet(int value) { Navigate(BET, BET + ToText(value)); }

void TavlinEvents::ShowGameBoard() { Navigate(GAME_BOARD); }
void TavlinEvents::GameBoardGoBack() { Navigate(GAME_BOARD, "Back"); }
void TavlinEvents::GameBoardShowMyProfile() { Navigate(GAME_BOARD, MY_PROFILE); }
void TavlinEvents::GameBoardShowOpponentProfile() { Navigate(GAME_BOARD, OPPONENT_PROFILE); }
void TavlinEvents::GameBoardShowChat() { Navigate(GAME_BOARD, CHAT); }
void TavlinEvents::GameboardPlay() { Navigate(GAME_BOARD, PLAY); }
void TavlinEvents::GameboardSkip() { Navigate(GAME_BOARD, SKIP_TURN); }
void TavlinEvents::GameboardShuffle() { Navigate(GAME_BOARD, SHUFFLE); }
void TavlinEvents::GameboardOnNewGame() { Navigate(GAME_BOARD, NEW_GAME); }
void TavlinEvents::GameboardOnNextGame() { Navigate(GAME_BOARD, NEXT_GAME); }
void TavlinEvents::ChatSendMessage() { Navigate(CHAT, "Send"); }
// Step 3 gives the action TUTORIAL_STEP followed by 3, so each step is reported separately.
void TavlinEvents::TutorialStep(int tutorialStep) {
  Navigate(TUTORIAL, TUTORIAL_STEP + ToText(tutorialStep));
}
void TavlinEvents::WrongWordUseJoker() { Navigate("PopupWrongWordUseJokersController", USE_JOKER); }
void TavlinEvents::WrongWordPass() { Navigate("PopupWrongWordUseJokersController", PASS); }

void TavlinEvents::EndOfGame() { Navigate(END_OF_GAME); }
void TavlinEvents::EndOfGameClose() { Navigate(END_OF_GAME, CLOSE); }
void TavlinEvents::EndOfGameAddFavorite(bool toggleValue) {
  Navigate(END_OF_GAME, AddToggleValue(FAVORITE, toggleValue));
}
void TavlinEvents::EndOfGamePlayAgain() { Navigate(END_OF_GAME, PLAY_AGAIN); }

void TavlinEvents::ShopFromInventory(ProductContentType type) { Navigate(INVENTORY, ToText(type)); }
// Navigate would take the second text for an action, so the origin goes through the method that
// names it.
void TavlinEvents::Shop(const QString& originScreen) {
  Analytics().TrackNavigationWithOrigin(SHOP, originScreen);
}
// Keeps what stands before the first "(Clone)": "HomePanel(Clone)" becomes "HomePanel", and a name
// without the mark stays whole. The panel is the screen here and GIFTS the action.
void TavlinEvents::GiftsShow(const QString& currentPanel) {
  Navigate(currentPanel.section("(Clone)", 0, 0), GIFTS);
}
void TavlinEvents::GiftsAskDailyBonus() { Navigate(GIFTS, ASK_DAILY_BONUS); }
void TavlinEvents::GiftsSuccessDailyBonus() { Navigate(GIFTS, SUCCESS_DAILY_BONUS); }
// Every category but GIFT_COINS is reported as a request for jokers, and so would be a category
// added later.
void TavlinEvents::GiftsAskVideo(RewardAdsCategory category) {
  Navigate(GIFTS,
           QString(category == RewardAdsCategory::GIFT_COINS ? ASK_VIDEO_COINS : ASK_VIDEO_JOKERS));
}

void TavlinEvents::OpponentsFavorite() { Navigate(OPPONENTS, FAVORITE_OPPONENTS); }
void TavlinEvents::OpponentsLast() { Navigate(OPPONENTS, LAST_OPPONENTS); }
void TavlinEvents::OpponentsProfile() { Navigate(OPPONENTS, OPPONENT_PROFILE); }
void TavlinEvents::OpponentsAddFavorite() { Navigate(OPPONENTS, ADD_FAVORITE); }
void TavlinEvents::OpponentsRemoveFavorite() { Navigate(OPPONENTS, REMOVE_FAVORITE); }
// Here OPPONENT_PROFILE is the screen; when the profile is opened from the board or the opponents
// list, the same text is also sent as the action.
void TavlinEvents::OpponentProfile() { Navigate(OPPONENT_PROFILE); }
void TavlinEvents::OpponentProfilePlay() { Navigate(OPPONENT_PROFILE, PLAY); }
void TavlinEvents::OpponentProfileZoom() { Navigate(OPPONENT_PROFILE, ZOOM); }
void TavlinEvents::OpponentProfileFavorite(bool toggleValue) {
  Navigate(OPPONENT_PROFILE, AddToggleValue(FAVORITE, toggleValue));
}
void TavlinEvents::OpponentProfileProblem() { Navigate(OPPONENT_PROFILE, PROBLEM); }
void TavlinEvents::OpponentProfileReport() { Navigate(OPPONENT_PROFILE, REPORT); }
void TavlinEvents::OpponentProfileBlock() { Navigate(OPPONENT_PROFILE, BLOCK); }

void TavlinEvents::OptionDisconnect() { Navigate(OPTIONS, DISCONNECT); }
void TavlinEvents::OptionDeleteAccount() { Navigate(OPTIONS, DELETE_ACCOUNT); }
void TavlinEvents::OptionAppleAssociate() { Navigate(OPTIONS, APPLE_ASSOCIATION); }
void TavlinEvents::OptionGoogleAssociate() { Navigate(OPTIONS, GOOGLE_ASSOCIATION); }
// The one call with three texts: the language fills the third place, so it is sent as the
// origin_screen parameter.
void TavlinEvents::OptionChangeLanguage(const QString& language) {
  Navigate(OPTIONS, CHANGE_LANGUAGE, language);
}
void TavlinEvents::OptionSounds(bool toggleValue) {
  Navigate(OPTIONS, AddToggleValue(SOUNDS, toggleValue));
}
void TavlinEvents::OptionSuggestions(bool toggleValue) {
  Navigate(OPTIONS, AddToggleValue(SUGGESTIONS, toggleValue));
}
void TavlinEvents::MyProfile() { Navigate(MY_PROFILE); }
void TavlinEvents::MyProfileLevelHint() { Navigate(MY_PROFILE, LEVEL_HINT); }
void TavlinEvents::MyProfileShare() { Navigate(MY_PROFILE, SHARE); }
void TavlinEvents::MyProfileChangeInfos() { Navigate(MY_PROFILE, CHANGE_INFOS); }
void TavlinEvents::MyProfileUpdatedPicture() { Navigate(MY_PROFILE, UPDATED_PICTURE); }
void TavlinEvents::MyProfileUpdatedName() { Navigate(MY_PROFILE, UPDTED_NAME); }
void TavlinEvents::PopUpChangeName() { Navigate(POPUP_CHANGE_NAME); }

}  // namespace tavlin
