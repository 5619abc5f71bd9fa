/*
 * Independent helpers are checked one by one, mostly at their edges: empty, repeated, malformed or
 * overflowing input. The sandbox supplies the log and the random source where a helper needs them,
 * and the fake platform supplies the device's texts. `Seat` and `Match` exist as sample types
 * whose properties the XML helper can walk through, one nested in the other.
 */
#include <gmock/gmock.h>

#include "foundation/collections/multimap.h"
#include "foundation/collections/queue_dictionary.h"
#include "foundation/system/system_utils.h"
#include "foundation/utils/array_extensions.h"
#include "foundation/utils/extension_utils.h"
#include "foundation/utils/picture_utils.h"
#include "foundation/utils/random_utils.h"
#include "foundation/utils/string_extensions.h"
#include "foundation/utils/url_encoder.h"
#include "foundation/utils/vector2i.h"
#include "foundation/utils/xml_helper.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game_info.h"
#include "support/fake_platform.h"

namespace tavlin::test {

struct Seat {
  Q_GADGET
  Q_PROPERTY(int score MEMBER score)

 public:
  // With a single member there is no other one to draw, which the random helper has to refuse.
  enum class Only { ONE };
  Q_ENUM(Only)

  bool operator==(const Seat&) const = default;
  int score = 0;
};

struct Match {
  Q_GADGET
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(tavlin::test::Seat seat MEMBER seat)
  Q_PROPERTY(QStringList words MEMBER words)

 public:
  bool operator==(const Match&) const = default;
  QString title;
  Seat seat;
  QStringList words;
};

namespace {

using testing::ElementsAre;

TEST(Multimap, KeepsDuplicatesAndEmptyKeys) {
  Multimap<int, char> map;
  for (const char value : {'a', 'b', 'a'}) map.add(1, value);
  map.add(2, 'c');
  // The copy joins two maps and is made before the removals, so it must keep the values that `map`
  // loses.
  const Multimap<int, char> copy({{0, {'z'}}}, map);
  // Removing a value takes one occurrence, the first: a, b, a becomes b, a. Key 2 loses its last
  // value but remains as a key, which is why `removeAllValues(2)` succeeds once afterwards.
  EXPECT_TRUE(map.remove(1, 'a') && map.remove(2, 'c'));
  EXPECT_THAT(map.getAllValues(), ElementsAre('b', 'a'));
  EXPECT_THAT(copy.getAllValues(), ElementsAre('z', 'a', 'b', 'a', 'c'));
  // The lookup comes first on purpose, to show that asking for an unknown key does not create it.
  EXPECT_TRUE(map.get(3).empty() && !map.containsKey(3));
  EXPECT_TRUE(map.removeAllValues(2));
  EXPECT_FALSE(map.removeAllValues(2));
}

TEST(QueueDictionary, AKeyThatComesAgainIsTheNewestOrAnError) {
  QueueDictionary<QString, int> replacing(true), strict(false);
  replacing.Enqueue("a", 1);
  replacing.Enqueue("b", 2);
  replacing.Enqueue("a", 3);
  EXPECT_THROW(replacing.Get("c"), Error);
  EXPECT_THROW(replacing.Remove("c"), Error);
  // The second "a" moves its key behind "b", so 2 leaves before 3. An empty queue gives 0 and does
  // not throw.
  for (const int value : {2, 3, 0}) EXPECT_EQ(replacing.Dequeue(), value);

  strict.Enqueue("a", 1);
  EXPECT_THROW(strict.Enqueue("a", 2), Error);
  // The refused second value must leave the first one in place.
  for (const int value : {1, 0}) EXPECT_EQ(strict.Dequeue(), value);
}

TEST(SystemUtils, SplitsTheDevicesTextsAtEveryBlank) {
  Sandbox sandbox;
  FakePlatform platform{sandbox};
  platform.device().model = "Acme Slate";
  // The double blank matters: splitting at each one gives "Linux", "", "debian" and "12", so the
  // third part is "debian". Merging blanks would give "12".
  platform.device().operating_system = "Linux  debian 12";
  EXPECT_EQ(SystemUtils::GetDeviceFamily(), "Slate");
  EXPECT_EQ(SystemUtils::GetDeviceVersion(), "");
  EXPECT_FALSE(SystemUtils::GetDeviceVersion().isNull()) << "requests leave a null text out";
  EXPECT_EQ(SystemUtils::GetOSVersion(), "debian");
  EXPECT_EQ(SystemUtils::GetDeviceLayout(), "HANDHELD");
  platform.device().locale = QLocale("de_DE");
  EXPECT_EQ(SystemUtils::GetLocaleCountry(), "US");
}

TEST(UrlEncoder, KeepsOnlyWhatIsSafe) {
  // A blank turns into a plus sign, so a real plus has to become %2B. Other characters are encoded
  // byte by byte in UTF-8, which gives é two escapes.
  EXPECT_EQ(UrlEncoder::UrlEncode(QString("aZ9-._~!*'() +/&%é\x05")),
            "aZ9-._~!*'()+%2B%2F%26%25%C3%A9%05");
}

TEST(StringExtensions, ReadsParameters) {
  Sandbox sandbox;
  // Commas and ampersands both separate pairs, and blanks are trimmed from keys but not from
  // values. A quoted value runs on to the last quote, and a backslash keeps a comma within its
  // text and is itself kept. A repeated key ends the reading, so the first "a" stays and "b" is
  // lost.
  const std::pair<QString, QMap<QString, QString>> kCases[]{
      {"", {}},
      {"a=1,b=2&c=", {{"a", "1"}, {"b", "2"}, {"c", ""}}},
      {" k = v", {{"k", " v"}}},
      {R"(x="1",y="2")", {{"x", R"("1",y="2")"}}},
      {R"(a\,=b\,c)", {{R"(a\,)", R"(b\,c)"}}},
      {QString(200, '\\') + ",,a=1", {{"a", "1"}}},
      {"a=1,a=2,b=3", {{"a", "1"}}}};
  for (const auto& [text, params] : kCases) {
    EXPECT_EQ(StringExtensions::AsParamsDict(text), params) << text;
  }
  EXPECT_EQ(sandbox.LogLines(Log::Level::kError).size(), 1);
}

TEST(ExtensionUtils, ConvertsWhatTheServerSends) {
  // The numbers 0 and 1 change places on the way in, 2 and 7 stay as they are, and 8 lies beyond
  // the last member and becomes 0.
  for (const auto& [wire, model] : {std::pair{0, 1}, {1, 0}, {2, 2}, {7, 7}, {8, 0}}) {
    EXPECT_EQ(ExtensionUtils::ToGameType(static_cast<dto::GameTypeDto>(wire)), GameType{model});
  }
  dto::ErrorResponseDto error{.message = "No", .stacktrace = "at x", .code = "GA1"};
  EXPECT_EQ(ExtensionUtils::ToLogString(error), "response error [GA1]: () No\nat x");
  error.data = dto::GameCanceledErrorDataDto{};
  // The short form leaves out the stack trace, and the brackets name the type of the attached
  // data, or stay empty without any.
  EXPECT_EQ(ExtensionUtils::ToShortLogString(&error),
            "response error [GA1]: (tavlin::dto::GameCanceledErrorDataDto) No");
}

TEST(PictureUtils, TellsAnEmptyAddressFromAFailedDownload) {
  struct Failing : IPictureLoader {
    void LoadTexture(const QString&, std::function<void(const QImage&)>,
                     std::function<void(const QString&)> on_failure) override {
      on_failure("gone");
    }
  };
  Sandbox sandbox;
  Wiring::ProvideDefault<IPictureLoader, Failing>();
  QStringList failures;
  for (const char* url : {"", "http://127.0.0.1/a.png"}) {
    // Neither callback is given here, and a failure must cope with that, since calling an empty
    // `std::function` throws.
    PictureUtils::DownloadFromUrlToTex(url, {});
    PictureUtils::DownloadFromUrlToTex(
        url, {}, [&](auto code, const QString& why) { failures << Format("{0} {1}", code, why); });
  }
  // The empty address fails with code 0 before any loader is asked; the other one reaches the
  // loader and fails with code 1.
  EXPECT_EQ(failures, QStringList({"0 url not valid", "1 gone"}));
}

TEST(Enumerations, ParseLooselyAndDrawEveryOtherMember) {
  Sandbox sandbox;
  EXPECT_EQ(EnumUtils::ParseEnum(" remote_ai ", GameType::RANDOM), GameType::REMOTE_AI);
  EXPECT_EQ(EnumUtils::ParseEnum("", GameType::FACEBOOK), GameType::FACEBOOK);
  std::set<GameType> drawn;
  // If all seven members are equally likely, the chance that 200 draws miss a given one is
  // (6/7)^200, about 4 in 10^14.
  for (int i = 0; i < 200; ++i)
    drawn.insert(RandomUtils::RandomEnumValueNotEqualTo(GameType::RANDOM));
  EXPECT_TRUE(drawn.size() == 7 && !drawn.contains(GameType::RANDOM));
  EXPECT_THROW(RandomUtils::RandomEnumValueNotEqualTo(Seat::Only::ONE), Error);
}

TEST(SmallValues, WrapAroundAndNeverFindNull) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ((Vector2I{kMax, 1} + Vector2I{1, 2}).ToString(), "(-2147483648,3)");
  EXPECT_EQ((Vector2I{kMax, 1}).GetHashCode(), 2147483250);
  const std::array<const int*, 2> pointers{nullptr, &kMax};
  EXPECT_TRUE(ArrayExtensions::Contains(pointers, &kMax));
  // The array does contain a null pointer, yet searching for null must fail.
  EXPECT_FALSE(ArrayExtensions::Contains(pointers, pointers[0]));
}

TEST(XmlHelper, RoundTripsAndRefusesOtherDocuments) {
  const Match match{"<Ada> & Zoë", {12}, {"PLANT", "BRAID"}};
  EXPECT_EQ(XmlHelper::Deserialize<Match>(XmlHelper::Serialize(match)), match);
  // Empty text means that there is no value, which is not an error. Another root element, an
  // unclosed one and a number that is not one all throw.
  EXPECT_EQ(XmlHelper::Deserialize<Match>(""), std::nullopt);
  for (const char* xml : {"<Match/>", "<Seat>", "<Seat><score>many</score></Seat>"}) {
    EXPECT_THROW(XmlHelper::Deserialize<Seat>(xml), FormatError) << xml;
  }
}

}  // namespace
}  // namespace tavlin::test

#include "utilities_test.moc"
