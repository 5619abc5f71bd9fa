#pragma once

#include <QVariantMap>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game_board/skins/game_board_skin.h"

namespace tavlin {

/// The skin that the whole process wears, which follows the bet of the game drawn last. In a
/// template it offers that skin's colours by name: `color: skin.colors.GAMEBOARD_OUTLINE`.
class GameboardSkinController : public Component {
  Q_OBJECT
  Q_PROPERTY(QVariantMap colors READ colors NOTIFY colorsChanged)

 public:
  GameboardSkinController();

  /// Lets the lower layers reach the skin, as `ISkinColors` and `IBoardSkin`.
  static void Install();

  /// A type without a skin gets the standard bet's.
  static void ChangeSkin(dto::BetTypeDto type);
  /// Also raised when the skin stays the same.
  static Event<>& OnChangeSkin();

  static QColor GetColor(TavlinColorKey key) { return Current().GetColor(key); }
  static QString GetSprite(TavlinColorKey key) { return Current().GetSprite(key); }
  static auto GetTypeValue(TavlinColorKey key) { return Current().GetTypeValue(key); }
  static bool HasKey(TavlinColorKey key) { return Current().HasKey(key); }

  QVariantMap colors() const { return colors_; }

 signals:
  void colorsChanged();

 private:
  static const GameBoardSkin& Current();
  void ReadColors();

  QVariantMap colors_;
};

}  // namespace tavlin
