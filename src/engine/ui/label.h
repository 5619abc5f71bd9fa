#pragma once

#include <QColor>
#include <QQuickItem>

class QQuickText;

namespace tavlin {

/// A text; the kit's `Label`. It is plain unless marked `rich`, and draws U+2010 and U+2011 as the
/// coin and the joker. Given a width, one line shrinks to fit and is then elided; with `wrap` it
/// grows downwards instead, and never ends a line where the text joins (a no-break space, a word
/// joiner, a glyph) unless what is joined is wider than the label. It is centred vertically in a
/// taller item.
class Label : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(QString family MEMBER family_ NOTIFY styleChanged)
  Q_PROPERTY(double size MEMBER size_ NOTIFY sizeChanged)
  Q_PROPERTY(bool bold READ bold WRITE SetBold NOTIFY styleChanged)
  Q_PROPERTY(bool italic MEMBER italic_ NOTIFY styleChanged)
  /// Qt's styled text: <b>, <i>, <u>, <font color>, <a href>.
  Q_PROPERTY(bool rich MEMBER rich_ NOTIFY richChanged)
  Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY styleChanged)
  /// Text.AlignLeft, Text.AlignHCenter or Text.AlignRight.
  Q_PROPERTY(int align MEMBER align_ NOTIFY styleChanged)

 public:
  Label();

  QString text() const { return text_; }
  /// Never give a rich label outside text this way: see `SetFormatted`.
  void SetText(const QString& text);
  /// Fills "{0}"… of `pattern`; a rich label escapes the arguments. Throws `FormatError`.
  void SetFormatted(const QString& pattern, QStringList arguments);

  QColor color() const;
  void SetColor(const QColor& color);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  bool italic() const { return italic_; }
  bool rich() const { return rich_; }

  /// Whether some of the text could not be shown.
  bool IsCutOff() const;
  /// The targets of a rich label's links, and the one under a point (empty beside every link).
  QStringList Links() const;
  QString LinkAt(QPointF world_point) const;

 signals:
  void textChanged();
  void colorChanged();
  void styleChanged();
  void sizeChanged();
  void richChanged();

 private:
  void classBegin() override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Refresh();
  void Place();
  void Centre();
  /// Moves the end of a line that is being laid out away from where the text joins.
  void KeepJoined(QObject* shown) const;

  QQuickText* item_;
  QString text_;
  QString family_;
  double size_ = 40;
  bool bold_ = true;
  bool italic_ = false;
  bool rich_ = false;
  bool wrap_ = false;
  int align_ = Qt::AlignLeft;
};

/// `text`, such as an address or a path, as a wrapped label is to show it: a line may end after
/// one of `separators` and nowhere else, not at a space or a hyphen within a name. The marks that
/// say so are not seen.
QString BreakableOnlyAfter(QStringView text, QStringView separators);

}  // namespace tavlin
