// The least that a Qt Quick program costs: a window of the game's size with one line of text.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "tools/benchmarks/program/subjects/figures.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQmlApplicationEngine qml;
  qml.loadData(
      "import QtQuick; Window { visible: true; width: 450; height: 800; Text { text: 'Tavlin' } }");
  const auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().at(0));
  QObject::connect(window, &QQuickWindow::afterRendering, [] {
    tavlin::Report("first_frame");
    tavlin::Report("peak_memory", tavlin::Megabytes("VmHWM"));
    QCoreApplication::exit();
  });
  return QGuiApplication::exec();
}
