#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/game_info.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// One statistic of a finished game: both values in their players' colours, and the picture of the
/// player who did better, which stands on that player's side.
class EndOfGameStatController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* score1 MEMBER score1_)
  Q_PROPERTY(tavlin::Label* score2 MEMBER score2_)
  Q_PROPERTY(tavlin::RawImageLoader* image MEMBER image_)
  Q_PROPERTY(QQuickItem* goImage MEMBER goImage_)
  /// The first player did better.
  Q_PROPERTY(bool firstLeads MEMBER firstLeads_ NOTIFY leadChanged)

 public:
  void Init(dto::GameTypeDto gameType, int player1Score, const dto::PlayerInfoDto& player1InfoDto,
            int player2Score, const dto::PlayerInfoDto& player2InfoDto);

 signals:
  void leadChanged();

 private:
  void ShowPicture(dto::GameTypeDto gameType, const dto::PlayerInfoDto& player);

  Label* score1_ = nullptr;
  Label* score2_ = nullptr;
  RawImageLoader* image_ = nullptr;
  SceneObject* goImage_ = nullptr;
  bool firstLeads_ = false;
};

}  // namespace tavlin
