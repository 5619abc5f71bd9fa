#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "leagues_shop/sharing/abstract_controller_window.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// The picture of a medal of the hall of fame.
class CongratsHOFWindow : public AbstractWindow {
  Q_OBJECT
  Q_PROPERTY(tavlin::Picture* medalImg MEMBER medalImg_)
  /// The images of the medals by number: the most active player's, then the best player's.
  Q_PROPERTY(QStringList medalSprites MEMBER medalSprites_)
  Q_PROPERTY(tavlin::RawImageLoader* picture MEMBER picture_)
  Q_PROPERTY(tavlin::Label* date MEMBER date_)

 private:
  bool ParseInitParam(const QString& key, const QString& value) override;
  void AfterSetInitParameters() override;

  Picture* medalImg_ = nullptr;
  QStringList medalSprites_;
  RawImageLoader* picture_ = nullptr;
  Label* date_ = nullptr;
  int medal_ = 0;
};

class CongratsHOFWindowController : public AbstractControllerWindow {
  Q_OBJECT

 public:
  CongratsHOFWindowController() : AbstractControllerWindow("prefabs/Windows/CongratsHOF") {}
};

}  // namespace tavlin
