/*
 * Saves each picture under a running number as it arrives and keeps a small copy in memory, from
 * which the contact sheet is drawn at the end. The number of copies serves as the count, so
 * numbering, `size()` and the sheet's layout agree. Creating an album clears the numbered pictures
 * and the sheet from its folder.
 */
#include "tools/tour/album.h"

#include <QPainter>
#include <QRegularExpression>

#include "engine/core/format.h"

namespace tavlin::tour {
namespace {

constexpr QSize kThumbnail{225, 400};
constexpr int kCaptionHeight = 24;
constexpr int kGap = 12;
constexpr int kColumns = 14;

}  // namespace

Album::Album(const QString& folder) : folder_(folder) {
  if (!folder_.mkpath(".")) throw Error("Cannot create the folder " + folder);
  // The pictures of an earlier tour would mix with these, under numbers that no longer match.
  static const QRegularExpression kOurs(R"(^(\d{3}-.+|contact-sheet)\.png$)");
  for (const QString& name : folder_.entryList({"*.png"}, QDir::Files)) {
    // `001-home.png` and `contact-sheet.png` are removed, while `notes.png` and `12-home.png`
    // stay.
    if (kOurs.match(name).hasMatch() && !folder_.remove(name)) {
      throw Error("Cannot remove the earlier picture " + folder_.absoluteFilePath(name));
    }
  }
}

void Album::Add(const QString& name, const QImage& picture, const QSet<QUrl>& templates) {
  const QString caption = QString::number(size() + 1).rightJustified(3, '0') + '-' + name;
  // Saved before anything is recorded, so a failed write leaves the count as it was.
  Save(caption, picture);
  thumbnails_.push_back(
      {caption, picture.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation)});
  templates_ += templates;
}

QString Album::WriteContactSheet() const {
  const QSize cell = kThumbnail + QSize(kGap, kCaptionHeight + kGap);
  // Rounds up: 14 pictures take one row and 15 take two.
  const int rows = (size() + kColumns - 1) / kColumns;
  QImage sheet(kGap + std::min(size(), kColumns) * cell.width(), kGap + rows * cell.height(),
               QImage::Format_RGB32);
  sheet.fill(Qt::black);

  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  painter.setFont(QFont("Quicksand", 10, QFont::Bold));
  for (int index = 0; const auto& [caption, image] : thumbnails_) {
    // A cell is 237 by 436, so picture 15, counted from 0, is in the second column and row, at
    // (249, 448).
    const QPoint corner(kGap + index % kColumns * cell.width(),
                        kGap + index / kColumns * cell.height());
    painter.drawImage(corner, image);
    painter.drawText(corner.x(), corner.y() + image.height(), image.width(), kCaptionHeight,
                     Qt::AlignCenter, caption);
    ++index;
  }
  painter.end();
  return Save("contact-sheet", sheet);
}

QString Album::Save(const QString& name, const QImage& image) const {
  const QString path = folder_.absoluteFilePath(name + ".png");
  if (!image.save(path)) throw Error("Cannot write " + path);
  return path;
}

}  // namespace tavlin::tour
