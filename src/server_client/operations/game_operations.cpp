/*
 * Creates, loads and lists games, and fetches replays and bet settings. Every creation runs
 * through Create, which adapts the reply, so that created and loaded games reach the caller's
 * OnGame in the same form. Creations and EnterGame are acts that the network layer settles if no
 * answer comes; the other calls are plain reads. Spinners are chosen per call, and only the game
 * list and the bet settings return their request.
 */
#include "protocol/dto/game.h"
#include "protocol/dto/game_configs.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/replay.h"
#include "server_client/operations/game_adapter.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

namespace {

// Asks for a GameDataResponseDto and adapts it only on the way to on_success. If the answer comes
// late and is told as news instead, that callback is not run, so a teller for a creation path gets
// the reply as it was sent, not adapted.
void Create(const char* path, RequestParameters parameters, SvcNetworkServices::OnGame on_success,
            OnServiceError on_error, SpinnerOptions spinner) {
  // The reply must not be null here, as it is dereferenced; on_success may be empty, and then
  // nothing is adapted. The caller gets a new object of its own, not a view of the reply.
  const auto adapt = [on_success = std::move(on_success)](const auto& created) {
    if (on_success)
      on_success(std::make_shared<dto::GameDataWithReplayResponseDto>(Adapt(*created)));
  };
  // Parameters that already hold a request key keep it. Those of CreateGameLocal come without one
  // and get Once; wrapping every set would override the choice made in CreateGameRemoteAi.
  if (!parameters.Contains(CC::REQUEST_KEY_PARAMETER_KEY)) parameters = Once(std::move(parameters));
  // The reply type has to be spelled out, because it cannot be deduced from a lambda with an auto
  // parameter.
  Get<dto::GameDataResponseDto>(path, std::move(parameters), adapt, std::move(on_error), spinner);
}

// Shared by the player code and friend code games, which differ only in path. An empty bet_id
// stands for a game without a chosen bet.
RequestParameters Invitation(qint64 player_id, const QString& opponent_public_id,
                             const QString& bet_id) {
  return {PlayerId(player_id),
          {CC::OPPONENT_PUBLIC_ID_PARAMETER_KEY, opponent_public_id},
          GameLanguage(),
          IfNotEmpty(CC::BET_ID_PARAMETER_KEY, bet_id)};
}

}  // namespace

void SvcNetworkServices::CreateGameLocal(qint64 player_id, OnGame on_success,
                                         OnServiceError on_error) {
  Create(CC::CREATE_LOCAL_GAME_PATH, {PlayerId(player_id), GameLanguage()}, std::move(on_success),
         std::move(on_error), kSpinnerAtOnce);
}

void SvcNetworkServices::CreateGamePlayerCode(qint64 player_id, const QString& opponent_public_id,
                                              const QString& bet_id, OnGame on_success,
                                              OnServiceError on_error) {
  Create(CC::CREATE_PLAYER_CODE_GAME_PATH, Invitation(player_id, opponent_public_id, bet_id),
         std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

void SvcNetworkServices::CreateGameFriendCode(qint64 player_id, const QString& opponent_public_id,
                                              const QString& bet_id, OnGame on_success,
                                              OnServiceError on_error) {
  Create(CC::CREATE_FRIEND_CODE_GAME_PATH, Invitation(player_id, opponent_public_id, bet_id),
         std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

void SvcNetworkServices::CreateGameBetAndWin(qint64 player_id, const QString& bet_id,
                                             OnGame on_success, OnServiceError on_error) {
  Create(CC::CREATE_GAME_BET_AND_WIN,
         {PlayerId(player_id), GameLanguage(), IfNotEmpty(CC::BET_ID_PARAMETER_KEY, bet_id)},
         std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

void SvcNetworkServices::CreateGameRemoteAi(qint64 player_id, bool show_spinner, OnGame on_success,
                                            OnServiceError on_error) {
  // The silent game follows the tutorial: it is never the player's own asked for again.
  RequestParameters parameters{PlayerId(player_id), GameLanguage()};
  // This must come before Create, which applies Once to parameters without a key. With a spinner
  // the set stays bare until then, so a second tap while the first is being tried creates no
  // second game.
  if (!show_spinner) parameters = Distinct(std::move(parameters));
  Create(CC::CREATE_GAME_REMOTE_AI, std::move(parameters), std::move(on_success),
         std::move(on_error), show_spinner ? kSpinnerAtOnce : kNoSpinner);
}

void SvcNetworkServices::CreateGameTutorial(qint64 player_id, OnGame on_success,
                                            OnServiceError on_error) {
  Create(CC::CREATE_GAME_TUTORIAL, {PlayerId(player_id), GameLanguage()}, std::move(on_success),
         std::move(on_error), kSpinnerAtOnce);
}

// LoadGame, LookAtGame and EnterGame use the same path and parameters. This one is a plain read
// that shows the spinner at once.
void SvcNetworkServices::LoadGame(qint64 player_id, qint64 game_id, OnGame on_success,
                                  OnServiceError on_error) {
  Get(CC::LOAD_GAME_PATH, {PlayerId(player_id), {CC::GAME_ID_PARAMETER_KEY, game_id}},
      std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

void SvcNetworkServices::LookAtGame(qint64 player_id, qint64 game_id, OnGame on_success,
                                    OnServiceError on_error) {
  // The same read without asking for a spinner, so it can run while the player does something
  // else.
  Get(CC::LOAD_GAME_PATH, {PlayerId(player_id), {CC::GAME_ID_PARAMETER_KEY, game_id}},
      std::move(on_success), std::move(on_error));
}

// Once makes this an act, unlike the two reads above: asked for again for the same game while it
// is tried, it is not sent twice, and without an answer it is settled later.
void SvcNetworkServices::EnterGame(qint64 player_id, qint64 game_id, OnGame on_success,
                                   OnServiceError on_error) {
  Get(CC::LOAD_GAME_PATH, Once({PlayerId(player_id), {CC::GAME_ID_PARAMETER_KEY, game_id}}),
      std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

RequestPtr SvcNetworkServices::GetGameList(OnSuccess<dto::ListGameResponseDto> on_success,
                                           OnServiceError on_error) {
  return Get(CC::GAME_LIST_PATH, {LocalPlayerId()}, std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::LoadReplayGame(qint64 player_id, const QString& replay_friend_code,
                                        qint64 replay_to_load,
                                        OnSuccess<dto::GameReplayResponseDto> on_success,
                                        OnServiceError on_error) {
  // Friend code and replay id may each be missing, given as an empty string or 0, so callers need
  // no branches of their own.
  Get(CC::LOAD_REPLAY_PATH,
      {PlayerId(player_id), IfNotEmpty(CC::HOF_ID_PARAMETER_KEY, replay_friend_code),
       IfPositive(CC::HOF_GAME_ID_PARAMETER_KEY, replay_to_load)},
      std::move(on_success), std::move(on_error), kSpinnerAtOnce);
}

RequestPtr SvcNetworkServices::GetConfigBet(bool show_spinner,
                                            OnSuccess<dto::GameConfigsDto> on_success,
                                            OnServiceError on_error) {
  // Names the local player itself, while the creations take the player id from their caller.
  return Get(CC::CONFIG_BET_PATH, {LocalPlayerId(), GameLanguage()}, std::move(on_success),
             std::move(on_error), show_spinner ? kSpinnerHiddenAtOnce : kNoSpinner);
}

}  // namespace tavlin
