#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tavlin {

class Picture;

/// Gives a turn button its raised and its sunk picture, in the player's colour.
class PlayButtonController : public Component, public IPressHandler, public IHoverHandler {
  Q_OBJECT
  Q_PROPERTY(tavlin::Picture* containerUp MEMBER containerUp_)
  Q_PROPERTY(tavlin::Picture* containerDown MEMBER containerDown_)

 public:
  /// A text that names no player's colour leaves the pictures as they are.
  void InitButton(const QString& colorName);

  void OnPointerDown(PointerEvent&) override { SetDown(true); }
  void OnPointerUp(PointerEvent&) override { SetDown(false); }
  /// The pointer leaving shows the raised picture, and coming back the sunk one again.
  void OnPressedPointerOver(bool over) override { ShowDown(over && buttonIsDown_); }
  void OnHover(bool hovered) override { ShowDown(hovered && buttonIsDown_); }

 protected:
  void OnEnable() override { SetDown(false); }

 private:
  void SetDown(bool down);
  void ShowDown(bool down);

  Picture* containerUp_ = nullptr;
  Picture* containerDown_ = nullptr;
  bool buttonIsDown_ = false;
};

}  // namespace tavlin
