#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// The panel in another player's profile from which that player is reported or blocked.
class PopupContainerReportController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* panelBlock MEMBER panelBlock_)

 public:
  void Show(bool isOpponentBlocked, const QString& opponentFriendCode);
  Q_INVOKABLE void Close() { SetActive(object(), false); }
  Q_INVOKABLE void ReportProfile();
  /// Asks first, naming what it costs.
  Q_INVOKABLE void BlackListProfile();

 private:
  void AskToBlock(const QString& question);

  SceneObject* panelBlock_ = nullptr;
  QString opponentFriendCode_;
};

}  // namespace tavlin
