/*
 * Paints avatars, cup badges and skylines from simple shapes and returns them as PNG bytes. Each
 * public function asks its own static cache, which runs the matching paint function only on a
 * miss; that function hands its shapes to Draw, which sets up the canvas and encodes the result.
 * What varies in a face or a skyline comes from Dice seeded with the avatar's number or the cup's
 * index, so a picture dropped from the cache comes out the same when it is drawn again.
 */
#include "local_server/pictures/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <deque>
#include <map>
#include <mutex>

#include "local_server/rules/dice.h"

namespace tavlin::server {
namespace {

constexpr QSize kIconSize(256, 256);
constexpr int kHalfTurn = 180 * 16;  // In the unit of QPainter's arcs.

/// The drawing gets a canvas 100 units wide, and no outline.
QByteArray Draw(QSize size, const std::function<void(QPainter&)>& drawing) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Both axes scale by the width, so a unit is square and the height follows from the shape: 1080
  // by 540 pixels make 100 by 50 units.
  painter.scale(size.width() / 100.0, size.width() / 100.0);
  painter.setPen(Qt::NoPen);
  drawing(painter);
  painter.end();

  QBuffer png;
  image.save(&png, "PNG");
  return png.data();
}

void Oval(QPainter& painter, const QColor& colour, QPointF centre, qreal rx, qreal ry) {
  painter.setBrush(colour);
  painter.drawEllipse(centre, rx, ry);
}

QPen Stroke(const QColor& colour, qreal width) {
  return {colour, width, Qt::SolidLine, Qt::RoundCap};
}

/// Pictures already drawn, since each depends on its key alone and drawing one takes milliseconds.
/// Past `kept` pictures the oldest go. Any thread may ask.
template <class Key>
class Drawn {
 public:
  explicit Drawn(size_t kept) : kept_(kept) {}

  QByteArray Get(const Key& key, const std::function<QByteArray()>& draw) {
    {
      const std::scoped_lock lock(mutex_);
      if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    }
    // Outside the lock, so that one drawing holds up no other picture.
    QByteArray picture = draw();
    const std::scoped_lock lock(mutex_);
    // Two threads can miss the same key and both draw it. Only the first to get here adds it, and
    // the key is queued only then, so order_ holds each key of the map once.
    if (pictures_.emplace(key, picture).second) {
      order_.push_back(key);
      // Age counts from insertion, as a hit does not move its key. With 256 kept, the 257th
      // picture pushes out the first.
      if (order_.size() > kept_) {
        pictures_.erase(order_.front());
        order_.pop_front();
      }
    }
    return picture;
  }

 private:
  const size_t kept_;
  std::mutex mutex_;
  std::map<Key, QByteArray> pictures_;
  std::deque<Key> order_;
};

QByteArray PaintAvatar(int64_t number) {
  constexpr std::array kSkins{"#F8D9C0", "#EDBB94", "#D29B6E", "#A8714A", "#7D5236"};
  constexpr std::array kHairs{"#2E2A33", "#5A3A28", "#A5582E", "#E0B252", "#B9B6BE"};
  const QColor ink("#2B2D42");

  Dice dice{number};
  // Every roll moves the sequence on, here and in the drawing below, so adding, dropping or
  // reordering one changes the faces that existing numbers give.
  const int hue = dice.Below(360);
  const QColor skin(dice.OneOf(kSkins));
  const QColor hair(dice.OneOf(kHairs));
  return Draw(kIconSize, [&](QPainter& painter) {
    painter.fillRect(0, 0, 100, 100, QColor::fromHsl(hue, 150, 210));
    // Later shapes cover earlier ones, so this hair has to come before the body and the head.
    // Style 2 adds nothing here.
    const int style = dice.Below(3);
    if (style == 0) Oval(painter, hair, {50, 53}, 29, 33);
    if (style == 1) Oval(painter, hair, {50, 18}, 10, 9);
    Oval(painter, QColor::fromHsl((hue + 150) % 360, 120, 120), {50, 102}, 34, 27);
    Oval(painter, hair, {50, 42}, 25, 23);
    Oval(painter, skin, {50, 51}, 22, 24);
    Oval(painter, hair, {44.0 + dice.Below(13), 30}, 17, 8);
    for (const qreal x : {41, 59}) Oval(painter, ink, {x, 51}, 2.4, 2.8);

    painter.setPen(Stroke(ink, 1.8));
    // Starts 20 degrees below three o'clock and runs 140 degrees clockwise, since negative angles
    // turn that way: the lower part of the oval, a smile.
    painter.drawArc(QRectF(43, 56, 14, 10), -kHalfTurn / 9, -kHalfTurn * 7 / 9);
    if (dice.Below(4) > 0) return;
    // One face in four gets here. The mouth's pen is still set, so a transparent fill leaves just
    // the outlines, as glasses around the eyes.
    for (const qreal x : {41, 59}) Oval(painter, Qt::transparent, {x, 51}, 7.5, 7);
  });
}

QByteArray PaintBadge(const Cup& cup) {
  const QColor accent(cup.accent);
  return Draw(kIconSize, [&](QPainter& painter) {
    Oval(painter, accent, {50, 50}, 49, 49);
    // Covers all but a rim 6 units wide of the disc below.
    Oval(painter, QColor(cup.dark), {50, 50}, 43, 43);

    QPainterPath trophy({34, 27});
    trophy.lineTo(66, 27);
    trophy.cubicTo(66, 48, 62, 56, 53, 59);
    trophy.lineTo(53, 69);
    trophy.lineTo(47, 69);
    trophy.lineTo(47, 59);
    trophy.cubicTo(38, 56, 34, 48, 34, 27);
    painter.fillPath(trophy, accent);
    painter.setPen(Stroke(accent, 3.5));
    // Both handles start at the top of their oval. The positive span runs anticlockwise down the
    // left side, the negative one clockwise down the right.
    painter.drawArc(QRectF(25, 33, 20, 17), kHalfTurn / 2, kHalfTurn);
    painter.drawArc(QRectF(55, 33, 20, 17), kHalfTurn / 2, -kHalfTurn);
    painter.setPen(Stroke(accent, 6));
    painter.drawLine(40, 71, 60, 71);
  });
}

QByteArray PaintSkyline(const Cup& cup) {
  constexpr int kGround = 50;
  // The seed is the cup's position in kCups, so the reference must be to an element of that array,
  // not to a copy.
  Dice dice{&cup - kCups.data()};
  return Draw({1080, 540}, [&](QPainter& painter) {
    painter.setOpacity(0.2);
    Oval(painter, QColor(cup.accent), {80, 15}, 8, 8);
    for (const int tallest : {26, 15}) {
      QPainterPath row({0, kGround});
      for (int x = 0; x < 100;) {
        const int width = 5 + dice.Below(6);
        // A third of the height is fixed and the rest is rolled. For 26 the eaves lie 8 to 24
        // units above the ground, for 15 they lie 5 to 14 above it.
        const int eaves = kGround - tallest / 3 - dice.Below(tallest * 2 / 3);
        row.lineTo(x, eaves);
        // Half the houses get a gable 3 units high; for the others this point lies level with the
        // eaves and the roof is flat.
        row.lineTo(x + width / 2.0, eaves - 3 * dice.Below(2));
        x += width;
        row.lineTo(x, eaves);
      }
      // The last house may reach past the right edge, so the wall comes down where the row ended
      // and not at 100.
      row.lineTo(row.currentPosition().x(), kGround);
      painter.setOpacity(0.4);
      painter.fillPath(row, QColor(cup.dark));
    }
  });
}

}  // namespace

QByteArray DrawAvatar(int64_t number) {
  // A few kilobytes each; players show far fewer faces at once.
  static Drawn<int64_t> avatars(256);
  return avatars.Get(number, [&] { return PaintAvatar(number); });
}

QByteArray DrawBadge(const Cup& cup) {
  // Room for as many badges as there are cups, so none has to be drawn again.
  static Drawn<QString> badges(std::size(kCups));
  return badges.Get(cup.city, [&] { return PaintBadge(cup); });
}

QByteArray DrawSkyline(const Cup& cup) {
  static Drawn<QString> skylines(std::size(kCups));
  return skylines.Get(cup.city, [&] { return PaintSkyline(cup); });
}

}  // namespace tavlin::server
