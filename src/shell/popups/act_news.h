#pragma once

#include <QString>

#include "server_client/network/keyed_act.h"

namespace tavlin {

/// Tells the player what became of an act whose answer had been awaited: done, not made, or still
/// unknown once it is given up, when what the screen shows now is all there is to know.
void ShowActNews(const ActNews& news, const QString& doneKey, const QString& notMadeKey);
/// That the answer of an act is awaited, and will be told: no failure, only news to come.
void ShowAwaited(const QString& textKey);

}  // namespace tavlin
