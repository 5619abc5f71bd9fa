#pragma once

#include <QString>

namespace tavlin {

enum class TDeviceLayout { UNKNOWN, PHONE, TABLET, DESKTOP, HANDHELD };

QString ToString(TDeviceLayout layout);

/// What the client tells the game server about the device.
class ISystemInfo {
 public:
  virtual ~ISystemInfo() = default;

  virtual QString DeviceBrand() const = 0;
  virtual QString DeviceFamily() const = 0;
  virtual TDeviceLayout DeviceLayout() const = 0;
  virtual QString DeviceVersion() const = 0;
  virtual QString OSName() const = 0;
  virtual QString OSVersion() const = 0;
  virtual bool IsRatingSupported() const = 0;
  virtual QString LocaleCountry() const = 0;
  virtual QString LocaleLanguage() const = 0;
  virtual QString UDID() const = 0;
};

/// Describes the platform's device as the handheld that the game server knows. All but the
/// identifier is read once.
class AndroidSystemInfo final : public ISystemInfo {
 public:
  AndroidSystemInfo();

  QString DeviceBrand() const override { return Word(model_, 0); }
  QString DeviceFamily() const override { return Word(model_, 1); }
  TDeviceLayout DeviceLayout() const override { return TDeviceLayout::HANDHELD; }
  QString DeviceVersion() const override { return Word(model_, 2); }
  QString OSName() const override { return "android"; }
  QString OSVersion() const override { return Word(operating_system_, 2); }
  bool IsRatingSupported() const override { return true; }
  QString LocaleCountry() const override { return country_; }
  QString LocaleLanguage() const override { return language_; }
  QString UDID() const override;

 private:
  static QString Word(const QString& text, int index);

  QString operating_system_;
  QString model_;
  QString country_;
  QString language_;
};

/// Fixed values and a new identifier each time, for runs during development.
class EditorSystemInfo final : public ISystemInfo {
 public:
  EditorSystemInfo();

  QString DeviceBrand() const override { return kDummy; }
  QString DeviceFamily() const override { return kDummy; }
  TDeviceLayout DeviceLayout() const override { return TDeviceLayout::UNKNOWN; }
  QString DeviceVersion() const override { return kDummy; }
  QString OSName() const override { return kDummy; }
  QString OSVersion() const override { return kDummy; }
  bool IsRatingSupported() const override { return true; }
  QString LocaleCountry() const override { return "FR"; }
  QString LocaleLanguage() const override { return "fr"; }
  QString UDID() const override { return udid_; }

 private:
  static constexpr auto kDummy = "dummy";

  QString udid_;
};

}  // namespace tavlin
