// tavlin-tour: plays the real client off screen and takes a picture of every screen and popup.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

#include "app/options.h"
#include "foundation/app_globals.h"
#include "tools/tour/chapters/chapters.h"
#include "tools/tour/tour.h"

namespace tavlin::tour {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a wrong command line from a tour that met
// faults.
constexpr int kBadOption = 2;

// A side that is not a number becomes 0 and so falls below the minimum. The size is raised to the
// minimum and cut to the maximum, and is accepted only if that changes nothing: 450x800 stays as
// it is, but 300x800 becomes 360x800 and is refused. The count of sides catches "800", where first
// and last are the same text.
QSize ParseSize(const QString& text) {
  const QStringList sides = text.split('x');
  const QSize size(sides.first().toInt(), sides.last().toInt());
  if (sides.size() != 2 || size.expandedTo({360, 640}).boundedTo({4096, 4096}) != size) {
    throw OptionError("--size takes WIDTHxHEIGHT, from 360x640 to 4096x4096");
  }
  return size;
}

// The match is exact, case included, and the error lists the accepted values.
QString ParseChoice(const QString& option, const QString& text, const QStringList& choices) {
  if (choices.contains(text)) return text;
  throw OptionError(Format("--{0} takes one of {1}", option, choices.join(", ")));
}

TourOptions ReadOptions(const QCommandLineParser& parser) {
  if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
    throw OptionError(Format("Unexpected argument '{0}'.", rest.first()));
  }
  const auto& locales = AppGlobals::SUPPORTED_LOCALES;
  TourOptions options{
      .folder = parser.value("out"),
      .locale = ParseChoice("locale", parser.value("locale"), {locales.begin(), locales.end()}),
      .size = ParseSize(parser.value("size"))};
  if (parser.isSet("chapter")) {
    QStringList names;
    // The names come from the chapters themselves, so a new chapter can be chosen without a change
    // here.
    for (const Chapter& chapter : Chapters()) names << chapter.name;
    options.chapter = ParseChoice("chapter", parser.value("chapter"), names);
  }
  // Checked last, so a wrong locale, size or chapter is reported before a missing folder.
  if (options.folder.isEmpty()) throw OptionError("Name a folder for the pictures with --out DIR.");
  return options;
}

int Run(int argc, char** argv) {
  // Copied before argc is cut down to 1 below, as the parser still needs the full list.
  const QStringList arguments(argv, argv + argc);
  // Declared before the application, so it is destroyed after it and the folder exists for as long
  // as Qt may use it.
  const QTemporaryDir runtime_folder;
  qputenv("XDG_RUNTIME_DIR", runtime_folder.path().toUtf8());
  // The platform is chosen while QGuiApplication is constructed, so the variables have to be set
  // before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  // The options are ours alone: Qt sees only the program's name.
  argc = 1;
  // Qt keeps a reference to argc, so argc must live as long as the application. As a parameter of
  // Run it does.
  const QGuiApplication application(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Plays Tavlin off screen and takes a picture of every screen and popup.");
  parser.addOptions({
      {"out", "Write the pictures and their contact sheet into this folder.", "DIR"},
      {"locale", "Play in this language (en_US).", "CODE", "en_US"},
      {"size", "Play in a window of this size (450x800).", "WxH", "450x800"},
      {"chapter", "Take only this part of the tour.", "NAME"},
      {{"h", "help"}, "Show this help."},
      {{"v", "version"}, "Show the version."},
  });
  // parse() hands errors back, where process() would print them and end the program itself. Thrown
  // as an OptionError, they reach main and give exit code 2.
  if (!parser.parse(arguments)) throw OptionError(parser.errorText());
  // Help comes before version, and both work without --out, because ReadOptions is called only
  // when neither is set.
  if (parser.isSet("help")) {
    // Qt would name the program by the path it was started with.
    std::cout << "Usage: tavlin-tour [options]\n"
              << parser.helpText().section('\n', 1).toStdString();
  } else if (parser.isSet("version")) {
    std::cout << "tavlin-tour " TAVLIN_VERSION "\n";
  } else if (!TakeTour(ReadOptions(parser))) {
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tavlin::tour

int main(int argc, char** argv) {
  try {
    return tavlin::tour::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tavlin-tour: " << error.what() << '\n';
    // The cast gives null for any other exception, so only an OptionError ends with 2. Faults met
    // on the tour don't come through here: Run returns EXIT_FAILURE for them.
    const bool bad_option = dynamic_cast<const tavlin::OptionError*>(&error);
    return bad_option ? tavlin::tour::kBadOption : EXIT_FAILURE;
  }
}
