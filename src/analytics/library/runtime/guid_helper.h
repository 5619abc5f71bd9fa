#pragma once

#include <QString>
#include <QUuid>

/// The name under which the collector knows a device.
namespace tavlin::analytics::GuidHelper {

/// Whether this is the identifier that all devices without one of their own report.
bool IsBlacklisted(const QString& identifier);

QString GetDevicePseudoId(const QUuid& fallback);

}  // namespace tavlin::analytics::GuidHelper
