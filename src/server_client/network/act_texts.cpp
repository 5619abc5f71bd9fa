/*
 * Finds the kind of an act by comparing its whole path with two lists: acts with a kind of their
 * own, then acts that stay silent. A path in neither list is told as "Act", so a new silent act
 * has to be added to the second list.
 */
#include "server_client/network/act_texts.h"

#include <array>
#include <utility>

#include "server_client/network/cc.h"

namespace tavlin {

ActTexts ActTexts::Of(const QString& service) {
  // The size has to match the rows: a larger one would leave null pointers at the end for the loop
  // to compare with.
  static const std::array<std::pair<const char*, const char*>, 12> kKinds{{
      {CC::FRIEND_ADD, "Favourite"},
      {CC::FRIEND_DELETE, "Favourite"},
      {CC::FRIEND_BLACKLIST, "Block"},
      {CC::RESIGN_GAME_PATH, "Resign"},
      {CC::CHAT_LOCK, "Chat"},
      {CC::CHAT_TRASH_HISTORIC, "Chat"},
      {CC::UPDATE_PLAYER_PRIVATE_ACCOUNT_PATH, "Settings"},
      {CC::UPDATE_PLAYER_PICTURE_PATH, "Settings"},
      {CC::REMOVE_PLAYER_PICTURE_PATH, "Settings"},
      {CC::PLAYER_RECOVERY_PATH, "Recovery"},
      {CC::PLAYER_DELETE_PATH, "Deletion"},
      {CC::DISCONNECT_PLAYER_PATH, "Logout"},
  }};
  for (const auto& [path, kind] : kKinds) {
    if (service == path) return {kind};
  }
  // Acts made for the player without a tap of theirs, and the sign-in, which tells its own outcome.
  for (const char* path :
       {CC::CHAT_MARK, CC::PLAYER_START_PATH, CC::DATA_UPDATE_PATH, CC::UPDATE_PLAYER_DATA_PATH,
        CC::UPDATE_ANDROID_PUSH_SETTINGS_PATH, CC::CONNECT_PLAYER_PATH,
        CC::APPLE_QUICK_CONNECT_PLAYER_PATH, CC::APPLE_CONNECT_PLAYER_PATH,
        CC::GOOGLE_CONNECT_PLAYER_PATH, CC::ACCEPT_REWARD}) {
    if (service == path) return {};
  }
  // For example, "/play/word2" ends here, and its Awaited() is "Txt.Popup.Message.Awaited.Act".
  return {"Act"};
}

}  // namespace tavlin
