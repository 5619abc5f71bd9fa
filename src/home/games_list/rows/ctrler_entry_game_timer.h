#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "protocol/dto/values.h"

namespace tavlin {

/// The line under the name in a game's row: the time left for the move, or how the game ended.
class CtrlerEntryGameTimer : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* label MEMBER label_)
  Q_PROPERTY(tavlin::Picture* image MEMBER image_)
  Q_PROPERTY(QString redSprite MEMBER redSprite_)
  Q_PROPERTY(QString greySprite MEMBER greySprite_)

 public:
  void SetGameItem(const dto::Ref<dto::ListGameItemDto>& game, bool isPlayerTurn);
  void Hide();
  /// False while the game has no outcome.
  bool ShowPlayerStatus(dto::PlayerGameStatusDto status);
  void DisplayWarningTimer();
  void DisplayBasicTimer();
  /// Forgets the game, which stops the countdown.
  void Destroy() { game_ = nullptr; }

 private:
  void Awake() override { Hide(); }
  void Update() override;
  /// An empty sprite hides the image.
  void Display(const char* colorName, const QString& sprite);

  Label* label_ = nullptr;
  Picture* image_ = nullptr;
  QString redSprite_;
  QString greySprite_;
  dto::Ref<dto::ListGameItemDto> game_;
  double untilNextText_ = 0;
};

}  // namespace tavlin
