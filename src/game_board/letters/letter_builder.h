#pragma once

#include "engine/scene/component.h"
#include "foundation/colors/player_color.h"

namespace tavlin {

class AnimManagerBehavior;

/// A tile's text and colour.
class LetterBuilder : public Component {
  Q_OBJECT

 public:
  void SetLetterParam(const QString& letter, EPlayerColor color);
  void SetLetterParam(const QString& letter);
  void SetLetterParam(EPlayerColor color);
  QString letter() const;
  EPlayerColor color() const { return color_; }

  /// Queues the change to another colour on the tile's animation; false for the one that it has.
  bool ChangeOwner(EPlayerColor color, bool isWithScore);
  void AddAnimToManager(AnimManagerBehavior* manager);

 private:
  EPlayerColor color_ = EPlayerColor::GREY;
};

}  // namespace tavlin
