#include "engine/ui/label.h"

#include <QQmlContext>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <private/qquickstyledtext_p.h>
#include <private/qquicktext_p_p.h>

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"

// Qt keeps the type of its lines to itself, so a connection to its signal must not ask for it.
Q_DECLARE_OPAQUE_POINTER(QQuickTextLine*)

namespace tavlin {
namespace {

constexpr QChar kCoin = u'\u2010';
constexpr QChar kJoker = u'\u2011';
constexpr double kSmallestFit = 0.55;

/// What holds the characters on either side of it on one line: the no-break spaces, the word
/// joiners, and the hair spaces around a glyph.
bool IsJoint(QChar c) {
  return c == QChar::Nbsp || c == u'\u202F' || c == u'\u2007' || c == u'\u2060' || c == u'\uFEFF' ||
         c == u'\u200A';
}

QString WithGlyphs(QString markup, double size) {
  // Qt's styled text reads a no-break space as a blank, where a line may break; written as a
  // character reference it holds.
  for (const auto& [space, reference] :
       {std::pair{u'\u00A0', "&nbsp;"}, {u'\u202F', "&#8239;"}, {u'\u2007', "&#8199;"}}) {
    markup.replace(space, reference);
  }
  for (const auto& [glyph, image] : {std::pair{kCoin, "icons/coin"}, {kJoker, "icons/joker"}}) {
    if (!markup.contains(glyph)) continue;
    // Room for a picture is made of spaces of the font around it, and the last of them is
    // only partly covered. In the smallest font that remainder is too narrow to be seen, so a
    // comma after the glyph sits as close to it as it would to a letter.
    markup.replace(
        glyph,
        Format(R"(&#8202;<font size="1"><img src="{0}" width="{1}" height="{1}" align="middle">)"
               "</font>&#8202;",
               Resources::ImageUrl(image).toString(), qRound(size)));
  }
  return markup.replace(u'\n', "<br>");
}

char32_t FirstOf(QStringView text) {
  return text.size() > 1 && QChar::isSurrogate(text[0].unicode())
             ? QChar::surrogateToUcs4(text[0], text[1])
             : text[0].unicode();
}

/// A letter or a digit that a line never leaves from the one beside it of the same kind, which is
/// not so in the scripts whose words are not set apart by spaces.
bool IsWithinWord(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Yi:
      return false;
    default:
      return QChar::isLetterOrNumber(c);
  }
}

}  // namespace

TAVLIN_QML_TYPE_AS(Label, "LabelBase")

Label::Label() : item_(new QQuickText(this)) {
  // Qt's default would render HTML from a player's name.
  item_->setTextFormat(QQuickText::PlainText);
  for (const auto changed : {&Label::styleChanged, &Label::sizeChanged, &Label::richChanged}) {
    connect(this, changed, this, &Label::Refresh);
  }
  connect(item_, &QQuickItem::implicitWidthChanged, this,
          [this] { setImplicitWidth(std::ceil(item_->implicitWidth())); });
  connect(item_, &QQuickItem::implicitHeightChanged, this,
          [this] { setImplicitHeight(item_->implicitHeight()); });
  connect(item_, &QQuickText::contentSizeChanged, this, &Label::Centre);
}

void Label::KeepJoined(QObject* shown) const {
  QQuickTextPrivate* text = QQuickTextPrivate::get(item_);
  QSet<int> pictures;
  if (text->extra.isAllocated()) {
    for (const QQuickStyledTextImgTag* picture : text->extra->imgTags)
      pictures << picture->position;
  }
  const QString laid = text->layout.text();
  // Qt breaks a line after a space of its own before a picture, after a hair space, and
  // after a hyphen before a word joiner; such a line ends at a break before instead, unless
  // what is joined is wider than the line and would have to be cut anywhere.
  const auto parts = [&](int at) {
    return at > 0 && at < laid.size() &&
           (pictures.contains(at) || IsJoint(laid[at]) || IsJoint(laid[at - 1]));
  };
  QTextLine line = text->layout.lineAt(text->layout.lineCount() - 1);
  const auto end = [&] { return line.textStart() + line.textLength(); };
  const double width = shown->property("width").toDouble();
  double shorter = width;
  line.setLineWidth(width);
  while (parts(end())) {
    shorter = line.cursorToX(end() - 1) - 1;
    line.setLineWidth(shorter);
    const QChar before = end() > line.textStart() ? laid[end() - 1] : QChar();
    if (shorter <= 0 || !(before.isSpace() || before.isPunct())) {
      shorter = width;
      break;
    }
  }
  // A line laid out here goes without its pictures, unless Qt's own geometry of a line places
  // them; the height it finds is the line's, at the place it found.
  const double top = shown->property("y").toDouble();
  double bottom = top;
  text->setLineGeometry(line, shorter, bottom);
  const QPointF placed = line.position();
  shown->setProperty("width", shorter);
  shown->setProperty("height", bottom - top);
  line.setPosition(placed);
}

void Label::SetText(const QString& text) {
  if (std::exchange(text_, text) == text) return;
  Refresh();
  emit textChanged();
}

void Label::SetFormatted(const QString& pattern, QStringList arguments) {
  if (rich_) {
    for (QString& argument : arguments) argument = argument.toHtmlEscaped();
  }
  SetText(FormatList(pattern, arguments));
}

QColor Label::color() const { return item_->color(); }

void Label::SetColor(const QColor& color) {
  if (color == item_->color()) return;
  item_->setColor(color);
  item_->setLinkColor(color);
  emit colorChanged();
}

void Label::SetBold(bool bold) {
  if (std::exchange(bold_, bold) != bold) emit styleChanged();
}

bool Label::IsCutOff() const {
  return !text_.isEmpty() && (item_->truncated() || item_->contentWidth() > width() + 2);
}

QStringList Label::Links() const {
  static const QRegularExpression kLink(R"re(<a\s+href="([^"]*)")re");
  QStringList links;
  if (!rich_) return links;
  for (const auto& match : kLink.globalMatch(text_)) links << match.captured(1);
  return links;
}

QString Label::LinkAt(QPointF world_point) const {
  const QPointF point = FromWorld(item_, world_point);
  return item_->linkAt(point.x(), point.y());
}

void Label::classBegin() {
  QQuickItem::classBegin();
  // The text is laid out once, when the template is complete.
  static_cast<QQmlParserStatus*>(item_)->classBegin();
}

void Label::componentComplete() {
  QQuickItem::componentComplete();
  // Inline pictures are loaded through the QML engine.
  QQmlEngine::setContextForObject(item_, qmlContext(this));
  Refresh();
  item_->componentComplete();
  setImplicitSize(std::ceil(item_->implicitWidth()), item_->implicitHeight());
  Place();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (isComponentComplete() && now.size() != before.size()) Place();
}

void Label::Refresh() {
  if (!isComponentComplete()) return;
  // The medium cut is a family of its own, without a bold one for a rich text's <b>.
  QFont font(bold_ || rich_ ? QStringList{family_} : QStringList{family_ + " Medium", family_});
  font.setPixelSize(std::max(1, qRound(size_)));
  font.setBold(bold_);
  font.setItalic(italic_);
  // The canvas is scaled, so hinting for the unscaled size would space letters unevenly.
  font.setHintingPreference(QFont::PreferNoHinting);
  item_->setFont(font);
  item_->setHAlign(static_cast<QQuickText::HAlignment>(align_));
  item_->setWrapMode(wrap_ ? QQuickText::Wrap : QQuickText::NoWrap);
  item_->setFontSizeMode(wrap_ ? QQuickText::FixedSize : QQuickText::HorizontalFit);
  item_->setMinimumPixelSize(qRound(size_ * kSmallestFit));
  item_->setElideMode(wrap_ ? QQuickText::ElideNone : QQuickText::ElideRight);
  disconnect(item_, &QQuickText::lineLaidOut, this, nullptr);
  if (wrap_) {
    connect(item_, &QQuickText::lineLaidOut, this,
            [this](QQuickTextLine* line) { KeepJoined(line); });
  }
  Place();

  if (rich_ || text_.contains(kCoin) || text_.contains(kJoker)) {
    item_->setText(WithGlyphs(rich_ ? text_ : text_.toHtmlEscaped(), size_));
    item_->setTextFormat(QQuickText::StyledText);
  } else {
    item_->setTextFormat(QQuickText::PlainText);
    item_->setText(text_);
  }
}

void Label::Place() {
  if (widthValid()) item_->setWidth(width());
  Centre();
}

void Label::Centre() { item_->setY((height() - item_->contentHeight()) / 2); }

QString BreakableOnlyAfter(QStringView text, QStringView separators) {
  QString shown;
  shown.reserve(text.size() * 2);
  // Between characters, so that neither a surrogate pair nor a letter and its accent come apart.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = characters.toNextBoundary(); end > 0 && end <= text.size();
       start = end, end = characters.toNextBoundary()) {
    const QStringView character = text.sliced(start, end - start);
    // A line may still end after a space that a word joiner follows.
    const bool space = character.size() == 1 && character.front().isSpace();
    shown += space ? QStringView(u"\u00A0") : character;
    if (end == text.size()) break;
    if (separators.contains(character)) {
      shown += QChar(0x200B);
    } else if (!IsWithinWord(FirstOf(character)) || !IsWithinWord(FirstOf(text.sliced(end)))) {
      shown += QChar(0x2060);
    }
  }
  return shown;
}

}  // namespace tavlin

#include "moc_label.cpp"
