/*
 * Sends the requests by which a player acts in a game. Moves that depend on the state of the game
 * start from the player, game and version that `Move` puts together, while resigning and nudging
 * name the game without a version. Each request gets a key from `Once` or `Distinct` before `Get`
 * sends it, and the callbacks are moved along to `Get`.
 */
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/hints.h"
#include "protocol/dto/moves.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

namespace {

// Reads the local player at the moment of the call, so a move is sent for whoever is signed in
// then. A move for another player could not be built from this.
RequestParameters Move(qint64 game_id, int game_version) {
  return {LocalPlayerId(),
          {CC::GAME_ID_PARAMETER_KEY, game_id},
          {CC::GAME_VERSION_PARAMETER_KEY, game_version}};
}

}  // namespace

void SvcNetworkServices::PlayWord(qint64 game_id, int game_version, const QString& word_data,
                                  OnSuccess<dto::PlayWord2ResponseDto> on_success,
                                  OnServiceError on_error) {
  // The word has to be added before `Once` takes the parameters over; after that call `parameters`
  // is moved from and must not be read.
  RequestParameters parameters = Move(game_id, game_version);
  parameters.Add({CC::WORD_PARAMETER_KEY, word_data});
  Get(CC::PLAY_WORD2_PATH, Once(std::move(parameters)), std::move(on_success), std::move(on_error),
      kSpinnerHiddenAtOnce);
}

void SvcNetworkServices::SkipWord(qint64 game_id, int game_version,
                                  OnSuccess<dto::PlayWord2ResponseDto> on_success,
                                  OnServiceError on_error) {
  Get(CC::SKIP_WORD2_PATH, Once(Move(game_id, game_version)), std::move(on_success),
      std::move(on_error), kSpinnerHiddenAtOnce);
}

// `Once` makes a new key on each call, as its default argument is evaluated anew. Two calls with
// the same game and version are thus two acts, while a re-send of one of them keeps its key.
void SvcNetworkServices::UseJoker(qint64 game_id, int game_version,
                                  OnSuccess<dto::DefaultResponseDto> on_success,
                                  OnServiceError on_error) {
  Get(CC::USE_JOKER_PATH, Once(Move(game_id, game_version)), std::move(on_success),
      std::move(on_error), kSpinnerHiddenAtOnce);
}

void SvcNetworkServices::UseHint(qint64 game_id, int game_version,
                                 OnSuccess<dto::UseHintResponseDto> on_success,
                                 OnServiceError on_error) {
  Get(CC::USE_HINT_PATH, Once(Move(game_id, game_version)), std::move(on_success),
      std::move(on_error), kSpinner);
}

void SvcNetworkServices::UseAutoplay(qint64 game_id, int game_version,
                                     OnSuccess<dto::UseAutoPlayResponseDto> on_success,
                                     OnServiceError on_error) {
  Get(CC::USE_AUTOPLAY_PATH, Once(Move(game_id, game_version)), std::move(on_success),
      std::move(on_error), kSpinner);
}

// Carries no game version, so the request is not tied to the state that the client holds. The
// handle is returned for the caller to keep.
RequestPtr SvcNetworkServices::ResignGame(qint64 game_id,
                                          OnSuccess<dto::GameResignResponseDto> on_success,
                                          OnServiceError on_error) {
  return Get(CC::RESIGN_GAME_PATH, Once({LocalPlayerId(), {CC::GAME_ID_PARAMETER_KEY, game_id}}),
             std::move(on_success), std::move(on_error));
}

// Two nudges in the same game differ in nothing but their key, so `Distinct` keeps the second from
// being taken for the first.
void SvcNetworkServices::AlertGame(qint64 player_id, qint64 game_id,
                                   OnSuccess<dto::NudgeResponseDto> on_success,
                                   OnServiceError on_error) {
  Get(CC::ALERT_GAME_PATH, Distinct({PlayerId(player_id), {CC::GAME_ID_PARAMETER_KEY, game_id}}),
      std::move(on_success), std::move(on_error));
}

}  // namespace tavlin
