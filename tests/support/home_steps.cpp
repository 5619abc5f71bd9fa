/*
 * Drives the home screen as a finger would. A game is looked up in the lists that the client
 * already holds, its row is scrolled into view, and only then is it clicked or swiped. Opening and
 * swiping both go through RevealGameRow, so neither depends on where the list stood before.
 */
#include "support/home_steps.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "server_client/player_data/svc_player_games.h"

namespace tavlin::test {

void ArriveHome(App& app) {
  app.SignInAsGuest();
  // The banners and prompts follow at the next fixed step.
  app.Advance(1.5);
}

dto::Ref<dto::ListGameItemDto> GameAgainst(const QString& opponent) {
  const auto& list = SvcPlayerGames::Instance().Data().OrEmpty();
  for (const auto* games : {&list.yourMoves, &list.theirMoves}) {
    for (const auto& game : *games) {
      if (game->opponentName == opponent) return game;
    }
  }
  throw Error(Format("No game against {0} is listed", opponent));
}

QString RevealGameRow(App& app, qint64 game_id) {
  const QString row = Format("game{0}", game_id);
  const SceneObject* slot = app.WaitFor(row);
  auto* scroll = GetComponent<ScrollRect>(app.Find("gamesList"));
  // In the middle, where the pinned new-game button cannot cover it.
  const double centred =
      slot->mapToItem(scroll->content(), {}).y() - scroll->object()->height() / 2;
  // A row near either end cannot be centred, so the offset is held within the scroll range. In a
  // list 1000 high, a row at 300 gives -200, and the list simply stays at its top.
  scroll->SetOffset({0, std::clamp(centred, 0.0, scroll->range().y())});
  app.WaitFor(row + "/open");
  return row;
}

void OpenGameFromList(App& app, qint64 game_id) {
  app.Click(RevealGameRow(app, game_id) + "/open");
}

void SwipeGameRow(App& app, qint64 game_id) {
  const QPointF middle = WorldRect(app.Find(RevealGameRow(app, game_id))).center();
  app.Drag(middle, middle - QPointF(400, 0));
  app.Advance(0.8);
}

void PullGamesList(App& app) {
  const QRectF list = WorldRect(app.Find("gamesList"));
  const QPointF start(list.center().x(), list.bottom() - 300);
  app.Drag(start, start - QPointF(0, 600), 20);
}

}  // namespace tavlin::test
