#pragma once

#include <QPoint>

#include <memory>

#include "engine/scene/component.h"

namespace tavlin {

class WordManager;

/// Where a tile is and whose. It tells the word being laid of the moves that concern it.
class LetterState : public Component {
  Q_OBJECT

 public:
  enum class States {
    /// Placed this turn.
    Board = 1,
    RecentlyOnRack,
    Rack,
    FixOnBoard,
    RecentlyFixOnBoard,
    DragFromBoard = 101,
    DragFromRack
  };
  Q_ENUM(States)

  void Drag();
  void CancelDrag();
  void DropOnBoard(int x, int y) { DropOnBoard(x, y, isDraggingFromRack()); }
  void DropOnBoard(int x, int y, bool fromRack);
  void DropOnRack(int slot);
  void DropOnRack(int slot, bool isNewLetter);
  void ValidateOnBoard(int x, int y, int owner, bool isNewLetter);
  void ReturnRack(int slot) { DropOnRack(slot, false); }
  /// Onto the board without joining the word.
  void FakeDragTo(int x, int y);
  void ChangeState(States state);

  States state() const { return currentState_; }
  bool isOnBoard() const { return currentState_ == States::Board || isFixedOnBoard(); }
  bool isOnRack() const;
  bool isDragging() const { return currentState_ == States::DragFromBoard || isDraggingFromRack(); }
  bool isDraggingFromRack() const { return currentState_ == States::DragFromRack; }
  bool isFixedOnBoard() const;
  /// The column, or on the rack the slot.
  int w() const { return place_.x(); }
  int h() const { return place_.y(); }
  QPoint place() const { return place_; }
  void SetSlot(int slot) { place_ = {slot, 0}; }
  int owner() const { return owner_; }
  void SetOwner(int owner) { owner_ = owner; }
  /// Null on a board that is only looked at.
  void SetWordManager(std::shared_ptr<WordManager> word) { wordManager_ = std::move(word); }

  bool IsDraggable() const;
  bool Correspond(const QString& character, int w, int h, int player) const;

 private:
  States currentState_ = States::Rack;
  QPoint place_;
  int owner_ = 0;
  std::shared_ptr<WordManager> wordManager_;
};

}  // namespace tavlin
