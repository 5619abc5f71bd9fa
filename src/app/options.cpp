/*
 * Turns the command line into an `Options` value, or throws an `OptionError` with one line for the
 * user. `Parse` and `HelpText` share `Declare`, so the help lists just the options that are
 * accepted.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace tavlin {
namespace {

void Declare(QCommandLineParser& parser) {
  parser.setApplicationDescription("Tavlin, a word game for two.");
  parser.addOptions({
      {"server", "Play on this game server instead of the built-in one.", "URL"},
      {"data-dir", "Keep the account, settings and games in this folder.", "DIR"},
      {"set", "Override a deployment setting; config.json in the data folder does so for good.",
       "KEY=VALUE"},
      {"launch-notification", "Start as if this notification had been opened.", "JSON"},
      {{"h", "help"}, "Show this help."},
      {{"v", "version"}, "Show the version."},
  });
}

// A path is kept, but slashes at the end go: `Launch` appends "/push/poll" to this address, which
// would otherwise hold a double slash.
QString ServerAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  if (!QStringList{"http", "https"}.contains(url.scheme()) || url.host().isEmpty() ||
      url.hasQuery() || url.hasFragment()) {
    throw OptionError("--server takes an address such as http://127.0.0.1:8470");
  }
  return url.toString(QUrl::FullyEncoded).remove(QRegularExpression("/+$"));
}

}  // namespace

Options Options::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  Declare(parser);
  // `parse` reports failure to the caller, where `process` would print and exit by itself.
  if (!parser.parse(arguments)) throw OptionError(parser.errorText());
  if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
    throw OptionError(Format("Unexpected argument '{0}'.", rest.first()));
  }

  Options options{.data_dir = parser.value("data-dir"),
                  .launch_notification = parser.value("launch-notification")};
  // An empty folder means the default, so "--data-dir=" must be told apart from an absent option.
  if (parser.isSet("data-dir") && options.data_dir.isEmpty())
    throw OptionError("--data-dir takes a folder");
  if (parser.isSet("version")) options.request = Request::kVersion;
  // Comes after the version, so help wins when both are given.
  if (parser.isSet("help")) options.request = Request::kHelp;
  if (parser.isSet("server")) options.server = ServerAddress(parser.value("server"));
  for (const QString& setting : parser.values("set")) {
    // Rejects a missing "=" (-1) and an empty key (0). The text is cut at the first "=": "A=b=c"
    // sets A to "b=c", and "A=" sets it to empty text.
    if (setting.indexOf('=') < 1) throw OptionError("--set takes KEY=VALUE");
    options.settings.emplace_back(setting.section('=', 0, 0), setting.section('=', 1));
  }
  return options;
}

QString Options::HelpText() {
  QCommandLineParser parser;
  Declare(parser);
  // Qt takes the name in its first line from an application object, which needs a display.
  return "Usage: tavlin [options]\n" + parser.helpText().section('\n', 1);
}

}  // namespace tavlin
