#pragma once

namespace tavlin {

/// Tells what became of an awaited act whose path has no teller of its own (a favourite, a block,
/// a resignation, a chat's setting, an account's operation), in the words of its kind, and brings
/// what the act changes up to date from the server.
void TellNewsOfOtherActs();

}  // namespace tavlin
