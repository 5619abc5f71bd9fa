#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "engine/core/format.h"
#include "foundation/app_globals.h"
#include "foundation/localization/byte_reader.h"
#include "foundation/localization/language_file.h"
#include "local_server/words/word_list.h"
#include "shell/labels/label_key_constants.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using testing::IsEmpty;
using Table = QHash<QString, QString>;

Table TextsOf(const QString& locale) {
  const QString path = "locale/" + LanguageFile::NameFor(locale);
  return ByteReader(LanguageFile::Load(path).value().bytes).ReadDictionary();
}

/// What the pattern's first group captures in the text, sorted.
QStringList Captures(const QString& pattern, const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(pattern).globalMatch(text))
    found << match.captured(1);
  found.sort();
  return found;
}

/// The code and the templates below a folder of the project, joined.
QString Sources(const QString& folder) {
  QString text;
  QDirIterator files(TAVLIN_SOURCE_DIR "/" + folder, {"*.h", "*.cpp", "*.qml"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    if (QFile file(files.next()); file.open(QFile::ReadOnly)) text += file.readAll();
  }
  return text;
}

/// Arguments, markup and the glyphs of the coin and the joker.
QStringList Placeholders(const QString& text) {
  return Captures(R"((\{\d+\}|<[^>]+>|[\x{2010}\x{2011}]))", text);
}

TEST(LanguageFiles, HoldOnlySoundLinesAndDefineEachKeyOnce) {
  for (const auto& [name, bytes] : LanguageFile::LoadSupported()) {
    QSet<QString> keys;
    for (ByteReader reader(bytes); const auto line = reader.ReadLine();) {
      if (line->startsWith("//")) continue;
      const Table entry = ByteReader(line->toUtf8()).ReadDictionary();
      ASSERT_EQ(entry.size(), 1) << name << ": " << *line;
      EXPECT_FALSE(keys.contains(entry.begin().key())) << name << " repeats " << *line;
      EXPECT_NO_THROW(FormatList(*entry.begin(), QStringList(10, "x"))) << name << ": " << *line;
      keys << entry.begin().key();
    }
  }
}

TEST(LanguageFiles, HaveTheSameKeysAndPlaceholders) {
  const Table english = TextsOf(AppGlobals::LOCALE_EN_US);
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    Table texts = TextsOf(locale);
    for (const auto& [key, original] : english.asKeyValueRange()) {
      const QString text = texts.take(key);
      EXPECT_NE(text, "") << locale << " lacks " << key;
      EXPECT_EQ(Placeholders(text), Placeholders(original)) << locale << ": " << key;
    }
    EXPECT_THAT(texts.keys(), IsEmpty()) << "only in " << locale;
  }
}

TEST(LanguageFiles, HoldTheKeysThatTheSourcesNameAndNoOthers) {
  const QStringList keys = TextsOf(AppGlobals::LOCALE_EN_US).keys();
  QSet<QString> unused(keys.begin(), keys.end());
  for (const QString& literal :
       Captures(R"re("((?:Txt\.|Btn\.|Error_|label[A-Z])[^"]*)")re", Sources("src"))) {
    if (keys.contains(literal)) {
      unused.remove(literal);
      continue;
    }
    // Otherwise it is the stem of keys that the code completes.
    const auto completes = [stem = literal.section('{', 0, 0)](const QString& key) {
      return key.startsWith(stem);
    };
    EXPECT_TRUE(std::ranges::any_of(keys, completes)) << "no text for " << literal;
    unused.removeIf(completes);
  }
  EXPECT_THAT(unused.values(), IsEmpty());
}

TEST(LanguageFiles, HoldTheComputedKeys) {
  using namespace LabelKeyConstants;
  constexpr int kLevels = 10;
  constexpr int kMedals = 3;

  const QStringList refusals = Captures(R"re("([A-Z]{2}\d{4})")re", Sources("local_server/world"));
  ASSERT_THAT(refusals, testing::Not(IsEmpty()));
  QStringList keys;
  for (const QString& code : refusals) keys << "Error_NET_" + code;
  for (const int code : {3, 4, 5, 7, 8}) keys << Format("Error_PLAY_{0}", code);
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES + AppGlobals::SPECIAL_DEBUG_LOCALES) {
    keys << "Txt.LangName." + locale << "Txt.LangName.InSentence." + locale;
  }
  for (int level = 0; level < kLevels; ++level) {
    keys << GetLeagueLabelKeyByLevel(level, false) << GetLeagueLabelKeyByLevel(level, true);
    for (const char* stem : {ELO_NAME, ELO_SHORT_NAME, ELO_CAPITAL_NAME})
      keys << stem + ToText(level);
  }
  for (int medal = 0; medal < kMedals; ++medal) keys << GetMedalLabelByType(medal);

  const Table english = TextsOf(AppGlobals::LOCALE_EN_US);
  for (const QString& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

TEST(LanguageFiles, WriteEachLevelOnItsBadgeAsItsNameInCapitals) {
  constexpr int kLevels = 10;
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const Table texts = TextsOf(locale);
    for (int level = 0; level < kLevels; ++level) {
      const QString name = texts.value(LabelKeyConstants::ELO_NAME + ToText(level));
      EXPECT_EQ(texts.value(LabelKeyConstants::ELO_CAPITAL_NAME + ToText(level)), name.toUpper())
          << locale << ": level " << level;
    }
  }
}

TEST(LanguageFiles, KeepAnEnglishTextOnlyWhereTheLanguageHasMadeItsWordsItsOwn) {
  const std::pair<QString, QStringList> kBorrowed[]{
      {"de_DE",
       {"OK", "Chat", "Shop", "Level", "Computer", "Bronze", "Gold", "Star", "Superstar",
        "Happy Hour", "Apple", "Google", "{0} min"}},
      {"fr_FR",
       {"OK", "Chat", "Bronze", "Star", "Superstar", "Happy Hour", "Points", "Confirmation",
        "Scribe", "SCRIBE", "Expert", "EXPERT", "joker", "jokers", "Jokers", "Apple", "Google",
        "{0} min"}},
      {"it_IT",
       {"OK", "No", "Chat", "Account", "Computer", "Happy Hour", "Apple", "Google", "{0} min"}},
      {"es_ES", {"No", "Chat", "Apple", "Google", "{0} min"}},
      {"pt_BR", {"OK", "Chat", "Bronze", "Happy Hour", "Apple", "Google", "{0} min"}},
  };
  const QRegularExpression word(R"(\p{L}{2})");
  const Table english = TextsOf(AppGlobals::LOCALE_EN_US);
  for (const auto& [locale, borrowed] : kBorrowed) {
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      // Addresses and markup are no words.
      const QString words = QString(text).remove(QRegularExpression(R"(\w+://\S+|<[^>]+>)"));
      if (text != english.value(key) || !word.match(words).hasMatch()) continue;
      // A sample word is checked against the language's own word list instead.
      if (key.startsWith("Txt.Sketch.")) continue;
      EXPECT_TRUE(borrowed.contains(text)) << locale << ": " << key << " = " << text;
    }
  }
}

// Inside a longer text, too, an English word or one copied from it stands where the language
// has a word of its own: "paquete", "rivedi", "stella", "contestar".
TEST(LanguageFiles, UseTheLanguagesOwnWordWhereItHasOne) {
  const std::pair<QString, QString> kForeign[]{
      {"es_ES", R"(\b(packs?|replay)\b)"},
      {"it_IT", R"(\b(replay|star|superstar)\b)"},
      {"pt_BR", R"(\b(replay|relatar)\b)"},
  };
  for (const auto& [locale, pattern] : kForeign) {
    const QRegularExpression foreign(pattern, QRegularExpression::CaseInsensitiveOption);
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      EXPECT_FALSE(text.contains(foreign)) << locale << ": " << key << " = " << text;
    }
  }
}

// A span of time is written with the abbreviations a reader of the language knows: a German day
// is "Tg.", never "T".
TEST(LanguageFiles, ShortenEachUnitOfTimeAsTheLanguageDoes) {
  const std::pair<QString, QStringList> kUsual[]{
      {"de_DE", {"Wo.", "Tg.", "Tg", "h", "m", "min", "s"}},
      {"en_US", {"w", "d", "h", "m", "min", "s"}},
      {"es_ES", {"sem", "d", "h", "m", "min", "s"}},
      {"fr_FR", {"sem", "j", "h", "m", "min", "s"}},
      {"it_IT", {"sett", "g", "h", "m", "min", "s"}},
      {"pt_BR", {"sem", "d", "h", "m", "min", "s"}},
  };
  const QRegularExpression amount(R"(^\{0\}[ \x{a0}]?)");
  for (const auto& [locale, usual] : kUsual) {
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      if (!key.startsWith("Txt.Home.Actu.") && !key.startsWith("Txt.Duration.Play.Limit."))
        continue;
      EXPECT_TRUE(usual.contains(QString(text).remove(amount)))
          << locale << ": " << key << " = " << text;
    }
  }
}

// The league card on Home and the separators of the league table name the three zones with the
// same word, so the player finds the card's status in the table ("Permanenza", "Permanenza in
// Oro"). A verb may take the ending of the many in the table ("Cai", "Caem para Ouro"). English
// reads the card as a status of its own, "Going up".
TEST(LanguageFiles, NameEachLeagueZoneOnTheCardAsInTheTable) {
  const std::pair<const char*, const char*> kZones[]{
      {"Promotion", "Promote"}, {"Stay", "Maintain"}, {"Relegation", "Relegate"}};
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    if (locale.startsWith("en_")) continue;
    const Table texts = TextsOf(locale);
    for (const auto& [card, separator] : kZones) {
      const QString status = texts.value(QString("Txt.League.Button.Zone.") + card);
      const QString zone = texts.value(QString("Txt.League.Main.Separator.") + separator);
      EXPECT_TRUE(zone.startsWith(status.section(' ', 0, 0).chopped(1), Qt::CaseInsensitive))
          << locale << ": " << status << " / " << zone;
    }
  }
}

// The flash bet's popup explains the bet under its title's word ("Blitzwette", not "Blitzspiel").
TEST(LanguageFiles, ExplainTheFlashBetByTheNameOfItsTitle) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const Table texts = TextsOf(locale);
    const QString name = texts.value("Txt.FlashBet.Popup.Title").section(' ', -1);
    EXPECT_TRUE(texts.value("Txt.SpecialBet.Popup.Flash").contains(name, Qt::CaseInsensitive))
        << locale << ": " << name;
  }
}

// The gifts row that opens the shop says so, in words other than those of the rows that play a
// video ("Ansehen").
TEST(LanguageFiles, LabelTheShopButtonOfTheGiftsApartFromTheVideoButtons) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const Table texts = TextsOf(locale);
    EXPECT_NE(texts.value("Txt.Gifts.See"), texts.value("Txt.Gifts.Video.Watch")) << locale;
  }
}

// The reminder of a game's language stands in parentheses after the question, so a language's
// name in a sentence holds none of its own.
TEST(LanguageFiles, NameALanguageInASentenceWithoutParentheses) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      if (!key.startsWith("Txt.LangName.InSentence.")) continue;
      EXPECT_FALSE(text.contains('(')) << locale << ": " << key << " = " << text;
    }
  }
}

// "de Anselm", "de Apprenti": before a vowel French writes "d'", so a name, which may begin with
// one, does not follow a word that would have to change. A count and its unit may.
TEST(LanguageFiles, PutNoFrenchWordThatElidesBeforeAName) {
  const QRegularExpression elided(
      R"(\b(de|que|le|je|ne|se|me|te) \{\d\}(?![ \x{00A0}](\{\d\}|pièces)))");
  for (const auto& [key, text] : TextsOf(AppGlobals::LOCALE_FR_FR).asKeyValueRange()) {
    EXPECT_FALSE(elided.match(text).hasMatch()) << key << " = " << text;
  }
}

// French texts write their apostrophe as the typographic one, all alike.
TEST(LanguageFiles, WriteEveryFrenchApostropheAsTheCurvedOne) {
  for (const auto& [key, text] : TextsOf(AppGlobals::LOCALE_FR_FR).asKeyValueRange()) {
    EXPECT_FALSE(text.contains('\'')) << key << " = " << text;
  }
}

TEST(LanguageFiles, AddressThePlayerInOneWay) {
  // The other way, in each language: the polite form, or in Brazil the familiar one. German and
  // Italian tell it by the capital.
  const std::pair<QString, QString> kOtherForms[]{
      {"fr_FR", R"((?i)\b(vous|votre|vos|veuillez)\b|\b\w+ez\b(?<!\bchez)(?<!\bassez))"},
      {"de_DE", R"(\b(Sie|Ihnen|Ihr|Ihre[mnrs]?)\b)"},
      {"es_ES", R"((?i)\b(usted|ustedes|vuelva|inténtelo|compruebe|pulse|toque)\b)"},
      {"it_IT", R"(\b(Lei|Suo|Sua|Suoi|Sue)\b|(?i)\b(riprovi|controlli|torni)\b)"},
      {"pt_BR", R"((?i)\b(tu|teu|tua|teus|tuas|contigo|vós)\b)"},
  };
  for (const auto& [locale, pattern] : kOtherForms) {
    const QRegularExpression other(pattern, QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      EXPECT_FALSE(other.match(text).hasMatch()) << locale << ": " << key << " = " << text;
    }
  }
}

TEST(LanguageFiles, PutASpaceBeforeAColonOnlyInFrenchAndThereOneThatHolds) {
  const QRegularExpression french(R"((?<![\x{00A0}\x{202F}])[:;!?](?=\s|$))");
  const QRegularExpression other(R"(\s[:;!?])");
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const QRegularExpression& fault = locale == AppGlobals::LOCALE_FR_FR ? french : other;
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      EXPECT_FALSE(fault.match(text).hasMatch()) << locale << ": " << key << " = " << text;
    }
  }
}

// A line may break at a plain blank, so a number is joined to its coin, its joker or its currency
// by a no-break one. An argument that follows another is the unit of a number.
TEST(LanguageFiles, KeepEachNumberOnOneLineWithItsUnit) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const Table texts = TextsOf(locale);
    QStringList units{QString(QChar(0x2010)), QString(QChar(0x2011)), R"(\{\d+\})"};
    for (const char* key :
         {"labelRubis", "labelCoins", "labelJoker", "labelRubis.Singular", "labelCoins.Singular",
          "labelJoker.Singular", "Txt.Shop.Coins", "Txt.Shop.Jokers"}) {
      units << QRegularExpression::escape(texts.value(key));
    }
    // Two arguments side by side are an amount and the word of its unit, which a title may write
    // with a capital ("500 Coins"), and one amount may take the singular ("1 moeda").
    const QRegularExpression broken(
        R"((\{\d+\}|\d) ()" + units.join('|') + R"(|\{\d+\}))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [key, text] : texts.asKeyValueRange()) {
      EXPECT_FALSE(text.contains(broken)) << locale << ": " << key << " = " << text;
    }
    for (const char* key :
         {"Txt.Popup.Message.BuyConfirmation", "Txt.Popup.Message.ProductGained"}) {
      EXPECT_TRUE(texts.value(key).contains("{0}\u00a0{1}")) << locale << ": " << key;
    }
  }
}

// Nor does a line part the groups of a number's digits ("8 192"), a number from its measure
// ("20 MB", "30 points", "6 caractères"), a level or a place from its number ("level 2",
// "Platz 1", "top 10"), or the two halves of an abbreviation ("EE. UU.").
TEST(LanguageFiles, KeepDigitGroupsMeasuresAndAbbreviationsInOnePiece) {
  const QRegularExpression broken(
      R"(\d (\d{3}\b|MB\b|Mo\b|pixels?\b|píxeles\b|Pixeln\b|points\b|punti\b|puntos\b|)"
      R"(Punkte\b|pontos\b|letters\b|Zeichen\b|caracteres\b|caractères\b|caratteri\b)|)"
      R"(\b(?i:level|nivel|livello|niveau|nível|Stufe|Platz|place|puesto|posto|lugar|top) )"
      R"((\d|\{\d+\})|\b\p{Lu}{1,2}\. \p{Lu}{1,2}\.)",
      QRegularExpression::UseUnicodePropertiesOption);
  ASSERT_TRUE(broken.isValid()) << broken.errorString();
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      EXPECT_FALSE(text.contains(broken)) << locale << ": " << key << " = " << text;
    }
  }
}

// A language writes its apostrophe in one way: French the curly one (’), Italian the straight one.
TEST(LanguageFiles, WriteTheApostropheOfALanguageInOneWay) {
  const QRegularExpression markup("<[^>]*>");
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    Table texts = TextsOf(locale);
    for (QString& text : texts) text.remove(markup);
    qsizetype straight = 0, curly = 0;
    for (const QString& text : texts) {
      straight += text.count(u'\'');
      curly += text.count(u'\u2019');
    }
    const QChar stray = curly > straight ? u'\'' : u'\u2019';
    for (const auto& [key, text] : texts.asKeyValueRange()) {
      EXPECT_FALSE(text.contains(stray)) << locale << ": " << key << " = " << text;
    }
  }
}

// A mark that stands as a word of its own ("- and _", "#1 - 3") is joined to the words on both
// sides: alone at the end of a line it looks lost, and at the start of one like a list's dash.
TEST(LanguageFiles, KeepAMarkThatStandsAloneWithTheWordsBesideIt) {
  const QRegularExpression lone(R"((?<=^|\s)[-_+=&*/\x{2013}\x{2014}]+[.,;:!?)]*(?=\s|$))",
                                QRegularExpression::UseUnicodePropertiesOption);
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      for (const auto& match : lone.globalMatch(text)) {
        const qsizetype before = match.capturedStart() - 1, after = match.capturedEnd();
        const bool alone =
            (after < text.size() && text[after] == ' ') || (before >= 0 && text[before] == ' ');
        EXPECT_FALSE(alone) << locale << ": " << key << " = " << text;
      }
    }
  }
}

// A line may break after a hyphen, which would leave a verb at the end of one line and its pronoun
// at the start of the next (French "-tu", "-en"; Portuguese "-lo", "-se"); a word joiner holds them
// together. Spanish and Italian write their pronouns as one word with the verb.
TEST(LanguageFiles, KeepAVerbAndItsPronounOnOneLine) {
  const struct {
    QString locale;
    QString pronouns;
  } cases[] = {
      {AppGlobals::LOCALE_FR_FR,
       "je|tu|il|elle|on|nous|vous|ils|elles|moi|toi|le|la|les|lui|leur|en|y|ci|là"},
      {AppGlobals::LOCALE_PT_BR,
       "o|a|os|as|lo|la|los|las|no|na|nos|nas|se|me|te|lhe|lhes|vos|mo|ma|to|ta|lho|lha"},
  };
  for (const auto& [locale, pronouns] : cases) {
    const QRegularExpression split(R"(\w-()" + pronouns + R"()\b)",
                                   QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [key, text] : TextsOf(locale).asKeyValueRange()) {
      EXPECT_FALSE(text.contains(split)) << locale << ": " << key << " = " << text;
    }
  }
}

// The units are written as after a verb ("5 Joker"); after "mit", "von" and the like German wants
// the dative ("mit 5 Jokern"), which no unit word gives.
TEST(LanguageFiles, PutAGermanAmountOnlyWhereItsUnitWordFits) {
  const QRegularExpression dative(R"(\b(mit|von|aus|bei|zu|nach|seit)\s+\{\d+\}\x{a0}\{\d+\})",
                                  QRegularExpression::CaseInsensitiveOption);
  for (const auto& [key, text] : TextsOf(AppGlobals::LOCALE_DE_DE).asKeyValueRange()) {
    EXPECT_FALSE(text.contains(dative)) << key << " = " << text;
  }
}

// The sketches of the rules, the first word and the help put the sample words together: one across
// another's letter, one around another, one down through another.
TEST(LanguageFiles, GiveSampleWordsOfTheLanguagesOwnListThatFitTheSketches) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    const Table texts = TextsOf(locale);
    const auto& list = server::WordList::For(locale.toStdString());
    const auto word = [&](const QString& key) {
      const QString text = texts.value("Txt.Sketch." + key);
      EXPECT_TRUE(list.Contains(text.toStdString())) << locale << ": " << key << " " << text;
      return text;
    };
    const QString steal_theirs = word("Steal.Theirs");
    const QString steal_mine = word("Steal.Mine");
    const QString build_theirs = word("BuildOn.Theirs");
    const QString build_mine = word("BuildOn.Mine");
    const QString help_theirs = word("Help.Theirs");
    const QString help_mine = word("Help.Mine");
    const std::pair<QString, qsizetype> kLengths[] = {
        {word("Word"), 4}, {steal_theirs, 4},   {steal_mine, 3},
        {word("Star"), 3}, {word("Vortex"), 3}, {build_theirs, 3},
        {build_mine, 6},   {help_theirs, 3},    {help_mine, 5}};
    for (const auto& [text, length] : kLengths) EXPECT_EQ(text.size(), length) << locale << text;
    EXPECT_EQ(steal_theirs.mid(1, 1), steal_mine.mid(1, 1)) << locale;
    EXPECT_EQ(build_mine.mid(1, 3), build_theirs) << locale;
    EXPECT_EQ(help_mine.mid(3, 1), help_theirs.mid(1, 1)) << locale;
    // The login screen's name is crossed at its A and its I.
    const QString login_a = word("Login.A");
    const QString login_i = word("Login.I");
    EXPECT_EQ(login_a.size(), 4) << locale << login_a;
    EXPECT_EQ(login_a.mid(2, 1), "A") << locale << login_a;
    EXPECT_EQ(login_i.size(), 3) << locale << login_i;
    EXPECT_EQ(login_i.mid(1, 1), "I") << locale << login_i;
  }
}

}  // namespace
}  // namespace tavlin::test
