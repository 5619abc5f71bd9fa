/*
 * Tests the configuration from JSON assets up to the global settings. An asset holds typed values
 * whose text may refer to other keys; a switch picks one of several assets by an id, and a union
 * asks its members in turn. ConfigManager lays overrides from a file or from single calls over its
 * settings, until the globals are reset.
 */
#include <gmock/gmock.h>

#include "foundation/config/common_config_asset.h"
#include "foundation/config/config_manager.h"
#include "foundation/config/json_object.h"
#include "foundation/config/switch_between_config_asset.h"
#include "foundation/config/union_config_asset.h"
#include "platform/storage/private_file.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using testing::ThrowsMessage;

auto Common(const QByteArray& json) {
  return std::make_shared<CommonConfigAsset>(ParseJsonObject(json, "test"));
}

TEST(Config, ExpandsReferencesAndRefusesBrokenOnes) {
  const auto config = Common(R"({"host": "h", "url": "//{host}/{host}", "rest": "{url}/rest",
                                 "lost": "{nowhere}", "a": "{b}", "b": "x{a}"})");
  // References are followed through several levels: "{url}" becomes "//{host}/{host}", and each
  // "{host}" then "h". Broken ones do no harm when the asset is made and throw only when read, as
  // do "a" and "b", which refer to each other in a circle.
  EXPECT_EQ(config->GetString("rest"), "//h/h/rest");
  EXPECT_THROW(config->GetString("lost"), KeyNotFoundError);
  EXPECT_THROW(config->GetString("a"), Error);
}

TEST(Config, ConvertsNothing) {
  const auto config = Common(R"({"text": "12", "flag": true, "list": [1]})");
  // The text "12" is not read as a number; a value of the wrong type gives 0.
  EXPECT_EQ(config->GetInt("text"), 0);
  // This replaces the boolean with a text, after which GetBoolean no longer sees a true value.
  config->SetString("flag", "true");
  EXPECT_FALSE(config->GetBoolean("flag"));
  EXPECT_EQ(config->GetObject<QVariantList>("list"), QVariantList{1});
  // Asking for a list where there is a text gives nullopt, whereas asking for a map where there is
  // a list throws.
  EXPECT_EQ(config->GetObject<QVariantList>("text"), std::nullopt);
  EXPECT_THROW(config->GetObject<QVariantMap>("list"), Error);
}

TEST(Config, AKeyGivenTwiceAtAnyDepthIsAnError) {
  for (const char* json : {R"({"a": 1, "b": {}, "a": 2})", R"({"a": [{"b": 1, "c": 2, "b": 3}]})",
                           R"({"a": {"b": {"c": 1}, "d": 2, "b": 3}})"}) {
    EXPECT_THROW(ParseAuthoredObject(json, "test"), FormatError) << json;
  }
  // None of these is a repetition: the same key may appear in a nested or neighbouring object,
  // look-alike text inside a string does not count, and a key with quotes in its name differs from
  // the plain one.
  EXPECT_NO_THROW(ParseAuthoredObject(
      R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "c": "\"a\", \"a\"", "\"a\"": 3})", "test"));
}

TEST(Config, AUnionAsksInOrderAndASwitchByItsId) {
  const auto flavours = std::make_shared<SwitchBetweenConfigAsset>(
      "free", std::vector<BundleIdToAbstractConfig>{{"free", Common(R"({"n": 1})")},
                                                    {"paid", Common("{}")}});
  UnionConfigAsset config({flavours, Common(R"({"n": 2})")});
  // The write goes to the first member that has the key, here the "free" asset. After the switch
  // to "paid", which lacks it, the union finds the untouched 2 of its second member.
  config.SetInt("n", 5);
  EXPECT_EQ(config.GetInt("n"), 5);
  flavours->SetCurrentbundleId("paid");
  EXPECT_EQ(config.GetInt("n"), 2);

  EXPECT_FALSE(config.HasKey("m"));
  // Setting a value never adds a key.
  EXPECT_THAT([&] { config.SetInt("m", 1); }, ThrowsMessage<Error>("Key: m not found"));
  flavours->SetCurrentbundleId("other");
  // An id without an asset is an error in itself: the union does not go on to its second member,
  // although that one has "n".
  EXPECT_THROW(config.GetInt("n"), KeyNotFoundError);
}

TEST(ConfigManager, OverridesKeepTheTypeAndReachReferences) {
  Sandbox sandbox;
  QFile file(sandbox.folder() + "/config.json");
  // The file does not exist yet, and that is accepted silently.
  ConfigManager::OverrideFromFile(file.fileName());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"MAIL_DOMAIN": "words.example", "PRODUCT_NAME": "File"})");
  file.close();

  ConfigManager::OverrideFromFile(file.fileName());
  // The later call wins over the file. The setting's own type decides how the text is read, so
  // "42" stays a text here and "true" becomes a boolean below.
  ConfigManager::Override("PRODUCT_NAME", "42");
  ConfigManager::Override("DEBUG_ENABLED", "true");
  // Only the domain was overridden; the contact setting refers to it and changes along.
  EXPECT_EQ(ConfigManager::CONTACT_MAIL(), "support@words.example");
  EXPECT_EQ(ConfigManager::PRODUCT_NAME(), "42");
  EXPECT_TRUE(ConfigManager::DEBUG_ENABLED());
  EXPECT_THROW(ConfigManager::Override("DEBUG_ENABLED", "perhaps"), Error);
  EXPECT_THROW(ConfigManager::Override("DEBUG_ENABLED", "3"), Error);
  EXPECT_THROW(ConfigManager::Override("NO_SUCH_SETTING", "1"), Error);

  // The overrides live in the globals and go with them.
  sandbox.ResetGlobals();
  EXPECT_FALSE(ConfigManager::DEBUG_ENABLED());
  EXPECT_EQ(ConfigManager::ADJUST_SECRET(), std::nullopt);
}

TEST(ConfigManager, RefusesABadFileInOneLineThatNamesIt) {
  Sandbox sandbox;
  const QString path = sandbox.folder() + "/config.json";
  const std::pair<const char*, const char*> kFiles[]{
      {R"({"NO_SUCH_SETTING": 1})", "Unknown setting NO_SUCH_SETTING"},
      {R"({"DEBUG_ENABLED": "yes"})", "Wrong type of value for setting DEBUG_ENABLED"},
      {R"({"MAIL_DOMAIN": "a", "MAIL_DOMAIN": "b"})", R"("MAIL_DOMAIN" is given twice)"},
      {"{bad", "unterminated object"}};
  for (const auto& [content, complaint] : kFiles) {
    ASSERT_TRUE(WritePrivateFile(path, content));
    // The path is put before the complaint, so the message alone shows which file to mend.
    EXPECT_THAT([&] { ConfigManager::OverrideFromFile(path); },
                ThrowsMessage<Error>(Format("{0}: {1}", path, complaint).toStdString()));
  }
}

}  // namespace
}  // namespace tavlin::test
