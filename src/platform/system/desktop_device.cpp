/*
 * Answers questions about the machine from Qt, /sys and the session bus. Two things are remembered
 * between calls: the identifier, read or drawn at the first request, and the screen saver's
 * receipt, which tells `SetScreenSleepTimeout` whether the screen is held awake already. A source
 * that is missing leads to a fallback rather than an error.
 */
#include "platform/system/desktop_device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QUuid>

#include "engine/core/log.h"
#include "platform/storage/private_file.h"
#include "platform/version.h"

namespace tavlin {
namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : "";
}

QDBusMessage CallScreenSaver(const QString& method, const QVariantList& arguments) {
  constexpr char kScreenSaver[] = "org.freedesktop.ScreenSaver";
  constexpr int kTimeoutMilliseconds = 250;
  auto call = QDBusMessage::createMethodCall(kScreenSaver, "/org/freedesktop/ScreenSaver",
                                             kScreenSaver, method);
  call.setArguments(arguments);
  // With no screen saver service running, the reply is an error; none is started for the call.
  call.setAutoStartService(false);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, kTimeoutMilliseconds);
}

}  // namespace

QString DesktopDevice::OperatingSystem() const {
  return Format("{0} {1}", SystemName(), SystemVersion());
}

QString DesktopDevice::SystemName() const { return "Linux " + QSysInfo::productType(); }

QString DesktopDevice::SystemVersion() const { return QSysInfo::productVersion(); }

QString DesktopDevice::DeviceModel() const {
  // One word is enough of a brand: "Acme Inc." and "Book 5" give "Acme Book 5".
  const QString vendor = ReadText("/sys/class/dmi/id/sys_vendor").section(' ', 0, 0);
  const QString product = ReadText("/sys/class/dmi/id/product_name");
  if (vendor.isEmpty()) return "Generic PC " + QSysInfo::currentCpuArchitecture();
  return (vendor + ' ' + product).trimmed();
}

QString DesktopDevice::UniqueIdentifier() {
  constexpr qsizetype kDigits = 32;
  if (identifier_.isEmpty()) identifier_ = ReadText(identifier_path_);
  // Only the length is checked, so a missing, empty or cut-off file leads to a new identifier.
  if (identifier_.size() != kDigits) {
    identifier_ = QUuid::createUuid().toString(QUuid::Id128);
    // When this fails the identifier still serves this run, but the next run will not find it.
    if (!WritePrivateFile(identifier_path_, identifier_.toLatin1())) {
      Log::Error("[Device] Cannot write {0}", identifier_path_);
    }
  }
  return identifier_;
}

// The language of messages, which a user can set apart from the formats of numbers and dates.
QLocale DesktopDevice::Locale() const { return QLocale(QLocale::system().uiLanguages().value(0)); }

QString DesktopDevice::AppVersion() const { return kAppVersion; }

QString DesktopDevice::BuildId() const {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // The program file's time stands for the build, in UTC so that the user's time zone does not
  // change it.
  return program.lastModified().toUTC().toString("yyyyMMdd-HHmmss");
}

bool DesktopDevice::IsInternetReachable() const {
  using Network = QNetworkInformation;
  // `instance` is null until a backend is loaded, so the order matters. With no backend, or with
  // an unknown state, the answer is true.
  return !Network::loadBackendByFeatures(Network::Feature::Reachability) ||
         Network::instance()->reachability() != Network::Reachability::Disconnected;
}

void DesktopDevice::SetScreenSleepTimeout(int timeout) {
  const bool keep_awake = timeout == kNeverSleep;
  // A second `kNeverSleep` stops here; it would otherwise take a new receipt and lose the first.
  if (keep_awake == inhibition_.has_value() || QGuiApplication::platformName() == "offscreen") {
    return;
  }
  if (inhibition_) {
    CallScreenSaver("UnInhibit", {*std::exchange(inhibition_, std::nullopt)});
    return;
  }
  const QDBusReply<uint> reply = CallScreenSaver("Inhibit", {"Tavlin", "A game is open"});
  // Without a valid reply nothing is kept, and the next `kNeverSleep` tries again.
  if (reply.isValid()) inhibition_ = reply.value();
}

}  // namespace tavlin
