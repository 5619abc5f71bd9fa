#pragma once

#include <QColor>

#include <vector>

#include "game_board/cells/board_builder.h"
#include "game_board/cells/hint_controller.h"
#include "game_board/letters/abstract_letter_builder.h"
#include "protocol/dto/hints.h"
#include "protocol/dto/letters.h"

Q_MOC_INCLUDE("game_board/rack/rack_letters_builder.h")

namespace tavlin {

/// The tiles on the board, the hint markers under them, and the score preview of the word being
/// laid. A letter that the server puts off the board or on no seat is logged and gives null.
class BoardLettersBuilder : public AbstractLetterBuilder {
  Q_OBJECT
  Q_PROPERTY(tavlin::ABoardBuilder* boardBuilder MEMBER boardBuilder_)
  Q_PROPERTY(tavlin::RackLettersBuilder* rackLettersBuilder MEMBER rackLettersBuilder_)

 public:
  using Letters = dto::List<dto::LetterDto>;
  using BoardLetters = dto::List<dto::BoardLetterDto>;

  void Init(const BoardLetters& letters, const Players& players,
            std::shared_ptr<WordManager> currentWord);
  void Reset();
  void AddLetters(const BoardLetters& letters);
  /// Draws the board after a move, without animation.
  void SetLetters(const BoardLetters& letters, const Letters& pendingLetters,
                  const Letters& stolenLetters, int player);
  LetterObject* BuildLetter(const dto::LetterDto& letter, int player);
  LetterObject* BuildLetter(const dto::BoardLetterDto& letter);
  LetterObject* BuilderLetter(const QString& character, int x, int y, int player, bool isTemp);

  void AddLettersForPlayer(const Letters& letters, int player);
  void SettleRecentLetters();
  LetterObject* ValidateOrBuildPendingLetter(const dto::LetterDto& letter, int player);
  LetterObject* FindLetter(const QString& character, int x, int y, int player) const;
  void StealLettersForPlayer(const Letters& letters, int player);
  void ChangePlayerOwnership(const dto::LetterDto& letter, int player, bool isWithScore);
  static void DestroyLetter(CellContainer* cell);

  void ShowGameHint(const dto::GameHintResponseDto& hint, const QColor& hintColor);
  void HideGameHint();

  /// Announces what the word being laid would earn.
  Q_INVOKABLE void ComputeScore();

  /// Null for an empty cell and outside the board.
  LetterObject* LetterAt(int x, int y) const;
  /// The same as `GetContainer`, for a place that the server names: it logs one that is outside.
  CellContainer* CheckedContainer(int x, int y) const;
  CellContainer* GetContainer(int x, int y) const override;
  int containerWidth() const override { return boardBuilder_->width(); }
  int containerHeight() const override { return boardBuilder_->height(); }
  ABoardBuilder* GetBoardBuilder() const { return boardBuilder_; }
  BoardLettersBuilder* GetBoardLetterBuilder() override { return this; }
  RackLettersBuilder* GetRackLetterBuilder() override { return rackLettersBuilder_; }

 signals:
  void iconScore(int points);
  void victoryLiveScore();
  void stealScore(int letters);
  void letterHideStealScore();

 private:
  ABoardBuilder* boardBuilder_ = nullptr;
  RackLettersBuilder* rackLettersBuilder_ = nullptr;
  std::vector<WeakRef<HintController>> hintControlList_;
};

}  // namespace tavlin
