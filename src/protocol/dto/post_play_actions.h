/*
 * Small independent structs, each with a single data member that stays false or NONE if the
 * message leaves it out.
 */
#pragma once

// What the server asks the client to offer after a move.

#include "protocol/dto/values.h"

namespace tavlin::dto {

// Read from the wire by position, so 1 is FREE and a new member belongs at the end.
enum class HintType : std::uint8_t { NONE, FREE };
Names NamesOf(HintType);

enum class AutoPlayType : std::uint8_t { NONE, FREE };
Names NamesOf(AutoPlayType);

struct DisplayDictionaryRulesAction {
  bool isFreeJoker = false;
  static const Schema kSchema;
};

struct FreeHintAction {
  HintType hintType = HintType::NONE;
  static const Schema kSchema;
};

struct FreeAutoPlayAction {
  AutoPlayType autoPlayType = AutoPlayType::NONE;
  static const Schema kSchema;
};

struct HintEnabledAction {
  bool enabled = false;
  static const Schema kSchema;
};

struct AutoPlayEnabledAction {
  bool enabled = false;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
