/*
 * Gives callers compile-time constants to use in place of retyped texts, with no logic of its own.
 * Renaming a constant leaves the events as they are, while editing its text changes what is
 * reported. Some names differ from their texts and some texts occur twice, so check the value and
 * not just the name.
 */
#pragma once

/// The screens and actions of navigation events. The collector's reports are built on these texts,
/// spellings included.
namespace tavlin::EventNames {

inline constexpr char GAME_TYPE_FRIEND_CODE[] = "FriendCode";
// Not the same text as `FAVORITE_OPPONENTS`, which has no "s" after "Favorite"; swapping the two
// would move events to another name.
inline constexpr char GAME_TYPE_FAV_OPPONENTS[] = "FavoritesOpponents";
// Equal to the text of `LAST_OPPONENTS`, so the text alone does not tell which of the two
// constants was used.
inline constexpr char GAME_TYPE_LAST_OPPONENTS[] = "LastOpponents";
inline constexpr char BET[] = "Bet";
inline constexpr char NEW_GAME[] = "NewGame";
// A text of its own, so its events stay apart from those of `NEW_GAME`.
inline constexpr char NEW_GAME_V2[] = "NewGameV2";
inline constexpr char GAMES[] = "Games";
inline constexpr char GAME_BOARD[] = "Gameboard";
inline constexpr char MY_PROFILE[] = "MyProfile";
inline constexpr char OPPONENT_PROFILE[] = "OpponentProfile";
inline constexpr char OPTIONS[] = "Options";
inline constexpr char MORE[] = "More";
inline constexpr char OPPONENTS[] = "Opponents";
inline constexpr char SHOP[] = "Shop";
inline constexpr char INVENTORY[] = "Inventory";
inline constexpr char GIFTS[] = "Gifts";
inline constexpr char SHUFFLE[] = "Shuffle";
inline constexpr char SKIP_TURN[] = "SkipTurn";
inline constexpr char END_OF_GAME[] = "EndOfGame";
// Shortened and with an underscore, unlike its neighbours, so it cannot be derived from the
// constant's name.
inline constexpr char TUTORIAL_STEP[] = "Tuto_Step";
// Differs from `SUGGESTIONS` by one letter only, and both are in use as separate texts here.
inline constexpr char SUGGESTION[] = "Suggestion";
inline constexpr char NEW_SUGGESTION[] = "NewSuggestion";
inline constexpr char LEAGUES[] = "Leagues";
inline constexpr char REFRESH[] = "Refresh";
inline constexpr char DELETE_GAME[] = "DeleteGame";
inline constexpr char ZOOM[] = "Zoom";
inline constexpr char FAVORITE[] = "Favorite";
inline constexpr char PROBLEM[] = "Problem";
inline constexpr char REPORT[] = "Report";
inline constexpr char BLOCK[] = "Block";
inline constexpr char CHAT[] = "Chat";
inline constexpr char PLAY[] = "Play";
inline constexpr char SHARE[] = "Share";
inline constexpr char SWIPE[] = "Swipe";
inline constexpr char INSIST[] = "Insist";
inline constexpr char DICTIONARY_RULES[] = "DictionaryRules";
inline constexpr char LEVEL_HINT[] = "LevelHint";
inline constexpr char CHANGE_INFOS[] = "ChangeInfos";
inline constexpr char UPDATED_PICTURE[] = "UpdatedPicture";
inline constexpr char UPDTED_NAME[] = "UpdatedName";
inline constexpr char NEXT_GAME[] = "NextGame";
inline constexpr char DISCONNECT[] = "Disconnect";
inline constexpr char DELETE_ACCOUNT[] = "DeleteAccount";
inline constexpr char APPLE_ASSOCIATION[] = "AppleAssociation";
inline constexpr char GOOGLE_ASSOCIATION[] = "GoogleAssociation";
inline constexpr char CHANGE_LANGUAGE[] = "ChangeLanguage";
inline constexpr char SOUNDS[] = "Sounds";
inline constexpr char SUGGESTIONS[] = "Suggestions";
inline constexpr char SUPPORT[] = "Support";
inline constexpr char FAVORITE_OPPONENTS[] = "FavoriteOpponents";
inline constexpr char LAST_OPPONENTS[] = "LastOpponents";
// The text puts the state last, in capitals, as in `TOGGLE_OFF`; `ADD_FAVORITE` is its counterpart
// with "ON".
inline constexpr char REMOVE_FAVORITE[] = "FavoriteOFF";
inline constexpr char ADD_FAVORITE[] = "FavoriteON";
inline constexpr char PLAY_AGAIN[] = "PlayAgain";
inline constexpr char CLOSE[] = "Close";
inline constexpr char VALID[] = "Valid";
inline constexpr char SELECT[] = "Select";
inline constexpr char ASK_DAILY_BONUS[] = "AskDailyBonus";
inline constexpr char SUCCESS_DAILY_BONUS[] = "SuccessDailyBonus";
inline constexpr char ASK_VIDEO_COINS[] = "AskVideoCoins";
inline constexpr char ASK_VIDEO_JOKERS[] = "AskVideoJokers";
inline constexpr char TOGGLE_ON[] = "ON";
inline constexpr char TOGGLE_OFF[] = "OFF";
inline constexpr char USE_JOKER[] = "UseJoker";
inline constexpr char PASS[] = "Pass";
inline constexpr char POPUP_CHANGE_NAME[] = "PopUpChangeName";
// The digits are part of a fixed text and do not follow the application's version.
inline constexpr char TUTORIAL[] = "Tutorial_v5_4_35";

}  // namespace tavlin::EventNames
