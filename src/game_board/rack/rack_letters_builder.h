#pragma once

#include <vector>

#include "game_board/letters/abstract_letter_builder.h"
#include "game_board/rack/rack_order.h"
#include "protocol/dto/letters.h"

Q_MOC_INCLUDE("game_board/letters/board_letters_builder.h")

namespace tavlin {

class AnimManagerBehavior;

/// The slots under the board and the tiles in them. Both players share it. A letter for which no
/// slot is free, or whose owner is no seat, is logged and gives null.
class RackLettersBuilder : public AbstractLetterBuilder {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* lettersFrontPrefab MEMBER lettersFrontPrefab_)
  Q_PROPERTY(QQmlComponent* lettersBackPrefab MEMBER lettersBackPrefab_)
  Q_PROPERTY(QQuickItem* containerFront MEMBER containerFront_)
  Q_PROPERTY(QQuickItem* containerBack MEMBER containerBack_)
  Q_PROPERTY(tavlin::BoardLettersBuilder* boardLettersBuilder MEMBER boardLettersBuilder_)

 public:
  using Characters = dto::List<dto::CharacterDto>;
  using Letters = dto::List<dto::LetterDto>;

  static constexpr int kMaxSlots = 31;

  /// The first call makes a slot for each letter of both lists; later ones refill those slots.
  void Init(const Characters& rackLetters, const Letters& pendingLetters, const Players& players,
            int player, std::shared_ptr<WordManager> currentWord);
  void InitContainers(int nb);
  void Reset(double timeBeforeDestroy);
  /// Empties the slots. The tiles, from left to right, are the caller's to destroy.
  std::vector<LetterObject*> ResetWithoutDestroy();

  void AddLetters(const Characters& letters, int player);
  /// One entry for each of `letters`, null where no tile was made.
  std::vector<LetterState*> AddLetters(const Letters& letters, int player);
  LetterState* AddLetter(const dto::Ref<dto::LetterDto>& letter, int player);
  LetterState* BuildLetter(const QString& character, int player, bool lTor, bool isTemp);
  LetterState* BuildLetter(const QString& character, int w, int player, bool isTemp);
  /// Destroys the rightmost tile with that text.
  void RemovePendingLetter(const dto::LetterDto& letter);
  /// Adds newly drawn letters, which arrive one by one when there is a queue.
  void AddPendingLetters(const Characters& letters, int player, AnimManagerBehavior* manager,
                         double animSpeed);
  void ChangeRackOwner(int player, const Characters& newLetters, AnimManagerBehavior* animManager);

  /// -1 on a full rack.
  int GetFreeIndex(bool lTor) const { return RackOrder::FreeIndex(Filled(), lTor); }
  bool HasFreeSpace() const { return GetFreeIndex(true) != -1; }
  /// The leftmost tile with that text; logged and null when there is none.
  LetterState* GetLetterState(const QString& letter) const;

  void Swap(int i, int j);
  /// Moves the first gap to the end.
  void Flattern() { MoveGapTo(GetNbCell() - 1); }
  void MoveGapTo(int slot) { Rearrange(RackOrder::MoveGapTo(Filled(), slot)); }
  void AlignLetterOnLeft() { Rearrange(RackOrder::AlignOnLeft(Filled())); }
  void Shuffle() { Rearrange(RackOrder::Shuffle(GetNbCell())); }

  int GetNbCell() const { return static_cast<int>(lettersContainer_.size()); }
  const QList<CellContainer*>& GetLettersContainers() const { return lettersContainer_; }
  CellContainer* GetContainer(int w, int = 0) const override { return lettersContainer_.value(w); }
  int containerWidth() const override { return GetNbCell(); }
  int containerHeight() const override { return 1; }
  BoardLettersBuilder* GetBoardLetterBuilder() override { return boardLettersBuilder_; }
  RackLettersBuilder* GetRackLetterBuilder() override { return this; }

 private:
  RackOrder::Slots Filled() const;
  void Rearrange(const RackOrder::Swaps& swaps);

  QQmlComponent* lettersFrontPrefab_ = nullptr;
  QQmlComponent* lettersBackPrefab_ = nullptr;
  SceneObject* containerFront_ = nullptr;
  SceneObject* containerBack_ = nullptr;
  BoardLettersBuilder* boardLettersBuilder_ = nullptr;
  QList<CellContainer*> lettersContainer_;
};

}  // namespace tavlin
