#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavlin {

/// Lets the player choose a picture file.
class IPicturePicker {
 public:
  /// In the player's language.
  struct Texts {
    QString title;
    QString empty_folder;
  };

  /// The file's path, or nothing when the player gave up.
  using Done = std::function<void(const std::optional<QString>& path)>;

  virtual ~IPicturePicker() = default;

  virtual void Pick(const Texts& texts, Done done) = 0;
};

}  // namespace tavlin
