#include <gmock/gmock.h>

#include <QTextLayout>
#include <private/qquickstyledtext_p.h>
#include <private/qquicktext_p_p.h>

#include "engine/ui/label.h"
#include "foundation/app_globals.h"
#include "foundation/localization/byte_reader.h"
#include "foundation/localization/language_file.h"
#include "foundation/localization/localization.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "shell/labels/label_key_constants.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

TEST(Kit, DrawsEveryPartWithoutCuttingText) {
  Ui ui;
  ui.Load(R"(Page {
    TopBar { id: bar; text: "The kit" }
    ScrollColumn {
      anchors { fill: parent; topMargin: bar.height }
      Row { spacing: 24
        Chip { picture: "icons/coin"; text: "1,250" }
        Chip { picture: "icons/joker"; text: "5" }
        Chip { picture: "icons/ruby"; text: "40" }
        IconButton { icon: "card_giftcard"; color: Theme.card; ink: Theme.pink; Badge { x: 70; text: "2" } }
        Avatar { source: "icons/app" }
      }
      Button { width: parent.width; text: "New game" }
      Row { spacing: 24
        Button { width: 330; text: "Zurücksetzen jetzt"; color: Theme.card }
        Button { icon: "lightbulb"; color: Theme.card; ink: Theme.joker }
        Button { text: "Play"; icon: "check"; interactable: false }
      }
      Row { spacing: 8
        Tile { letter: "T" } Tile { letter: "A"; color: Theme.pink; dotted: true } Toggle { isOn: true } Toggle {}
        Tab { text: "One"; isOn: true } Tab { text: "Two" }
      }
      MenuRow { icon: "settings"; text: "Settings" }
      Field { width: parent.width; placeholder.text: "Your name" }
      ProgressBar { width: parent.width; value: 0.4 }
      Item { width: parent.width; height: 700
        PopupFrame { title.text: "Unknown word"; closable: true
          Paragraph { text: "This word is not in the dictionary. Use 1\u2011 or 200\u2010 to <b>try</b> again?" }
          Button { width: parent.width; color: Theme.joker; text: "Use a joker: 5\u2011" }
          Button { width: parent.width; color: Theme.paper; text: "Skip my turn" }
        }
      }
    }
  })");
  ui.Step();
  EXPECT_EQ(ui.Screenshot("kit").pixelColor(2, 400), QColor("#F3F1EC"));
  EXPECT_THAT(ui.CutOffTexts(), testing::IsEmpty());
}

TEST(Field, PutsTheCursorOfAnEmptyCentredFieldBeforeItsHint) {
  Ui ui;
  SceneObject* field =
      ui.Load("Field { width: 800; align: Text.AlignHCenter; placeholder.text: 'Your name' }");
  ui.Click(field);
  const SceneObject* cursor = ui.WaitFor("cursor");
  const auto* hint = GetComponentInChildren<Label>(field);
  const double hint_left = hint->mapToScene({(hint->width() - hint->implicitWidth()) / 2, 0}).x();
  EXPECT_LT(cursor->mapToScene({cursor->width(), 0}).x(), hint_left);

  ui.Type("Ada");
  EXPECT_GT(cursor->mapToScene({}).x(), field->mapToScene({field->width() / 2, 0}).x());
}

TEST(Label, NeverTakesAnArgumentForMarkup) {
  Ui ui;
  auto* label = GetComponent<Label>(ui.Load("Label { rich: true }"));
  label->SetFormatted(R"(<a href="rules">{0}</a>)", {R"(<a href="trap">Eve</a>)"});
  EXPECT_THAT(label->Links(), testing::ElementsAre("rules"));
}

TEST(Label, ShrinksBeforeItCutsOff) {
  Ui ui;
  auto* label = GetComponent<Label>(ui.Load("Label { width: 300; text: 'Einstellungen ändern' }"));
  EXPECT_GT(label->implicitWidth(), 300);
  EXPECT_FALSE(label->IsCutOff());
  label->SetText(label->text().repeated(3));
  EXPECT_TRUE(label->IsCutOff());
}

TEST(Label, SetsPunctuationAsCloseToAGlyphAsToALetter) {
  Ui ui({1080, 1920});
  auto* label = GetComponent<Label>(ui.Load("Label { size: 42 }"));
  // The rightmost column with ink in it.
  const auto inkEnd = [&](const QString& text) {
    label->SetText(text);
    ui.Step();
    const QImage shot = ui.Screenshot("label_punctuation");
    int end = -1;
    for (int x = 0; x < 600; ++x) {
      for (int y = 0; y < qCeil(label->height()); ++y) {
        if (qGray(shot.pixel(x, y)) < 200) end = x;
      }
    }
    return end;
  };
  for (const QString mark : {",", "."}) {
    const int afterLetter = inkEnd("20o" + mark) - inkEnd("20o");
    for (const QString glyph : {"\u2010", "\u2011"}) {
      SCOPED_TRACE((glyph + mark).toStdString());
      EXPECT_LE(inkEnd("20" + glyph + mark) - inkEnd("20" + glyph), afterLetter + 2);
    }
  }
}

TEST(Label, DrawsTheGlyphsOfAWrappedTextOnEveryLine) {
  Ui ui({1080, 1920});
  auto* label = GetComponent<Label>(ui.Load("Label { wrap: true; size: 42; width: 330 }"));
  // The columns with colour in them, that only the pictures have, on each half of the label.
  const auto coloured = [&](const QString& text) {
    label->SetText(text);
    ui.Step();
    const QImage shot = ui.Screenshot("label_wrapped_glyphs");
    const int middle = qCeil(label->height()) / 2;
    std::array<int, 2> found{};
    for (int y = 0; y < 2 * middle; ++y) {
      for (int x = 0; x < 330; ++x)
        found[y / middle] += QColor(shot.pixel(x, y)).hsvSaturation() > 120;
    }
    return found;
  };
  for (const QString glyph : {"\u2010", "\u2011"}) {
    SCOPED_TRACE(glyph.toStdString());
    const auto [first, second] =
        coloured("Ricevi 25\u00a0" + glyph + " e poi ancora 3\u00a0" + glyph);
    EXPECT_GT(first, 100);
    EXPECT_GT(second, 100);
  }
}

/// What a reader sees of a text, in order: each character with ink, and each glyph.
struct Mark {
  QChar shown;  // null for a glyph
  /// Whether the text joins it to the mark before it (a no-break space, a word joiner, or a glyph
  /// written against it), and does not part them with a blank.
  bool joined = false;
  bool after_blank = true;
  int line = 0;
  double left = 0, right = 0;
};

constexpr QChar kCoin = u'\u2010';
constexpr QChar kJoker = u'\u2011';

bool IsJoint(QChar c) {
  return c == QChar::Nbsp || c == u'\u202F' || c == u'\u2007' || c == u'\u2060' || c == u'\uFEFF';
}

/// The marks of a label's markup, with the joints between them.
QList<Mark> MarksOfMarkup(const QString& markup) {
  static const QRegularExpression kPiece(R"re(<br>|<[^>]*>|&(#x?[0-9a-fA-F]+|\w+);|[\s\S])re");
  QList<Mark> marks;
  bool blank = true, joint = false;
  for (const auto& match : kPiece.globalMatch(markup)) {
    QString piece = match.captured();
    if (piece == "<br>") {
      blank = true;
      continue;
    }
    if (piece.startsWith('<') && piece.size() > 1) continue;
    if (const QString entity = match.captured(1); !entity.isEmpty()) {
      const std::pair<QString, QChar> kNamed[]{
          {"nbsp", QChar::Nbsp}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}};
      for (const auto& [name, character] : kNamed) {
        if (entity == name) piece = character;
      }
      if (entity.startsWith("#x"))
        piece = QChar(entity.mid(2).toInt(nullptr, 16));
      else if (entity.startsWith('#'))
        piece = QChar(entity.mid(1).toInt());
    }
    const QChar c = piece.front();
    if (IsJoint(c)) {
      joint = true;
    } else if (c.isSpace()) {
      blank = true;
    } else {
      const bool glyph = c == kCoin || c == kJoker;
      const bool after_glyph = !marks.isEmpty() && marks.back().shown.isNull();
      marks.push_back({glyph ? QChar() : c, !blank && (joint || glyph || after_glyph), blank});
      blank = joint = false;
    }
  }
  return marks;
}

/// The marks of a label as laid out, each with its line and place; a picture is a glyph.
QList<Mark> MarksAsLaidOut(const Label& label) {
  auto* text = qobject_cast<QQuickText*>(label.childItems().front());
  QQuickTextPrivate* laid = QQuickTextPrivate::get(text);
  const QString shown = laid->layout.text();
  QSet<int> pictures;
  if (laid->extra.isAllocated()) {
    for (const QQuickStyledTextImgTag* picture : laid->extra->imgTags)
      pictures << picture->position;
  }
  QList<Mark> marks;
  for (int i = 0; i < shown.size(); ++i) {
    const QTextLine line = laid->layout.lineForTextPosition(i);
    const int first = i;
    if (pictures.contains(i)) {
      while (i + 1 < shown.size() && shown[i + 1] == QChar::Nbsp) ++i;
    } else if (shown[i].isSpace() || IsJoint(shown[i]) || shown[i] == u'\u200A') {
      continue;
    }
    marks.push_back({pictures.contains(first) ? QChar() : shown[first], false, false,
                     line.lineNumber(), line.cursorToX(first), line.cursorToX(i + 1)});
  }
  return marks;
}

/// The first width, from the label's own (at most 1000) down to half of it or to the least one,
/// at which a line parts what the text joins, and the mark that begins the new line there. A mark
/// counts only where the word around it, from blank to blank, fits the width.
std::optional<std::pair<double, qsizetype>> FirstParting(Label& label, double least) {
  label.setWidth(100000);
  const QList<Mark> marks = MarksOfMarkup(label.text());
  const QList<Mark> wide = MarksAsLaidOut(label);
  if (wide.size() != marks.size()) return std::pair{label.width(), qsizetype{-1}};
  QList<double> word_width(marks.size());
  for (qsizetype first = 0, last = 1; first < marks.size(); first = last++) {
    while (last < marks.size() && !marks[last].after_blank) ++last;
    for (qsizetype i = first; i < last; ++i)
      word_width[i] = wide[last - 1].right - wide[first].left;
  }
  const double own = std::min<double>(label.implicitWidth(), 1000);
  for (double width = own; width >= std::min(own / 2, least); width -= own / 40) {
    label.setWidth(width);
    const QList<Mark> laid = MarksAsLaidOut(label);
    for (qsizetype i = 1; i < laid.size(); ++i) {
      if (marks[i].joined && laid[i].line != laid[i - 1].line && word_width[i] < width)
        return std::pair{width, i};
    }
  }
  return std::nullopt;
}

// A line may break at a blank, and nowhere that the text joins: not between a number and its
// unit, its glyph or its mark, at any width where the word between two blanks fits, down to that
// of a narrow phone. Each argument is a time as the code writes it.
TEST(Label, KeepsWhatTheTextsJoinOnOneLineAtEveryWidth) {
  Ui ui({1080, 1920});
  Foundation foundation{ui};
  auto* label = GetComponent<Label>(ui.Load("Label { rich: true; wrap: true; size: 40 }"));
  for (const auto& [locale, bytes] : LanguageFile::LoadSupported()) {
    Localization::instance().SetCurrentLanguage(locale);
    QStringList times;
    for (int i = 0; i < 5; ++i) {
      times << DateTimeToStringUtils::DescTimer(3600).trimmed()
            << DateTimeToStringUtils::DescDurationTwoDigit(std::chrono::hours(27));
    }
    for (const auto& [key, pattern] : ByteReader(bytes).ReadDictionary().asKeyValueRange()) {
      label->setWidth(100000);
      label->SetFormatted(pattern, times);
      if (std::ranges::none_of(MarksOfMarkup(label->text()), &Mark::joined)) continue;
      EXPECT_EQ(FirstParting(*label, 300), std::nullopt)
          << locale << ": " << key << " = " << label->text();
    }
  }
}

// A sum of amounts may wrap before its "+", never after it, and each amount keeps its glyph.
TEST(Label, KeepsTheSignOfASumWithTheAmountAfterIt) {
  Ui ui({1080, 1920});
  Foundation foundation{ui};
  auto* label = GetComponent<Label>(ui.Load("Label { rich: true; wrap: true; size: 40 }"));
  const QString sum = LabelKeyConstants::GetCoinsJokersText(1500, 3);
  for (const auto& [locale, bytes] : LanguageFile::LoadSupported()) {
    Localization::instance().SetCurrentLanguage(locale);
    const QString reward = ByteReader(bytes).ReadDictionary().value(
        LabelKeyConstants::POPUP_FACEBOOK_GAME_INVITATION_REWARD_MESSAGE);
    for (const QString& pattern : {QString("{0}"), reward}) {
      label->setWidth(100000);
      label->SetFormatted(pattern, {sum});
      EXPECT_EQ(FirstParting(*label, 100), std::nullopt) << locale << ": " << label->text();
      for (double width = label->implicitWidth(); width >= 100; width -= 10) {
        label->setWidth(width);
        const QList<Mark> laid = MarksAsLaidOut(*label);
        const auto plus = std::ranges::find(laid, QChar('+'), &Mark::shown);
        ASSERT_TRUE(plus != laid.end() && plus + 1 != laid.end()) << label->text();
        EXPECT_EQ(plus->line, (plus + 1)->line)
            << locale << " at " << width << ": " << label->text();
      }
    }
  }
}

// A path or an address wraps only after its separators, whatever stands between them: spaces,
// hyphens, accents that are characters of their own, ideographs, characters beyond 16 bits.
TEST(Label, BreaksAPathOnlyAfterItsSeparatorsAtEveryWidth) {
  Ui ui({1080, 1920});
  auto* label = GetComponent<Label>(ui.Load("Label { wrap: true; size: 40 }"));
  const QString kPaths[]{
      "/home/Jo Smith/my-files/a b c d/2026 - v2/x-y-z",
      "/home/Zoe\u0301 O\u0308/Cafe\u0301 Noe\u0308l/e\u0301te\u0301",
      "/home/\u7530\u4e2d\u592a\u90ce/\u5199\u771f\u3068\u6587\u66f8/\u6708\u66dc\u65e5",
      "/tmp/\U0001F600 \U0001F600/\U0001D400\U0001D401-\U0001D402/done",
  };
  for (const QString& path : kPaths) {
    SCOPED_TRACE(path.toStdString());
    label->SetText(BreakableOnlyAfter(path, u"/"));
    for (int width = 900; width >= 300; width -= 20) {
      label->setWidth(width);
      QStringList lines = LinesOf(*label);
      for (QString& line : lines) {
        line.remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar::Nbsp, ' ');
      }
      EXPECT_EQ(lines.join(""), path);
      for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('/')) << width << ": " << lines.join(" | ").toStdString();
    }
  }
}

}  // namespace
}  // namespace tavlin::test
