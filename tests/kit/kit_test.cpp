#include <gmock/gmock.h>

#include "engine/ui/label.h"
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

}  // namespace
}  // namespace tavlin::test
