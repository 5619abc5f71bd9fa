#pragma once

#include "support/app.h"

namespace tavlin::test {

// Steps for the journeys through the leagues and the shop.

/// Closes each popup that comes up until none has for a while, or until the one with `wanted` does.
void DismissPopups(App& app, const QString& wanted = {});
/// Signs in as a new guest, and gets past the home screen's other prompts.
void ArriveAtPopup(App& app, const QString& key);
void ArriveHomeUndisturbed(App& app);

/// Takes a picture once everything has come to rest. A text that is cut off fails the test.
void Look(App& app, const QString& name);

}  // namespace tavlin::test
