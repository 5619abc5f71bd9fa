// tavlin-server: the local game server on its own, so that several clients can meet on it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "local_server/game_server.h"
#include "local_server/http_front.h"
#include "local_server/scenarios/scenarios.h"

namespace tavlin::server {
namespace {

// Exit status for a command line that cannot be used, so that a script can tell it from other
// failures, which end with EXIT_FAILURE.
constexpr int kBadOption = 2;

// Reads an option as a whole number from 0 to `most`. Text that is no number, or overflows 64
// bits, leaves `ok` false and ends in the same error as a number out of range: "--port 70000"
// gives "--port takes a number from 0 to 65535".
int64_t Number(const QCommandLineParser& parser, const QString& option, int64_t most) {
  bool ok = false;
  const int64_t number = parser.value(option).toLongLong(&ok);
  if (ok && number >= 0 && number <= most) return number;
  throw std::invalid_argument("--" + option.toStdString() + " takes a number from 0 to " +
                              std::to_string(most));
}

// Returns only if there is something left to run: help and version end the process in here, and a
// faulty command line throws std::invalid_argument.
void Parse(QCommandLineParser& parser) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // A 32-bit number, so the default seed always passes the range check in Number.
  const QString seed = QString::number(QRandomGenerator::system()->generate());
  parser.setApplicationDescription("The game server of Tavlin, for clients on this machine.");
  parser.addOptions({
      {"port", "Listen on this port (8470); 0 takes any free one.", "N", "8470"},
      {"data-dir", "Keep accounts and games in this folder.", "DIR", folder},
      {"seed", "Make racks and the computer's moves repeatable.", "N", seed},
      {"scenario", "Start new accounts in a prepared state; \"help\" lists them.", "NAME"},
      {{"h", "help"}, "Show this help."},
      {{"v", "version"}, "Show the version."},
  });
  // Unlike process(), parse() leaves the error to the caller, so it reaches the handler in main
  // and its exit status.
  if (!parser.parse(QCoreApplication::arguments())) {
    throw std::invalid_argument(parser.errorText().toStdString());
  }
  if (parser.isSet("help")) {
    // Qt would name the program by the path it was started with.
    std::cout << "Usage: tavlin-server [options]\n"
              << parser.helpText().section('\n', 1).toStdString();
    std::exit(EXIT_SUCCESS);
  }
  if (parser.isSet("version")) parser.showVersion();
  if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
    throw std::invalid_argument("unexpected argument '" + rest.first().toStdString() + "'");
  }
}

// Runs until SIGINT or SIGTERM. On return `front` is destroyed before `server`, which it was
// given, so their order of declaration matters.
void Serve(const ServerOptions& options, int port) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  GameServer server(options);
  const HttpFront front(server, port);
  // Flushed because output to a pipe or file is buffered, and the process is about to wait.
  std::cout << "listening on " << front.Url().toStdString() << '\n' << std::flush;
  int received = 0;
  // A signal that came during the start stayed pending, being blocked, and ends the wait at once.
  sigwait(&quit, &received);
}

void Run() {
  QCommandLineParser parser;
  Parse(parser);
  if (parser.value("scenario") == "help") {
    for (const Scenario& scenario : Scenarios()) {
      std::cout << std::left << std::setw(20) << scenario.name << scenario.description << '\n';
    }
    return;
  }
  Serve({.data_folder = parser.value("data-dir"),
         .seed = Number(parser, "seed", std::numeric_limits<int64_t>::max()),
         .scenario = parser.value("scenario")},
        static_cast<int>(Number(parser, "port", std::numeric_limits<uint16_t>::max())));
}

}  // namespace
}  // namespace tavlin::server

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  // Must come before Run, since the default data folder that Parse asks Qt for contains this name.
  QCoreApplication::setApplicationName("tavlin-server");
  QCoreApplication::setApplicationVersion(TAVLIN_VERSION);
  // Qt's picture readers tell of every fault that they meet, and any program may upload a faulty
  // picture: its refusal says why.
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
  try {
    tavlin::server::Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tavlin-server: " << error.what() << '\n';
    const bool bad_option = dynamic_cast<const std::invalid_argument*>(&error) != nullptr;
    return bad_option ? tavlin::server::kBadOption : EXIT_FAILURE;
  }
}
