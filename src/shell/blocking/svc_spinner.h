#pragma once

#include <QStringList>

#include "shell/blocking/spinner_controller.h"
#include "shell/blocking/svc_canvas_container.h"

namespace tavlin {

/// Shows the one spinner while any caller holds a key. Meanwhile the canvas takes no input and the
/// back key is off. A key that is shown twice is held once.
class SvcSpinner : public Svc<SvcSpinner, SvcCanvasContainer> {
 public:
  static constexpr double DEACTIVE_DURATION = 0.6;

  /// `locked` and `unlock` have no effect.
  bool showSpinner(const QString& key, bool locked = false, bool showImmediatly = false);
  /// Unless `immediate`, the spinner stays for a moment, to bridge requests that follow each other.
  bool hideSpinner(const QString& key, bool unlock = false, bool immediate = false);
  bool removeAllSpinners(bool unlock = false);
  bool hasSpinner(const QString& key) const;

  /// An invisible spinner still blocks input.
  void SetContainerVisible(bool visible);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void ActiveSpinner(bool isActive, bool forceActive);
  void Release();

  WeakRef<SpinnerController> activeSpinner_;
  QStringList spinnerList_;
  double deactiveTimer_ = 0;
};

}  // namespace tavlin
