#pragma once

#include <QStringList>

/// The fixed vocabulary that many screens share: languages, the names of the screens and the like.
namespace tavlin::AppGlobals {

inline constexpr auto LOCALES_DIR = "locale";
inline constexpr auto LOCALE_EN_US = "en_US";
inline constexpr auto LOCALE_EN_UK = "en_UK";
inline constexpr auto LOCALE_FR_FR = "fr_FR";
inline constexpr auto LOCALE_IT_IT = "it_IT";
inline constexpr auto LOCALE_ES_ES = "es_ES";
inline constexpr auto LOCALE_DE_DE = "de_DE";
inline constexpr auto LOCALE_PT_BR = "pt_BR";

inline const QStringList SUPPORTED_LOCALES{LOCALE_EN_US, LOCALE_EN_UK, LOCALE_FR_FR, LOCALE_IT_IT,
                                           LOCALE_ES_ES, LOCALE_DE_DE, LOCALE_PT_BR};
/// Dictionary languages only, never those of the interface.
inline const QStringList SPECIAL_DEBUG_LOCALES{"yy", "zz"};

inline constexpr auto LEVEL_IN_GAME = "Gameboard";
inline constexpr auto LEVEL_END_GAME = "EndOfGame";
inline constexpr auto LEVEL_MENU = "Home";
inline constexpr auto LEVEL_LOGIN = "Login";
inline constexpr auto LEVEL_PRE_BET_CHOICE = "PreBetChoice";
inline constexpr auto LEVEL_NEW_GAME_V2 = "BetChoiceV2";
inline constexpr auto LEVEL_FAVORITE_OPPONENTS = "PartyWithFavoriteOpponents";
inline constexpr auto LEVEL_LAST_OPPONENTS = "PartyWithLastOpponents";
inline constexpr auto LEVEL_SHOP = "Shop";
inline constexpr auto LEVEL_ADD_TAVLIN_FRIEND = "AddTavlinFriend";
inline constexpr auto LEVEL_OPPONENTS = "Opponents";
inline constexpr auto LEVEL_LEAGUES_MAIN = "Leagues_Main";

inline constexpr auto ANDROID_MARKET_FREE_URL = "market://details?id=com.kestraworks.tavlinfree";

/// The preference keys under which a guest's picture address and name are remembered.
inline constexpr auto PLAYER_PHOTO = "PlayerPhotosGuest";
inline constexpr auto PLAYER_NAME = "PlayerNameGuest";

inline QString MarketUrl() { return ANDROID_MARKET_FREE_URL; }

}  // namespace tavlin::AppGlobals
