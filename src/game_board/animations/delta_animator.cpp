/*
 * Queues the animations of a move in phases that are divided by AddTemporization. The update
 * methods append to one shared queue, so the order in which they are called is the order of play.
 * UpdateBoard has to run before UpdateBoardEvents, because a star flies from the tile on its cell
 * and is passed over when none lies there. A null delta counts as an empty move for the letters
 * and the score, while the other two updates return at once.
 */
#include "game_board/animations/delta_animator.h"

#include <ranges>

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "game_board/animations/cell_anim.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/letters/live_score_icon.h"
#include "game_board/letters/present.h"
#include "protocol/dto/game_events.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

namespace {

constexpr double kRackResetSpeed = 4;

/// The places of the events of one kind, in the order of the events.
template <typename T>
std::vector<QPoint> PlacesOf(const dto::DeltaGameState& delta) {
  std::vector<QPoint> places;
  for (const auto& event : delta.events) {
    if (const auto match = event.As<T>()) places.emplace_back(match->x, match->y);
  }
  return places;
}

}  // namespace

TAVLIN_QML_TYPE(DeltaAnimator)

void DeltaAnimator::InsertInArray(QPoint cell, std::vector<QPoint>& cells) {
  // The row comes first in the key, so (5, 1) goes before (0, 2).
  const auto rowThenColumn = [](QPoint at) { return std::pair(at.y(), at.x()); };
  cells.insert(std::ranges::lower_bound(cells, rowThenColumn(cell), {}, rowThenColumn), cell);
}

bool DeltaAnimator::FakeDragAndDrop(LetterState* tile, int x, int y) {
  CellContainer* cell = board_->CheckedContainer(x, y);
  // Both checks come before the tile is touched, so a refused drop leaves it as it was.
  if (!tile || !cell) return false;
  tile->FakeDragTo(x, y);
  auto* anim = tile->GetComponent<LetterAnim>();
  anim->FakeDragAndDropToTarget(cell, queue_->animContainer());
  queue_->AddAnim(anim);
  return true;
}

void DeltaAnimator::UpdateBoard(const Delta& delta, int mover) {
  const dto::DeltaGameState& move = delta.OrEmpty();
  board_->AddLettersForPlayer(move.pendingLetters, mover);
  board_->StealLettersForPlayer(move.stolenLetters, mover);

  std::vector<QPoint> cells;
  for (const auto* letters : {&move.pendingLetters, &move.stolenLetters}) {
    for (const auto& letter : letters->NonNull()) {
      // A letter without a tile on the board gets no point, which also lets the loop below use the
      // result of LetterAt unchecked.
      if (board_->LetterAt(letter->x, letter->y)) InsertInArray({letter->x, letter->y}, cells);
    }
  }
  // `places` runs parallel to `cells`: entry i belongs to the tile on `cells[i]`.
  const auto places = PlacePoints(move, cells);
  for (size_t i = 0; i < cells.size(); ++i) {
    LetterBuilder* letter = board_->LetterAt(cells[i].x(), cells[i].y())->letterBuilder();
    letter->AddAnimToManager(queue_);
    queue_->PlayBonusScoreAnim(letter, places[i]);
  }
  queue_->AddTemporization();
  if (!cells.empty()) queue_->AddCallback([] { SvcSound::Instance().OnPlayGoodWord(); });
}

// Each point stands on an empty cell, preferably above its letter, where it hides no letter of the
// board or of the move, some of whose tiles may still be on their way.
std::vector<std::optional<QPointF>> DeltaAnimator::PlacePoints(const dto::DeltaGameState& move,
                                                               const std::vector<QPoint>& cells) {
  ABoardBuilder& grid = *board_->GetBoardBuilder();
  std::vector<QPoint> moved;
  for (const auto* letters : {&move.pendingLetters, &move.stolenLetters}) {
    for (const auto& letter : letters->NonNull()) moved.emplace_back(letter->x, letter->y);
  }
  const auto isEmpty = [&](QPoint at) {
    return !grid.GetCell(at.x(), at.y())->HasLetter() &&
           std::ranges::find(moved, at) == moved.end();
  };
  const auto isSpecial = [&](QPoint at) {
    return grid.GetCell(at.x(), at.y())->isStar() || grid.GetCell(at.x(), at.y())->isVortex();
  };
  std::vector<BubbleWish> wishes;
  for (const QPoint cell : cells) wishes.push_back({cell});
  std::vector<std::optional<QPointF>> places;
  // Row numbers grow downwards, so (0, -1) is the cell above the letter and (1, 0) the one to its
  // right.
  for (const auto& place : PlaceBubbles(wishes, {grid.width(), grid.height()}, isEmpty, isSpecial,
                                        {QPoint(0, -1), QPoint(1, 0)})) {
    // A letter that found no free cell keeps an empty entry, since UpdateBoard pairs places with
    // cells by index.
    if (place)
      places.push_back(WorldRect(grid.GetCell(place->x(), place->y())->gameObject()).center());
    else
      places.push_back(std::nullopt);
  }
  return places;
}

void DeltaAnimator::UpdateBoardEvents(const Delta& delta, bool isPlayer) {
  if (!delta) return;
  PlayStars(*delta, isPlayer);
  // Of several vortices only the last one plays, as a CellAnim holds a single counter.
  if (const auto vortices = PlacesOf<dto::VortexActivatedDto>(*delta); !vortices.empty()) {
    PlayVortex(vortices.back(), static_cast<bool>(delta->events.Find<dto::BoardResetedDto>()));
  }
  queue_->AddTemporization();
}

void DeltaAnimator::PlayStars(const dto::DeltaGameState& delta, bool isPlayer) {
  std::vector<QPoint> stars;
  // Sorting makes the stars leave row by row, whatever the order of the events.
  for (const QPoint star : PlacesOf<dto::StarActivatedDto>(delta)) InsertInArray(star, stars);
  for (const QPoint star : stars) {
    const LetterObject* letter = board_->LetterAt(star.x(), star.y());
    if (!letter) {
      Log::Warning("[DeltaAnimator] No letter lies on the star @ {0}:{1}", star.x(), star.y());
      continue;
    }
    // On 15 rows, row 7 gives 7 / 14.0 = 0.5. The 1.0 keeps the division from being done in
    // integers.
    const double heightPercent = star.y() / (board_->containerHeight() - 1.0);
    queue_->PlayBonusStarAnim(letter->letterBuilder(), heightPercent, isPlayer);
    isPlayer ? queue_->PlayPlayerStarAnim() : queue_->PlayOpponentStarAnim();
  }
}

void DeltaAnimator::PlayVortex(QPoint vortex, bool clearsBoard) {
  if (!board_->CheckedContainer(vortex.x(), vortex.y())) return;
  // Divides the spin from the stars that were queued before it.
  queue_->AddTemporization();
  queue_->AddCallback([] { SvcSound::Instance().OnVortex(); });
  for (int x = board_->containerWidth() - 1; x >= 0; --x) {
    for (int y = board_->containerHeight() - 1; y >= 0; --y) {
      auto* anim = board_->GetContainer(x, y)->GetComponent<CellAnim>();
      if (!anim) continue;
      // Runs from the vortex to the cell. (3, 4) gives a distance of 5 and (1, 1) gives 1, as the
      // root is cut to an integer. Cells in the vortex's own column count as left.
      const QPoint away = QPoint(x, y) - vortex;
      anim->AddVortex(away.x() <= 0, static_cast<int>(std::sqrt(QPoint::dotProduct(away, away))),
                      clearsBoard);
      queue_->AddAnim(anim);
    }
  }
}

void DeltaAnimator::UpdateScore(const Delta& delta, const ScoreChange& player,
                                const ScoreChange& opponent) {
  const dto::DeltaGameState& move = delta.OrEmpty();
  // Stars that are earned and turned into points in the same move appear in neither state.
  const int passingStars = move.events.Find<dto::VortexActivatedDto>()
                               ? static_cast<int>(PlacesOf<dto::StarActivatedDto>(move).size())
                               : 0;
  // A positive difference marks the side that scored, which also gets the passing stars. When one
  // side alone scores, stars that the other side gave up are handed on as a negative number, which
  // stands for lost stars.
  const int playerDiff = player.after.score - player.before.score;
  const int opponentDiff = opponent.after.score - opponent.before.score;

  const int playerStars = player.after.star < player.before.star ? player.before.star : 0;
  const int playerStarScore =
      (opponentDiff > 0 ? -playerStars : playerStars) + (playerDiff > 0 ? passingStars : 0);
  const int opponentStars = std::max(opponent.before.star - opponent.after.star, 0) +
                            (opponentDiff > 0 ? passingStars : 0);

  queue_->PlayScoresAnim(player.after.score, playerDiff, playerStarScore, opponent.after.score,
                         opponentDiff, playerDiff > 0 ? -opponentStars : opponentStars);
  queue_->AddTemporization();
}

bool DeltaAnimator::UpdateRackEvents(const Delta& delta, int activePlayer) {
  if (!delta) return false;
  const auto reset = delta->events.Find<dto::RackResetedDto>();
  if (!reset) {
    queue_->AddTemporization();
    return false;
  }

  std::vector<WeakRef<SceneObject>> leaving;
  // The rack lets go of its tiles without destroying them, as they still have to play their way
  // out while the new letters come in.
  const std::vector<LetterObject*> letters = rack_->ResetWithoutDestroy();
  for (const LetterObject* letter : letters | std::views::reverse) {
    letter->letterAnim()->RackReseted();
    queue_->AddAnim(letter->letterAnim());
    leaving.emplace_back(letter->object());
  }
  rack_->AddPendingLetters(reset->rack, activePlayer, queue_, kRackResetSpeed);
  queue_->AddTemporization();
  // The callback holds its own copy of the list, since it runs from the queue after this method
  // has returned. The temporization before it keeps the old tiles until the phase in which they
  // leave is over.
  queue_->AddCallback([leaving] {
    for (SceneObject* tile : leaving) Destroy(tile);
  });
  queue_->AddTemporization();
  return true;
}

}  // namespace tavlin

#include "moc_delta_animator.cpp"
