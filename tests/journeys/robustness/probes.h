#pragma once

// Looks and steps for players who cannot know what the screen will show next.

#include "local_server/rules/move.h"
#include "support/app.h"

namespace tavlin::test {

QPointF CentreOf(SceneObject* object);
/// Whether a press on the middle of the object would reach it.
bool IsReachable(SceneObject* object);
/// Whether the board stands still, under no popup, with the player to move.
bool AwaitsMove(App& app);
/// Drags the letters to their cells, and gives up as soon as anything comes between.
bool TryToLay(App& app, const server::Tiles& tiles);
/// Runs frames until no spinner blocks the input; throws when one stays.
void OutwaitSpinner(App& app);

/// The number in that environment variable, by which a run is made longer or different.
int Knob(const char* variable, int usual);

}  // namespace tavlin::test
