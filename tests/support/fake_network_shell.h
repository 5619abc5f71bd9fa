#pragma once

#include <QSet>

#include "engine/core/wiring.h"
#include "server_client/network/network_shell.h"
#include "server_client/network/spinner_options.h"

namespace tavlin::test {

/// Stands in for the spinners and popups of the request layer.
struct FakeNetworkShell final : INetworkShell {
  static std::shared_ptr<FakeNetworkShell> Install() {
    auto shell = std::make_shared<FakeNetworkShell>();
    Wiring::Provide<INetworkShell>(shell);
    return shell;
  }

  void ShowSpinner(const QString& key, bool immediately) override {
    spinners << key;
    used.show = true;
    used.show_immediately = immediately;
  }
  void HideSpinner(const QString& key, bool immediately) override {
    spinners.remove(key);
    used.hide_immediately = immediately;
  }
  bool HasSpinner(const QString& key) const override { return spinners.contains(key); }

  void ShowNoNetworkPopup(std::function<void()> on_retry) override { no_network = on_retry; }
  void HideNoNetworkPopup() override { no_network = {}; }
  void ShowMaintenancePopup(std::function<void()> on_retry) override { maintenance = on_retry; }
  void HideMaintenancePopup() override { maintenance = {}; }
  void SetApplicationVersionNotSupported() override { ++version_refusals; }

  QSet<QString> spinners;
  /// How the last spinner came and went.
  SpinnerOptions used;
  /// The retry button of each popup while it shows. Call a copy.
  std::function<void()> no_network;
  std::function<void()> maintenance;
  int version_refusals = 0;
};

}  // namespace tavlin::test
