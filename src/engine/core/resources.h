#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// The files of `assets/`, which are compiled into the program. A path is relative to that folder.
namespace tavlin::Resources {

std::optional<QByteArray> Read(const QString& path);

/// The paths of the files directly in a folder, sorted by name.
QStringList List(const QString& folder);

/// The address of `images/<path>.svg` or `.png`; empty when there is neither.
QUrl ImageUrl(const QString& path);

/// That picture's pixels; null when there is none.
QImage LoadImage(const QString& path);

}  // namespace tavlin::Resources
