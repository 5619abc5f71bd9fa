#pragma once

#include "protocol/dto/game_list.h"
#include "support/app.h"

// Steps on the home screen, for the journeys that pass through it.

namespace tavlin::test {

/// Signs in as a new guest and waits until the home screen has everything it shows.
void ArriveHome(App& app);

/// The listed game against that player; throws when there is none.
dto::Ref<dto::ListGameItemDto> GameAgainst(const QString& opponent);
/// Scrolls the game's row into view and returns its name.
QString RevealGameRow(App& app, qint64 game_id);
void OpenGameFromList(App& app, qint64 game_id);
/// Uncovers the row's button "resign".
void SwipeGameRow(App& app, qint64 game_id);
/// Drags the list down from its top, and lets go.
void PullGamesList(App& app);

}  // namespace tavlin::test
