#pragma once

#include <QQuickItem>

#include <functional>

#include "engine/core/weak.h"
#include "protocol/dto/game_list.h"

namespace tavlin {

class CtrlerPlayerEntryList;

/// A game's place in the list. Its row exists only while it is in view, so that a long list costs
/// little more than a short one.
class GameRowSlot : public QQuickItem {
 public:
  using Game = dto::Ref<dto::ListGameItemDto>;
  using RowBuilder = std::function<CtrlerPlayerEntryList*(GameRowSlot&)>;

  GameRowSlot(Game game, RowBuilder buildRow)
      : game_(std::move(game)), buildRow_(std::move(buildRow)) {}

  const Game& game() const { return game_; }
  bool IsPassAndPlay() const { return game_->type == dto::GameTypeDto::PASS_AND_PLAY; }

  int ChatCount() const { return chatCount_; }
  void SetChatCount(int count);

  void SetInView(bool inView);
  void CloseSwipe();

 private:
  Game game_;
  RowBuilder buildRow_;
  CtrlerPlayerEntryList* row_ = nullptr;
  int chatCount_ = 0;
};

}  // namespace tavlin
