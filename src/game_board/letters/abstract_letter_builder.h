#pragma once

#include <QQmlComponent>

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "foundation/colors/player_color.h"
#include "game_board/cells/cell_container.h"
#include "game_board/drag/drop_handlers.h"
#include "protocol/dto/game_info.h"

namespace tavlin {

class BoardLettersBuilder;
class RackLettersBuilder;
class WordManager;

/// What the board and the rack share: they make tiles, put them into their containers, change their
/// owners, and announce where the word being laid ends.
class AbstractLetterBuilder : public Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* letterPrefab MEMBER letterPrefab_)
  Q_PROPERTY(tavlin::RackDropHandler* rackDropHandler MEMBER rackDropHandler_)

 public:
  /// By seat; empty for none.
  using Players = std::vector<dto::Ref<dto::PlayerInfoDto>>;

  /// Null where there is no such cell or slot.
  virtual CellContainer* GetContainer(int w, int h) const = 0;
  virtual int containerWidth() const = 0;
  virtual int containerHeight() const = 0;
  virtual BoardLettersBuilder* GetBoardLetterBuilder() = 0;
  virtual RackLettersBuilder* GetRackLetterBuilder() = 0;

  /// Null on a board that is only looked at.
  const std::shared_ptr<WordManager>& currentWord() const { return currentWord_; }
  QString wordData() const;
  /// Empty for a move that may be sent.
  QString invalidWordCode() const;
  bool CanSendWord() const;
  void ValidCurrentLetters();
  void CancelCurrentLetters();

  LetterObject* InstantiateLetter(const QString& character, EPlayerColor color);
  void PositionLetter(LetterObject* letter, int w, int h, bool isUser);
  /// Hands the tile to a container without moving it there.
  void SetLetterIn(LetterObject* letter, int w, int h);
  static LetterObject* DetachLetter(CellContainer* container);
  /// Whether there was a tile.
  bool ChangeOwner(int w, int h, int player, bool isWithScore);
  /// Whether the colour changed.
  bool ChangeLetterOwner(LetterBuilder* lb, LetterState* ls, int player, bool isWithScore);
  /// Shows the live score at the end of a word that can be sent, or hides it.
  void MoveIcon(bool isUser);

 signals:
  /// A placement by the player left a word that can be sent, which ends in `cell`.
  void letterDropped(QQuickItem* cell, int letterW, tavlin::EPlayerColor playerColor,
                     tavlin::EPlayerColor opponentColor);
  void letterDrag();
  void letterHide();
  /// The footer's buttons need another look.
  void lettersChanged();

 protected:
  void Init(const Players& players, std::shared_ptr<WordManager> currentWord);
  /// Logs a seat that is none.
  static bool CheckSeat(int player);
  EPlayerColor ColorOfSeat(int player) const { return playerColors_.at(player); }

 private:
  QQmlComponent* letterPrefab_ = nullptr;
  RackDropHandler* rackDropHandler_ = nullptr;
  std::array<EPlayerColor, 2> playerColors_{};
  std::shared_ptr<WordManager> currentWord_;
};

}  // namespace tavlin
