#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QUrl>

#include <vector>

namespace tavlin::tour {

/// The tour's pictures, as numbered files in a folder. Whatever cannot be written throws `Error`.
class Album {
 public:
  explicit Album(const QString& folder);

  /// `templates` are the QML files whose objects are in the picture.
  void Add(const QString& name, const QImage& picture, const QSet<QUrl>& templates = {});
  bool Shows(const QUrl& template_file) const { return templates_.contains(template_file); }
  /// Returns the path of the file.
  QString WriteContactSheet() const;

  QString folder() const { return folder_.absolutePath(); }
  int size() const { return static_cast<int>(thumbnails_.size()); }

 private:
  struct Thumbnail {
    QString caption;
    QImage image;
  };

  QString Save(const QString& name, const QImage& image) const;

  QDir folder_;
  std::vector<Thumbnail> thumbnails_;
  QSet<QUrl> templates_;
};

}  // namespace tavlin::tour
