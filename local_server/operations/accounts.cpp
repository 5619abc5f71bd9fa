// Signing in and out. A local server cannot ask Google or Apple whether a token is good, so it
// takes the account id on trust, as it does the player id: like that one, it is a credential, which
// the sign-in on the desktop draws at random and keeps where only its user can read it.

#include "protocol/dto/accounts.h"

#include "local_server/games/match.h"
#include "local_server/operations/routes.h"
#include "local_server/scenarios/scenarios.h"
#include "local_server/world/players.h"
#include "protocol/dto/settings.h"

namespace tavlin::server {
namespace {

constexpr int kLongAbsence = 7 * kDay;

/// An outside sign-in service, and where a player's id with it is kept.
struct Provider {
  QString Player::*id;
  Clause by_id;
};

constexpr Provider kGoogle{&Player::google_id, "google_id = ?"};
constexpr Provider kApple{&Player::apple_id, "apple_id = ?"};

std::optional<Player> FindAccount(const Call& call, const Provider& provider) {
  const QString id = call.Text("id");
  Require(!id.isEmpty(), code::kNotAuthenticated, "the account id is empty");
  return call.world.players.First(provider.by_id, {id});
}

/// Refuses a new account past the limit of a minute, however it comes to be made: a program that
/// made thousands a second would fill the database.
void CountSignUp(World& world) {
  std::deque<int64_t>& times = world.sign_ups.latest;
  while (!times.empty() && times.front() <= world.Now() - kMinute) times.pop_front();
  if (std::ssize(times) >= world.options.sign_ups_per_minute) {
    throw Busy("too many new accounts", times.front() + kMinute - world.Now());
  }
  times.push_back(world.Now());
  ++world.sign_ups.made;
}

Player SignUp(const Call& call) {
  CountSignUp(call.world);
  const QString name = call.OptionalText("name").simplified().left(kLongestName);
  Player player = CreateHuman(call.world, name);
  player.device = call.OptionalText("udid");
  call.world.players.Save(player);
  ApplyScenarios(call.world, player.id);
  return call.world.players.Get(player.id);
}

/// A scenario stands for days of play, so its player is not sent to the tutorial.
bool StartsFromScratch(const Call& call) { return call.world.options.scenario.isEmpty(); }

void Welcome(World& world, Player& player) {
  if (world.Now() - player.seen_at >= kLongAbsence &&
      world.rewards.Count("player = ?", {player.id}) == 0) {
    world.rewards.Add({.player = player.id, .type = "PLEASE_COME_BACK", .coins = 250});
  }
  player.seen_at = world.Now();
  world.players.Save(player);
}

template <class Dto>
Dto SignedIn(World& world, Player player, bool is_new) {
  Welcome(world, player);
  Dto reply{.id = player.secret,
            .username = ShownName(world, player),
            .publicId = player.public_id,
            .userId = player.id,
            .isNewPlayer = is_new,
            .isPrivateAccount = player.is_private};
  if constexpr (requires { reply.picture; }) reply.picture = world.Url(player.picture);
  return reply;
}

dto::FacebookConnectResponseDto ConnectGuest(const Call& call) {
  const bool is_new = call.IsAnonymous();
  auto reply = SignedIn<dto::FacebookConnectResponseDto>(
      call.world, is_new ? SignUp(call) : call.Caller(), is_new && StartsFromScratch(call));
  reply.timestamp = call.world.Now();
  reply.largePicture = reply.picture;
  return reply;
}

/// The provider's account if it is known, else the caller's, linked to it, else a new one.
template <const Provider& provider>
dto::AuthenticationResponseDto Connect(const Call& call) {
  Require(call.Has("idToken") && !call.Bytes("idToken").isEmpty(), code::kNotAuthenticated,
          "the identity token is missing");
  std::optional<Player> player = FindAccount(call, provider);
  bool is_new = false;
  if (!player) {
    player = call.FindCaller();
    is_new = !player || !((*player).*provider.id).isEmpty();
    if (is_new) player = SignUp(call);
    (*player).*provider.id = call.Text("id");

    constexpr int kLongestAddress = 2048;
    const QString picture = call.Has("pictureUrl") ? call.Text("pictureUrl", kLongestAddress) : "";
    const bool is_web_address = picture.startsWith("https://") || picture.startsWith("http://");
    if (player->picture.isEmpty() && is_web_address) player->picture = picture;
  }
  return SignedIn<dto::AuthenticationResponseDto>(call.world, *player,
                                                  is_new && StartsFromScratch(call));
}

dto::AppleQuickAuthenticationResponseDto ReconnectApple(const Call& call) {
  const auto player = FindAccount(call, kApple);
  Require(player && player->id == call.Caller().id, code::kNotAuthenticated, "unknown account");
  auto reply = SignedIn<dto::AppleQuickAuthenticationResponseDto>(call.world, *player, false);
  reply.isAuthenticated = true;
  return reply;
}

template <const Provider& provider>
dto::AccountCheckResponseDto Check(const Call& call) {
  return {call.Text("id"), FindAccount(call, provider).has_value()};
}

dto::DefaultResponseDto Start(const Call& call) {
  Player player = call.Caller();
  Welcome(call.world, player);
  return Done();
}

dto::LogoutInfoResponseDto Logout(const Call& call) {
  Player player = call.Caller();
  // The device knows its own guest, whom any id sent here would displace.
  dto::LogoutInfoResponseDto reply;
  if (player.recovers) reply.guestPlayerId = call.world.players.Get(player.recovers).secret;
  player.recovers = 0;
  player.push_token.clear();
  call.world.players.Save(player);
  return reply;
}

/// The latest guest account that this device had before the player's.
std::optional<Player> FindLostAccount(World& world, const Player& player) {
  return world.players.First(
      "device = ? AND device != '' AND created_at < ? AND google_id = '' AND apple_id = '' "
      "ORDER BY created_at DESC",
      {player.device, player.created_at});
}

dto::ConfigOptionsDto Options(const Call& call) {
  return {.showRecovery = FindLostAccount(call.world, call.CallerOrNobody()).has_value()};
}

dto::RecoveryResponseDto Recover(const Call& call) {
  Player player = call.Caller();
  const auto lost = FindLostAccount(call.world, player);
  Require(lost.has_value(), code::kBadRequest, "there is no account to recover");
  player.recovers = lost->id;
  call.world.players.Save(player);
  return {player.secret, lost->secret};
}

dto::DefaultResponseDto Delete(const Call& call) {
  World& world = call.world;
  const int64_t id = call.Caller().id;
  for (const Game& game : UnfinishedGames(world, id)) Match(world, game, id).Resign();
  world.relations.Remove("? IN (player, other)", {id});
  world.chat.Remove("writer = ?", {id});
  world.uploads.Remove("player = ?", {id});
  world.wrong_words.Remove("player = ?", {id});
  world.rewards.Remove("player = ?", {id});
  world.ad_views.Remove("player = ?", {id});
  world.entries.Remove("player = ?", {id});
  // The opponents' finished games still need somebody in the other seat.
  world.players.Save({.id = id, .kind = Player::Kind::kDeleted, .name = "Former player"});
  return Done();
}

}  // namespace

Routes AccountRoutes() {
  return {{"/rest/facebook/connect/fbid", ConnectGuest},
          {"/rest/player/auth/google", Connect<kGoogle>, Asked::kByPost},
          {"/rest/player/auth/apple", Connect<kApple>, Asked::kByPost},
          {"/rest/player/auth/apple/quick", ReconnectApple, Asked::kByPost},
          {"/rest/player/account/google/check", Check<kGoogle>},
          {"/rest/player/account/apple/check", Check<kApple>},
          {"/rest/player/start", Start},
          {"/rest/player/logout/withinfo", Logout},
          {"/rest/settings/config/options", Options},
          {"/rest/player/account/recovery", Recover},
          {"/rest/player/account/delete", Delete}};
}

}  // namespace tavlin::server
