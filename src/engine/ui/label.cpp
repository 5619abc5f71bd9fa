#include "engine/ui/label.h"

#include <QQmlContext>
#include <QRegularExpression>
#include <private/qquicktext_p.h>

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

constexpr QChar kCoin = u'\u2010';
constexpr QChar kJoker = u'\u2011';
constexpr double kSmallestFit = 0.55;

QString WithGlyphs(QString markup, double size) {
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

}  // namespace tavlin

#include "moc_label.cpp"
