#pragma once

#include <QString>

namespace tavlin {

/// Offers a text, and maybe a picture, to other programs. It reports nothing back.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;

  /// `image_path` names a file, or is empty.
  virtual void Share(const QString& text, const QString& image_path) = 0;
};

}  // namespace tavlin
