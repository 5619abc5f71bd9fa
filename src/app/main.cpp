// tavlin: the game in its window.

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScopeGuard>

#include <csignal>
#include <iostream>

#include "app/launch.h"
#include "app/options.h"
#include "engine/audio/audio_source.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

constexpr int kBadOption = 2;
constexpr QSize kWindowSize{450, 800};

volatile std::sig_atomic_t quit_signalled = 0;

void Complain(const char* line) { std::cerr << "tavlin: " << line << '\n'; }

/// Without a display Qt prints a page about its plug-ins and aborts.
std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv) {
  const auto previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg) return;
        Complain("Cannot open a display. Start the game from a desktop session.");
        std::_Exit(EXIT_FAILURE);
      });
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(previous);
  return application;
}

/// The first signal quits after the current frame; a second one kills.
void QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM}) {
    std::signal(number, [](int received) {
      quit_signalled = 1;
      std::signal(received, SIG_DFL);
    });
  }
  FrameLoop::Instance().EveryFrame(Phase::kInput, qApp, [] {
    if (quit_signalled) FrameLoop::Instance().Quit();
  });
}

void OpenWindow() {
  Stage& stage = Stage::Instance();
  QQuickWindow& window = *stage.window();
  window.setTitle("Tavlin");
  window.setIcon(QPixmap::fromImage(Resources::LoadImage("icons/app")));
  // Beside the canvas, the scene's own background goes on.
  window.setColor(ColorOf(FindWithTag("Canvas")));
  stage.Show(kWindowSize);
}

void Play(const Options& options, char** argv) {
  // The options are ours alone: Qt sees only the program's name.
  int argc = 1;
  const auto application = ConnectToDisplay(argc, argv);
  const auto shutdown = qScopeGuard(ResetProcess);
  QuitOnSignals();
  AudioSource::UseSoundDevice();
  Launch(options);
  OpenWindow();
  Stage::Instance().Run();
}

void Run(int argc, char** argv) {
  const Options options = Options::Parse(QStringList(argv, argv + argc));
  switch (options.request) {
    case Options::Request::kPlay:
      return Play(options, argv);
    case Options::Request::kHelp:
      std::cout << Options::HelpText().toStdString();
      return;
    case Options::Request::kVersion:
      std::cout << "tavlin " TAVLIN_VERSION "\n";
      return;
  }
}

}  // namespace
}  // namespace tavlin

int main(int argc, char** argv) {
  try {
    tavlin::Run(argc, argv);
    return EXIT_SUCCESS;
  } catch (const tavlin::OptionError& error) {
    tavlin::Complain(error.what());
    return tavlin::kBadOption;
  } catch (const std::exception& error) {
    tavlin::Complain(error.what());
    return EXIT_FAILURE;
  }
}
