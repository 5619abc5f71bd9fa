#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  const QTemporaryDir runtime_folder;
  qputenv("XDG_RUNTIME_DIR", runtime_folder.path().toUtf8());
  // The share sheet saves into the user's pictures, and the picker browses them.
  const QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
