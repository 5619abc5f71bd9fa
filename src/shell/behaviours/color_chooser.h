#pragma once

#include <QColor>

#include "engine/scene/component.h"

namespace tavlin {

/// Gives its graphic the colour, or its picture the sprite, that the board's skin holds for a key.
class ColorChooser : public Component {
  Q_OBJECT
  Q_PROPERTY(TavlinColorKey colorKey MEMBER colorKey_ WRITE SetColorKey)

 public:
  enum TavlinColorKey {
    BACK,
    BACK_OVER,
    GAMEBOARD_CELL_LIGHT,
    GAMEBOARD_CELL_DARK,
    GAMEBOARD_OUTLINE,
    GAMEBOARD_SCORE,
    GAMEBOARD_MENU_PICTO,
    GAMEBOARD_DARK,
    GAMEBOARD_LIGHT,
    GAMEBOARD_DARK_OVER,
    GAMEBOARD_LIGHT_OVER,
    GAMEBOARD_STAR,
    GAMEBOARD_VORTEX,
    GAMEBOARD_CENTER,
    JELLY_PINK,
    JELLY_BLUE,
    JELLY_YELLOW,
    JELLY_GREEN,
    JELLY_PINK_DARK,
    JELLY_BLUE_DARK,
    JELLY_YELLOW_DARK,
    JELLY_GREEN_DARK,
    GAMEBOARD_CELL_LIGHT_OVER,
    GAMEBOARD_CELL_DARK_OVER
  };
  Q_ENUM(TavlinColorKey)

  void SetColorKey(TavlinColorKey key);

 protected:
  void Awake() override;

 private:
  void Apply();

  TavlinColorKey colorKey_ = BACK;
  bool following_ = false;
};

/// The current skin of the board, which lives in a higher layer. Found through `Wiring`.
class IBoardSkin {
 public:
  virtual ~IBoardSkin() = default;
  virtual bool IsSprite(ColorChooser::TavlinColorKey key) const = 0;
  virtual QColor GetColor(ColorChooser::TavlinColorKey key) const = 0;
  /// An image's resource path; may be empty.
  virtual QString GetSprite(ColorChooser::TavlinColorKey key) const = 0;
  virtual Event<>& OnChangeSkin() = 0;
};

}  // namespace tavlin
