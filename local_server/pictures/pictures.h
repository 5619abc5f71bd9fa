#pragma once

#include <QByteArray>
#include <QString>

#include "local_server/leagues/cups.h"

// The pictures that the server draws itself, as PNG, and the paths it serves them under. Any thread
// may draw them; each is drawn once and kept (the latest few hundred avatars).
namespace tavlin::server {

inline QString AvatarPath(int number) { return QString("/pictures/avatar?id=%1").arg(number); }
inline QString UploadPath(const QString& token) { return "/pictures/upload?token=" + token; }
inline QString BadgePath(const QString& city) { return "/pictures/badge?city=" + city; }
inline QString SkylinePath(const QString& city) { return "/pictures/skyline?city=" + city; }

/// A face; each number gives another.
QByteArray DrawAvatar(int64_t number);

QByteArray DrawBadge(const Cup& cup);

/// Rooftops on a clear ground, to lie over the cup's main colour.
QByteArray DrawSkyline(const Cup& cup);

}  // namespace tavlin::server
