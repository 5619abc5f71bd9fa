#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "platform/sign_in/local_google_sign_in.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

using testing::MatchesRegex;
using testing::Not;

constexpr auto kAnyoneButTheOwner = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

/// The stand-in of one installation, whose data folder is a folder of the sandbox.
class Installation {
 public:
  Installation(const Ui& ui, const QString& name, const QString& ids_path)
      : sign_in_(QDir(ui.folder()).filePath(name + "_account"), ids_path) {}

  /// The id of the account that the chooser offers at `row`, or the error. Nobody is signed in.
  QString Choose(Ui& ui, const char* row) {
    std::optional<IGoogleSignIn::Outcome> outcome;
    sign_in_.SignIn([&](const IGoogleSignIn::Outcome& given) { outcome = given; });
    ui.Click(row);
    EXPECT_TRUE(ui.AdvanceUntil([&] { return outcome.has_value(); }));
    if (!outcome || !outcome->user) return outcome ? outcome->error.value_or("nobody") : "nothing";
    return outcome->user->UserId;
  }

  /// Empty when nobody is signed in.
  QString Silently() {
    QString id;
    sign_in_.SignInSilently([&](const IGoogleSignIn::Outcome& outcome) {
      if (outcome.user) id = outcome.user->UserId;
    });
    return id;
  }

  LocalGoogleSignIn& sign_in() { return sign_in_; }

 private:
  LocalGoogleSignIn sign_in_;
};

// Two installations of one user find one account, as two phones find one Google account, and
// another user of the computer, who may know every name in the chooser, gets accounts of their own.
TEST(LocalGoogleSignIn, AnAccountHasOneIdForItsUserOnEveryInstallationAndNoneElse) {
  Ui ui;
  const QString user_folder = ui.folder() + "/user/tavlin";
  const QString ids = user_folder + "/test_accounts.json";
  Installation phone(ui, "phone", ids);
  Installation tablet(ui, "tablet", ids);
  Installation stranger(ui, "stranger", ui.folder() + "/other_user/test_accounts.json");

  const QString alex = phone.Choose(ui, "account0");
  EXPECT_THAT(alex.toStdString(), MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(tablet.Choose(ui, "account0"), alex);
  tablet.sign_in().SignOut();
  const QString billie = tablet.Choose(ui, "account1");
  EXPECT_THAT(billie.toStdString(), MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(billie, alex);
  const QString strangers_alex = stranger.Choose(ui, "account0");
  EXPECT_THAT(strangers_alex.toStdString(), MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(strangers_alex, alex);

  EXPECT_EQ(QFile::permissions(ids) & kAnyoneButTheOwner, 0);
  EXPECT_EQ(QFile::permissions(user_folder) & kAnyoneButTheOwner, 0);

  // Signing out is a matter of one installation; the ids stay with the user.
  phone.sign_in().SignOut();
  EXPECT_EQ(phone.Silently(), "");
  EXPECT_EQ(tablet.Silently(), billie);
  EXPECT_EQ(phone.Choose(ui, "account0"), alex);
  EXPECT_EQ(Installation(ui, "phone", ids).Silently(), alex);
}

TEST(LocalGoogleSignIn, LeavesAnIdsFileThatItCannotReadAsItIs) {
  Ui ui;
  const QString ids = ui.folder() + "/test_accounts.json";
  for (const QByteArray damaged : {"{\"Alex Morgan\": ", "[\"Alex Morgan\"]"}) {
    QFile file(ids);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(damaged) == damaged.size());
    file.close();
    Installation installation(ui, "phone", ids);
    EXPECT_THAT(installation.Choose(ui, "account0").toStdString(),
                Not(MatchesRegex("[0-9a-f]{32}")));
    EXPECT_EQ(installation.Silently(), "");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    installation.sign_in().SignOut();
  }
}

// Whoever can write into the folder can put there ids that they know, and whoever can read the file
// can sign in as its accounts: a folder or file that others may use is first made the user's alone,
// as a copy from elsewhere or an umask may have left it.
TEST(LocalGoogleSignIn, MakesTheFolderAndTheIdsFileTheUsersAloneBeforeUsingThem) {
  Ui ui;
  const QString user_folder = ui.folder() + "/user/tavlin";
  const QString ids = user_folder + "/test_accounts.json";
  ASSERT_TRUE(QDir().mkpath(user_folder));
  const QByteArray kept = R"({"Alex Morgan": "0123456789abcdef0123456789abcdef"})";
  QFile file(ids);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
  file.close();
  const auto everyone = QFile::permissions(ids) | kAnyoneButTheOwner;
  ASSERT_TRUE(QFile::setPermissions(user_folder, everyone | QFile::ExeOwner | QFile::ExeUser));
  ASSERT_TRUE(QFile::setPermissions(ids, everyone));

  Installation installation(ui, "phone", ids);
  EXPECT_EQ(installation.Choose(ui, "account0"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(QFile::permissions(user_folder) & kAnyoneButTheOwner, 0);
  EXPECT_EQ(QFile::permissions(ids) & kAnyoneButTheOwner, 0);
}

}  // namespace
}  // namespace tavlin::test
