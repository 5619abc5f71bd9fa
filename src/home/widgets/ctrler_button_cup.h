#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/widgets/tournament_ctler_button.h"
#include "shell/images/basic_image_loader.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The cup's banner, in the colours and with the pictures of its city.
class CtrlerButtonCup : public TournamentCtlerButton {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(tavlin::BasicImageLoader* backgroundPicture MEMBER backgroundPicture_)
  Q_PROPERTY(tavlin::BasicImageLoader* logo MEMBER logo_)
  Q_PROPERTY(tavlin::Label* title MEMBER title_)
  Q_PROPERTY(tavlin::Label* name MEMBER name_)
  Q_PROPERTY(tavlin::UiLocalize* rank MEMBER rank_)
  Q_PROPERTY(tavlin::UiLocalize* countdown MEMBER countdown_)
  /// The texts and icons that take the theme's text colour.
  Q_PROPERTY(QList<QQuickItem*> inked MEMBER inked_)
  /// Theirs instead when that colour is the background's, as in a theme without colours.
  Q_PROPERTY(QColor plainInk MEMBER plainInk_)

 public:
  /// `LEAGUE` is ignored.
  void SetKind(TournamentButtonKind kind) override;
  void Localize() override;
  void LocalizeCounter() override;

  Q_INVOKABLE void OnCupPressed();

 private:
  void Awake() override;
  bool IsRunning() const { return kind_ == TournamentButtonKind::CUP; }

  Button* button_ = nullptr;
  SceneObject* background_ = nullptr;
  BasicImageLoader* backgroundPicture_ = nullptr;
  BasicImageLoader* logo_ = nullptr;
  Label* title_ = nullptr;
  Label* name_ = nullptr;
  UiLocalize* rank_ = nullptr;
  UiLocalize* countdown_ = nullptr;
  QList<SceneObject*> inked_;
  QColor plainInk_;
  TournamentButtonKind kind_ = TournamentButtonKind::CUP;
};

}  // namespace tavlin
