#pragma once

#include <QStringList>

#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace tavlin {

/// A command line that cannot be followed. The message is one line for the user.
class OptionError : public Error {
 public:
  using Error::Error;
};

/// What the command line says.
struct Options {
  enum class Request { kPlay, kHelp, kVersion };

  /// `arguments` start with the program's name. Throws `OptionError`.
  static Options Parse(const QStringList& arguments);
  static QString HelpText();

  Request request = Request::kPlay;
  /// Empty for the local server inside the program.
  QString server{};
  /// Empty for the user's default.
  QString data_dir{};
  /// Deployment settings, as key and text.
  std::vector<std::pair<QString, QString>> settings{};
  /// The payload of the notification that launched the app, as JSON.
  QString launch_notification{};
};

}  // namespace tavlin
