/*
 * Describes the actions that can accompany a played word, each as a nested schema with a single
 * member at number 1. Two of them carry an enumeration, whose names come from the NamesOf
 * overloads.
 */
#include "protocol/dto/post_play_actions.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

Names NamesOf(HintType) {
  static constexpr const char* kNames[] = {"NONE", "FREE"};
  return kNames;
}

// Returns the same strings as the HintType overload but keeps its own array, so a name added for
// one enumeration does not appear in the other.
Names NamesOf(AutoPlayType) {
  static constexpr const char* kNames[] = {"NONE", "FREE"};
  return kNames;
}

constinit const Schema DisplayDictionaryRulesAction::kSchema = Nested<DisplayDictionaryRulesAction>(
    "DisplayDictionaryRulesAction", [](auto& o, auto field) { field(1, o.isFreeJoker); });

constinit const Schema FreeHintAction::kSchema =
    Nested<FreeHintAction>("FreeHintAction", [](auto& o, auto field) { field(1, o.hintType); });

constinit const Schema FreeAutoPlayAction::kSchema = Nested<FreeAutoPlayAction>(
    "FreeAutoPlayAction", [](auto& o, auto field) { field(1, o.autoPlayType); });

// Identical in shape to AutoPlayEnabledAction, `enabled` at 1; within these descriptions only the
// type and the name string tell the two apart.
constinit const Schema HintEnabledAction::kSchema = Nested<HintEnabledAction>(
    "HintEnabledAction", [](auto& o, auto field) { field(1, o.enabled); });

constinit const Schema AutoPlayEnabledAction::kSchema = Nested<AutoPlayEnabledAction>(
    "AutoPlayEnabledAction", [](auto& o, auto field) { field(1, o.enabled); });

}  // namespace tavlin::dto
