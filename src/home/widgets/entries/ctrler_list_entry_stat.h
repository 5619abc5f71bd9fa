#pragma once

#include "engine/ui/label.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// A player and a figure in a list of statistics. Its template may leave out any part.
class CtrlerListEntryStat : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* name MEMBER name_)
  Q_PROPERTY(tavlin::Label* quantity MEMBER quantity_)
  Q_PROPERTY(QQuickItem* unit MEMBER unit_)
  Q_PROPERTY(tavlin::RawImageLoader* avatar MEMBER avatar_)
  /// With an `ILevelImage`.
  Q_PROPERTY(QQuickItem* level MEMBER level_)

 public:
  void SetTxtName(const QString& name);
  /// Shown only above 0.
  void SetTxtQuantity(int quantity);
  void SetImgAvatar(const QString& url);
  void SetImgLevel(int level);
  void SetFriendCode(const QString& code) { friendCode_ = code; }
  void SetVoid();

  Q_INVOKABLE void OpenProfile(bool canPlay);

 private:
  Label* name_ = nullptr;
  Label* quantity_ = nullptr;
  SceneObject* unit_ = nullptr;
  RawImageLoader* avatar_ = nullptr;
  SceneObject* level_ = nullptr;
  QString friendCode_;
};

}  // namespace tavlin
