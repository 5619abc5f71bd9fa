/*
 * Paints a tile from a picture that is drawn once and then reused. Paint picks between an exact
 * pixel copy for a tile at rest and a smooth scaled draw for one that moves or turns. Both take
 * the pixmap from Picture, which tries the tile's own last picture, then the shared QPixmapCache,
 * and calls Draw only when both miss.
 */
#include "game_board/letters/letter_face.h"

#include <QPainter>
#include <QPixmapCache>

#include <tuple>

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/stage.h"
#include "foundation/colors/color_util.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/skins/gameboard_skin_controller.h"

namespace tavlin {

namespace {

// The tile is drawn on a square of this side, with a margin that parts it from its neighbours.
constexpr double kSide = 100;
// The edge is this same shape 7 lower, so it ends at 3 + 87 + 7 = 97 and leaves a margin of 3
// below, as on the other sides.
constexpr QRectF kFace(3, 3, 94, 87);
constexpr double kEdge = 7;
constexpr double kRadius = 18;
constexpr int kLightFace = 175;

}  // namespace

TAVLIN_QML_TYPE(LetterFace)

LetterFace::LetterFace() {
  // Every property here notifies through this one signal, so setting any of them from QML repaints
  // the tile.
  connect(this, &LetterFace::changed, this, &QQuickItem::update);
  GameboardSkinController::OnChangeSkin().Add(this, [this] { update(); });
}

void LetterFace::Paint(QPainter& painter) const {
  const double pixelsPerUnit = Stage::Instance().PixelsPerUnit();
  const QTransform toDevice = painter.deviceTransform();
  const bool upright = toDevice.type() <= QTransform::TxScale && flip_ == 1;
  // The copy is right only without rotation, shear or flip and at the stage's own scale. The
  // comparison is made in float so that tiny rounding differences in the transform do not force
  // the slow path.
  if (upright && qFuzzyCompare(float(toDevice.m11()), float(pixelsPerUnit))) {
    // At rest the picture is copied pixel for pixel, which is sharp and quick.
    const double ratio = painter.device()->devicePixelRatio();
    QPixmap picture = Picture(qRound(width() * pixelsPerUnit));
    if (ratio != 1) picture.setDevicePixelRatio(ratio);
    painter.resetTransform();
    // The origin is rounded to a whole device pixel, then divided by the ratio because the reset
    // painter counts in logical units again.
    painter.drawPixmap(QPointF(toDevice.map(QPointF()).toPoint()) / ratio, picture);
    return;
  }
  // The picture has at least 0.75 pixels per unit, so a tile 64 wide on a stage at 0.5 is scaled
  // down from 48 pixels, not copied from 32.
  const QPixmap picture = Picture(qRound(width() * std::max(pixelsPerUnit, 0.75)));
  // Narrows the tile evenly from both sides: width 80 at flip 0.5 gives an inset of 20 left and
  // right, so 40 remain around the same centre.
  const double inset = width() * (1 - flip_) / 2;
  // The picture's rim is clear, so its edges need no antialiasing; the smooth transform alone
  // keeps a turning tile from looking ragged, at a fraction of the cost.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(boundingRect().adjusted(inset, 0, -inset, 0), picture, picture.rect());
}

QPixmap LetterFace::Picture(int pixels) const {
  if (pixels <= 0) return {};
  const QColor color = ColorUtil::GetRealColor(LetterColorAnimHelper::ColorOf(shade_));
  Drawn wanted{pixels, color.rgb(), mark_, shade_ == dottedShade, letter, {}};
  if (std::tie(wanted.pixels, wanted.color, wanted.mark, wanted.dotted, wanted.letter) ==
          std::tie(drawn_.pixels, drawn_.color, drawn_.mark, drawn_.dotted, drawn_.letter) &&
      !drawn_.picture.isNull()) {
    return drawn_.picture;
  }

  const QString key =
      Format("tile {0} {1} {2} {3} {4}", pixels, wanted.color, int{mark_}, wanted.dotted, letter);
  if (!QPixmapCache::find(key, &wanted.picture)) {
    wanted.picture = QPixmap(pixels, pixels);
    wanted.picture.fill(Qt::transparent);
    {
      // This painter must end before the pixmap goes into the cache, hence the block around it.
      QPainter painter(&wanted.picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(pixels / kSide, pixels / kSide);
      Draw(painter, color, ColorUtil::GetRealDarkColor(LetterColorAnimHelper::ColorOf(shade_)));
    }
    QPixmapCache::insert(key, wanted.picture);
  }
  drawn_ = std::move(wanted);
  return drawn_.picture;
}

void LetterFace::Draw(QPainter& painter, const QColor& color, const QColor& edge) const {
  // Pure yellow has a grey value of 215, above 175, and takes the dark ink; pure blue has 39 and
  // takes the light one.
  const QColor ink = qGray(color.rgb()) > kLightFace ? darkInk_ : lightInk_;
  painter.setPen(Qt::NoPen);
  painter.setBrush(edge);
  painter.drawRoundedRect(kFace.translated(0, kEdge), kRadius, kRadius);
  painter.setBrush(color);
  painter.drawRoundedRect(kFace, kRadius, kRadius);

  painter.setBrush(ink);
  if (shade_ == dottedShade) painter.drawEllipse(QPointF(79, 21), 6, 6);
  if (mark_ == Underlined) painter.drawRoundedRect(QRectF(36, 76, 28, 5), 2.5, 2.5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ink, 4));
  if (mark_ == Ringed) painter.drawRoundedRect(kFace.adjusted(7, 7, -7, -7), 12, 12);

  QFont font(family_, -1, QFont::Bold);
  // The size is in units of the 100-wide square, so the painter's scale fits the letter to any
  // picture size.
  font.setPixelSize(56);
  font.setHintingPreference(QFont::PreferNoHinting);
  painter.setFont(font);
  painter.drawText(kFace, Qt::AlignCenter, letter);
}

}  // namespace tavlin

#include "moc_letter_face.cpp"
