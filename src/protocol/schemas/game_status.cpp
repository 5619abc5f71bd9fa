/*
 * Describes the states a game or a turn can be in, mostly as types whose single member is a dummy.
 * The class itself is the information: written through a OneOf, it is reduced to the index of the
 * alternative, and the body adds nothing to tell the states apart. GameStateDto pairs a value with
 * flags about it. None of them can be a message of its own.
 */
#include "protocol/dto/game_status.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

// In a OneOf of three types, this one in second place would be announced by type byte 1.
constinit const Schema PlayingStateDto::kSchema =
    Nested<PlayingStateDto>("PlayingStateDto", [](auto& o, auto field) { field(1, o.dummy); });

// Id 1 is a joker count here and a dummy in the other states, so confusing the type byte would
// misread it.
constinit const Schema WaitingForJokerOrSkipStateDto::kSchema =
    Nested<WaitingForJokerOrSkipStateDto>("WaitingForJokerOrSkipStateDto",
                                          [](auto& o, auto field) { field(1, o.availJokerCount); });

constinit const Schema WaitingForInitialMoveState::kSchema = Nested<WaitingForInitialMoveState>(
    "WaitingForInitialMoveState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema WaitingForOpponentState::kSchema = Nested<WaitingForOpponentState>(
    "WaitingForOpponentState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema WaitingForAcceptanceState::kSchema = Nested<WaitingForAcceptanceState>(
    "WaitingForAcceptanceState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema WaitingForConfirmMoveState::kSchema = Nested<WaitingForConfirmMoveState>(
    "WaitingForConfirmMoveState", [](auto& o, auto field) { field(1, o.dummy); });

// Shares its layout with the waiting, resigned and won states; moving it within a OneOf would
// change what old bytes mean.
constinit const Schema RunningState::kSchema =
    Nested<RunningState>("RunningState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema ResignedState::kSchema =
    Nested<ResignedState>("ResignedState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema AutoResignedState::kSchema =
    Nested<AutoResignedState>("AutoResignedState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema RejectedState::kSchema =
    Nested<RejectedState>("RejectedState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema CanceledState::kSchema =
    Nested<CanceledState>("CanceledState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema WonState::kSchema =
    Nested<WonState>("WonState", [](auto& o, auto field) { field(1, o.dummy); });

constinit const Schema GameStateDto::kSchema =
    Nested<GameStateDto>("GameStateDto", [](auto& o, auto field) {
      field(1, o.value);
      field(2, o.isFinished);
      // Says which player the state applies to, by index and not by a player id.
      field(3, o.statePlayerIndex);
    });

}  // namespace tavlin::dto
