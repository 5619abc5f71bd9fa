/*
 * Gives each path and parameter key of the server one spelling for the whole client. A path also
 * identifies an act: ActTexts::Of compares it with these constants to choose what the player
 * reads, so a new path for an act may need a row there. The constants are plain character
 * pointers, so comparing two of them compares addresses; make one a QString to compare the texts.
 */
#pragma once

/// The paths and parameter keys of the game server's interface.
namespace tavlin::CC {

// It has no slash at its end and the paths below start with one, so the two join as they are:
// "/rest" and "/time/sync" make "/rest/time/sync".
inline constexpr auto BASE_PATH = "/rest";
inline constexpr auto TIME_SYNC_PATH = "/time/sync";

// Accounts and sign-in.
inline constexpr auto CONNECT_PLAYER_PATH = "/facebook/connect/fbid";
// It begins with the whole of APPLE_CONNECT_PLAYER_PATH, so a test by prefix would take this path
// for that one. Compare whole paths.
inline constexpr auto APPLE_QUICK_CONNECT_PLAYER_PATH = "/player/auth/apple/quick";
inline constexpr auto APPLE_CONNECT_PLAYER_PATH = "/player/auth/apple";
inline constexpr auto GOOGLE_CONNECT_PLAYER_PATH = "/player/auth/google";
inline constexpr auto APPLE_CHECK_CONNECT_PLAYER_PATH = "/player/account/apple/check";
inline constexpr auto GOOGLE_CHECK_CONNECT_PLAYER_PATH = "/player/account/google/check";
// This path and the next two each have a kind of their own in ActTexts: "Logout", "Recovery" and
// "Deletion".
inline constexpr auto DISCONNECT_PLAYER_PATH = "/player/logout/withinfo";
inline constexpr auto PLAYER_RECOVERY_PATH = "/player/account/recovery";
inline constexpr auto PLAYER_DELETE_PATH = "/player/account/delete";

// Player data and profile.
inline constexpr auto UPDATE_PLAYER_DATA_PATH = "/player/update/data";
// ActTexts tells this act and the two picture acts below as "Settings", while
// UPDATE_PLAYER_DATA_PATH stays silent.
inline constexpr auto UPDATE_PLAYER_PRIVATE_ACCOUNT_PATH = "/player/update/private/account";
inline constexpr auto UPDATE_PLAYER_PICTURE_PATH = "/player/update/picture";
// Unlike its neighbours it does not lie under "/player/update", so a test for that prefix would
// miss it.
inline constexpr auto REMOVE_PLAYER_PICTURE_PATH = "/player/picture/remove";
inline constexpr auto USER_STATS_PLAYER_PATH = "/player/stats/user";
inline constexpr auto PROFILE_PLAYER_PATH = "/player/profile";
inline constexpr auto OPPONENTS_PLAYER_PATH = "/player/opponents";
inline constexpr auto PLAYER_SUGGESTIONS = "/player/suggestions";
// This path and the next two are on the silent list of ActTexts.
inline constexpr auto PLAYER_START_PATH = "/player/start";
inline constexpr auto DATA_UPDATE_PATH = "/data/update";
inline constexpr auto UPDATE_ANDROID_PUSH_SETTINGS_PATH = "/settings/push/android";
inline constexpr auto DAILY_BONUS_PLAYER_PATH = "/player/dailybonus";
// Begins with the whole of DAILY_BONUS_PLAYER_PATH, so only a comparison of whole paths tells them
// apart.
inline constexpr auto DAILY_BONUS_REMAINING_TIME_PLAYER_PATH =
    "/player/dailybonus/remaining_time_ex";

// Friends.
inline constexpr auto FRIENDS_STATS_PLAYER_PATH = "/friend/stats";
// Adding and deleting share the kind "Favourite", so their texts have to fit both.
inline constexpr auto FRIEND_ADD = "/friend/new";
inline constexpr auto FRIEND_DELETE = "/friend/delete";
// Lies outside "/friend" and has its own kind, "Block".
inline constexpr auto FRIEND_BLACKLIST = "/block/player";

// Games.
inline constexpr auto CREATE_LOCAL_GAME_PATH = "/game/new/pass_and_play";
inline constexpr auto CREATE_PLAYER_CODE_GAME_PATH = "/game/new/player_code";
inline constexpr auto CREATE_FRIEND_CODE_GAME_PATH = "/game/new/friend_code";
inline constexpr auto CREATE_GAME_BET_AND_WIN = "/game/new/bet_and_win";
inline constexpr auto CREATE_GAME_REMOTE_AI = "/game/new/remote_ai";
inline constexpr auto CREATE_GAME_TUTORIAL = "/game/new/tutorial";
// The 2 belongs to the server's path, though the constant's name does not show it.
inline constexpr auto LOAD_GAME_PATH = "/game/load2";
inline constexpr auto GAME_LIST_PATH = "/game/list";
// A test for the prefix "/game" would also catch this path; "/game/" would not.
inline constexpr auto LOAD_REPLAY_PATH = "/gamereplay/hof/load";
inline constexpr auto CONFIG_BET_PATH = "/game/conf";

// Moves.
inline constexpr auto PLAY_WORD2_PATH = "/play/word2";
inline constexpr auto SKIP_WORD2_PATH = "/play/skip2";
inline constexpr auto USE_JOKER_PATH = "/play/joker";
inline constexpr auto USE_HINT_PATH = "/play/hint";
inline constexpr auto USE_AUTOPLAY_PATH = "/play/autoplay";
// The one path of this group with its own kind in ActTexts, "Resign"; the other moves are told as
// "Act".
inline constexpr auto RESIGN_GAME_PATH = "/play/resign";
inline constexpr auto ALERT_GAME_PATH = "/play/nudge";

// Chat.
inline constexpr auto CHAT_MESSAGES_UNCRYPTED = "/chat/messages2";
inline constexpr auto CHAT_COUNT = "/chat/count";
inline constexpr auto CHAT_SEND_UNCRYPTED = "/chat/send2";
// Silent in ActTexts, while the lock and the hiding below are both told as "Chat".
inline constexpr auto CHAT_MARK = "/chat/mark";
inline constexpr auto CHAT_LOCK = "/chat/lock";
inline constexpr auto CHAT_TRASH_HISTORIC = "/chat/hide";

// Settings, shop, rewards, news and sharing.
inline constexpr auto SETTINGS_PATH = "/settings/global";
inline constexpr auto CONFIG_OPTIONS = "/settings/config/options";
inline constexpr auto SHOP_PRODUCTS_PATH = "/settings/shop";
inline constexpr auto SHOP_INFO_VERSION_PATH = "/settings/shop/version";
// Named with the shop's constants, but its path lies under "/player".
inline constexpr auto SHOP_INVENTORY_PATH = "/player/inventory";
inline constexpr auto SHOP_VIRTUAL_PURCHASE_PATH = "/shop/virtual/purchase";
inline constexpr auto LIST_REWARD = "/reward/list";
// Silent in ActTexts. REWARDED_ADS_GIVE is not on that list and would be told as "Act".
inline constexpr auto ACCEPT_REWARD = "/reward/accept";
inline constexpr auto REWARDED_ADS_LIST = "/rewardads/list";
inline constexpr auto REWARDED_ADS_GIVE = "/rewardads/give";
inline constexpr auto NEWS_CURRENT_STORY = "/news/current";
inline constexpr auto TWITTER_TEXT_PATH = "/settings/share/twitter";
inline constexpr auto DEEPLINK_TEXT_PATH = "/settings/share/deep_link";

// Parameter keys.
inline constexpr auto PLAYER_ID_PARAMETER_KEY = "playerId";
inline constexpr auto OPPONENT_ID_PARAMETER_KEY = "opponentId";
inline constexpr auto OPPONENT_PUBLIC_ID_PARAMETER_KEY = "opponentPublicId";
inline constexpr auto HOF_ID_PARAMETER_KEY = "hofPlayerPublicId";
// The same text as GAME_ID_PARAMETER_KEY, so one set of parameters cannot hold both as separate
// entries. A change to one does not change the other.
inline constexpr auto HOF_GAME_ID_PARAMETER_KEY = "gameId";
inline constexpr auto GAME_ID_PARAMETER_KEY = "gameId";
inline constexpr auto GAME_VERSION_PARAMETER_KEY = "gameVer";
inline constexpr auto WORD_PARAMETER_KEY = "word";
inline constexpr auto ID_PARAMETER_KEY = "id";
inline constexpr auto NONCE_PARAMETER_KEY = "nonce";
inline constexpr auto ID_TOKEN_PARAMETER_KEY = "idToken";
inline constexpr auto PLAYER_NAME_PARAMETER_KEY = "name";
inline constexpr auto PLAYER_PICTURE_PARAMETER_KEY = "picture";
inline constexpr auto PLAYER_PICTURE_URL_PARAMETER_KEY = "pictureUrl";
inline constexpr auto PLAYER_IS_PRIVATE_ACCOUNT_PARAMETER_KEY = "isPrivateAccount";
inline constexpr auto FAKE_FACEBOOK_PARAMETER_KEY = "mayBeFacebookConnected";
// A parameter key like those around it, though its name lacks the suffix; so are CHAT_DATA_MESSAGE
// and CHAT_DATA_LOCK.
inline constexpr auto FACEBOOK_PLAYER = "isFacebook";
inline constexpr auto LOCALE_PARAMETER_KEY = "locale";
inline constexpr auto BET_ID_PARAMETER_KEY = "betId";
// Four keys carry a version of something and are easily mixed up: "v" here, "version" and
// "shopVersion" below, and "applicationVersion" among the app's keys. The game, device and system
// versions have keys of their own as well.
inline constexpr auto CONFIG_VERSION_PARAMETER_KEY = "v";
inline constexpr auto BUNDLE_VERSION_PARAMETER_KEY = "version";
inline constexpr auto SHOP_VERSION_PARAMETER_KEY = "shopVersion";
inline constexpr auto PRODUCT_ID_PARAMETER_KEY = "productId";
inline constexpr auto PLATFORM_PARAMETER_KEY = "platform";
inline constexpr auto DEVICE_BRAND_PARAMETER_KEY = "deviceBrand";
inline constexpr auto DEVICE_FAMILY_PARAMETER_KEY = "deviceFamily";
inline constexpr auto DEVICE_LAYOUT_PARAMETER_KEY = "deviceLayout";
inline constexpr auto DEVICE_VERSION_PARAMETER_KEY = "deviceVersion";
inline constexpr auto DEVICE_UDID_PARAMETER_KEY = "udid";
inline constexpr auto OS_NAME_PARAMETER_KEY = "osName";
inline constexpr auto OS_VERSION_PARAMETER_KEY = "osVersion";
inline constexpr auto APP_NAME_PARAMETER_KEY = "applicationName";
inline constexpr auto APP_PACKAGE_PARAMETER_KEY = "applicationPackage";
inline constexpr auto APP_VERSION_PARAMETER_KEY = "applicationVersion";
inline constexpr auto LOCALE_COUNTRY_PARAMETER_KEY = "country";
inline constexpr auto LOCALE_LANGUAGE_PARAMETER_KEY = "lang";
inline constexpr auto REGISTRATION_ID_PARAMETER_KEY = "registrationId";
inline constexpr auto ANDROID_ACCEPT_PARAMETER_KEY = "accept";
inline constexpr auto CHATROOM_ID_PARAMETER_KEY = "roomId";
inline constexpr auto CHATROOM_LASTMESSAGE_ID_PARAMETER_KEY = "lastMessageId";
inline constexpr auto CHAT_DATA_MESSAGE = "message";
inline constexpr auto CHAT_DATA_LOCK = "lock";
inline constexpr auto REWARD_ID_PARAMETER_KEY = "rewardId";
inline constexpr auto REWARD_CATEGORY_PARAMETER_KEY = "category";
inline constexpr auto LAST_STORY_ID_PARAMETER_KEY = "lastStoryId";
inline constexpr auto REQUEST_KEY_PARAMETER_KEY = "requestKey";

}  // namespace tavlin::CC
