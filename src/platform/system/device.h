#pragma once

#include <QLocale>
#include <QString>

namespace tavlin {

/// What the system says about itself and about this application. Main thread only.
class IDevice {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  virtual ~IDevice() = default;

  /// Kernel, distribution and version as three words: "Linux debian 12".
  virtual QString OperatingSystem() const = 0;
  /// The system's name and its version apart, as people read them: "Linux debian" and "12".
  virtual QString SystemName() const = 0;
  virtual QString SystemVersion() const = 0;
  /// Brand, family and version, as far as they are known: "LENOVO ThinkPad T14".
  virtual QString DeviceModel() const = 0;
  /// 32 hexadecimal digits, drawn at random once per installation.
  virtual QString UniqueIdentifier() = 0;
  virtual QLocale Locale() const = 0;

  virtual QString AppVersion() const = 0;
  /// Tells two builds of one version apart.
  virtual QString BuildId() const = 0;

  /// True unless the system knows that it is off line.
  virtual bool IsInternetReachable() const = 0;

  /// `kNeverSleep` keeps the screen awake; `kSystemSleepSetting` hands it back to the system.
  virtual void SetScreenSleepTimeout(int timeout) = 0;

  /// The two halves of the locale's name: "pt" and "BR". The "C" locale has no country.
  QString LocaleLanguage() const { return Locale().name().section('_', 0, 0); }
  QString LocaleCountry() const { return Locale().name().section('_', 1, 1); }
};

}  // namespace tavlin
