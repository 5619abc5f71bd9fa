/*
 * Follows the settings from the command line and config.json into ConfigManager, where Setting
 * reads them. Launches within a test share one folder, with Relaunch between them, so the file
 * stays while the earlier options are gone. The remaining tests cover the built-in server, which
 * Launch starts when no server is named.
 */
#include "app/launch.h"

#include <gmock/gmock.h>

#include "app/built_in_server.h"
#include "app/options.h"
#include "foundation/config/config_manager.h"
#include "platform/storage/private_file.h"
#include "shell/app_root/services_root.h"
#include "support/fake_platform.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

// Splits at each space, so a value in the line cannot contain one.
Options Parse(const QString& line) { return Options::Parse(("tavlin " + line).split(' ')); }
QString Setting(const QString& key) { return ConfigManager::Config().GetString(key); }

TEST(Options, RefusesWhatItCannotFollow) {
  for (const char* line :
       {"--bogus", "stray", "--server", "--server ftp://host", "--server host:80",
        "--server http://host?a=1", "--set KEY", "--set =1", "--data-dir="}) {
    EXPECT_THROW(Parse(line), OptionError) << line;
  }
}

TEST(Launch, TheCommandLineWinsOverTheConfigurationFile) {
  Ui ui;
  FakePlatform platform{ui};
  ASSERT_TRUE(WritePrivateFile(
      ui.folder() + "/config.json",
      R"({"GAME_SERVER_URL": "http://127.0.0.1:2", "MAIL_DOMAIN": "file", "PRODUCT_NAME": "file"})"));
  Launch(Parse("--server http://127.0.0.1:3/ --set PRODUCT_NAME=a=b"));
  // The trailing slash is dropped, which keeps the push address below free of a double slash.
  EXPECT_EQ(Setting("GAME_SERVER_URL"), "http://127.0.0.1:3");
  // Only the first "=" separates the key from the value.
  EXPECT_EQ(Setting("PRODUCT_NAME"), "a=b");
  EXPECT_EQ(Setting("MAIL_DOMAIN"), "file");
  // The server's own push channel, unless told otherwise.
  EXPECT_EQ(Setting("PUSH_URL"), "http://127.0.0.1:3/push/poll");

  platform.Relaunch();
  // An empty value still counts as given, so the address is not derived from the server.
  Launch(Parse("--server http://127.0.0.1:3 --set PUSH_URL="));
  EXPECT_EQ(Setting("PUSH_URL"), "");

  platform.Relaunch();
  Launch({});
  EXPECT_EQ(Setting("GAME_SERVER_URL"), "http://127.0.0.1:2");
  EXPECT_EQ(Setting("PUSH_URL"), "http://127.0.0.1:2/push/poll");

  platform.Relaunch();
  EXPECT_THROW(Launch(Parse("--set NO_SUCH_SETTING=1")), OptionError);
}

TEST(Launch, WithoutAServerItStartsItsOwnAndReachesItOverHttp) {
  Ui ui;
  Launch({.data_dir = ui.folder()});
  EXPECT_EQ(Setting("PUSH_URL"), Setting("GAME_SERVER_URL") + "/push/poll");
  EXPECT_TRUE(ui.AdvanceUntil([] {
    // The server answers in real time, while AdvanceUntil moves game time; the pause gives the
    // answer time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ServicesRoot::IsReady();
  }));
}

TEST(BuiltInServer, ComesBackOnItsPortUnlessThatIsTaken) {
  Sandbox sandbox;
  FakePlatform platform{sandbox};
  // This server is gone at the end of the statement, which frees its port for the next one.
  const QString first = BuiltInServer().Url();
  const BuiltInServer again;
  EXPECT_EQ(again.Url(), first);
  // The second server still holds the port, so a third has to choose another.
  EXPECT_NE(BuiltInServer().Url(), first);
}

}  // namespace
}  // namespace tavlin::test
