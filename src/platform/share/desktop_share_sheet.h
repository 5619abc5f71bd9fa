#pragma once

#include <QQuickItem>

#include "engine/core/weak.h"
#include "platform/share/share_sheet.h"

namespace tavlin {

/// A dialog over the app that shows what is shared, and offers to copy it or to save the picture.
class DesktopShareSheet final : public QObject, public IShareSheet {
 public:
  /// Pictures are saved into `save_folder`; by default, with the user's other pictures.
  explicit DesktopShareSheet(QString save_folder = {});

  void Share(const QString& text, const QString& image_path) override;

 private:
  void OnClick(const QString& button, std::function<void()> action);
  void Save(const QString& image_path);
  void Report(const QString& outcome);
  void Close();

  QString save_folder_;
  WeakRef<QQuickItem> dialog_;
};

}  // namespace tavlin
