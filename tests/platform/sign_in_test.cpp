#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <climits>

#include "engine/core/format.h"
#include "platform/sign_in/local_google_sign_in.h"
#include "platform/storage/private_file.h"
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
  /// Given a `notice`, the chooser says with that text why the accounts were made anew, or nothing
  /// where it is empty.
  QString Choose(Ui& ui, const char* row, std::optional<const char*> notice = {}) {
    std::optional<IGoogleSignIn::Outcome> outcome;
    sign_in_.SignIn([&](const IGoogleSignIn::Outcome& given) { outcome = given; });
    if (notice) {
      EXPECT_EQ(ui.Shows("accountChooser/renewed"), **notice != '\0');
      if (**notice) EXPECT_EQ(ui.Text("accountChooser/renewed"), qtTrId(*notice));
    }
    ui.Click(row);
    EXPECT_TRUE(ui.AdvanceUntil([&] { return outcome.has_value(); }));
    if (!outcome || !outcome->user) return outcome ? outcome->error.value_or("nobody") : "nothing";
    return outcome->user->UserId;
  }

  /// What a sign-in answers at once, with or without a chooser; nothing while the chooser is open.
  IGoogleSignIn::Outcome SignIn(Ui& ui) {
    IGoogleSignIn::Outcome outcome;
    sign_in_.SignIn([&](const IGoogleSignIn::Outcome& given) { outcome = given; });
    ui.Step();
    return outcome;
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

constexpr auto kKnownId = "0123456789abcdef0123456789abcdef";
constexpr auto kRenewed = "Txt.Desktop.SignIn.Renewed";
constexpr auto kNoNotice = "";

/// A user folder "user/tavlin" of the sandbox whose ids file holds an id that its maker knows.
struct Planted {
  explicit Planted(const Ui& ui, const QString& name)
      : base(ui.folder() + '/' + name),
        parent(base + "/user"),
        folder(parent + "/tavlin"),
        ids(folder + "/test_accounts.json") {
    EXPECT_TRUE(QDir().mkpath(folder));
    Write(ids, Format(R"({{"Alex Morgan": "{0}"}})", kKnownId).toUtf8());
  }

  static void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(content) == content.size());
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static mode_t Mode(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
  }
  static void Chmod(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path;
  }
  static void Link(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
  }

  QString base, parent, folder, ids;
};

// Whoever else could have written the ids, or the folder that holds them, may know them and so
// play as the user's accounts. Such a file is not used, and nothing is changed through a link: the
// chooser sets it aside, tells the player once that the accounts are new, and draws new ids. The
// set-aside file keeps what it held, since it may hold the ids of game accounts.
TEST(LocalGoogleSignIn, SetsAsideIdsThatSomebodyElseCouldHaveWritten) {
  struct Case {
    const char* name;
    std::function<void(Planted&)> spoil;
    /// Where the planted ids are kept, relative to the case's folder.
    const char* kept;
  };
  const auto outside = [](Planted& planted) { return planted.base + "/outside.json"; };
  const Case kCases[]{
      {"file open to others", [](Planted& p) { Planted::Chmod(p.ids, 0666); },
       "user/tavlin/test_accounts.json.set-aside"},
      {"folder open to others", [](Planted& p) { Planted::Chmod(p.folder, 0777); },
       "user/tavlin.set-aside/test_accounts.json"},
      {"link to a file elsewhere",
       [&](Planted& p) {
         ASSERT_TRUE(QFile::rename(p.ids, outside(p)));
         Planted::Chmod(outside(p), 0644);
         Planted::Link(outside(p), p.ids);
       },
       "outside.json"},
      {"folder a link elsewhere",
       [](Planted& p) {
         ASSERT_TRUE(QDir().rename(p.folder, p.base + "/elsewhere"));
         Planted::Link(p.base + "/elsewhere", p.folder);
       },
       "elsewhere/test_accounts.json"},
      {"not a file", [](Planted& p) { ASSERT_TRUE(QFile::remove(p.ids) && QDir().mkdir(p.ids)); },
       "user/tavlin/test_accounts.json.set-aside"},
  };
  Ui ui;
  for (const auto& [name, spoil, kept] : kCases) {
    SCOPED_TRACE(name);
    Planted planted(ui, name);
    const QByteArray planted_ids = Planted::Read(planted.ids);
    spoil(planted);
    const mode_t outside_mode = Planted::Mode(outside(planted));

    Installation phone(ui, planted.base + "/phone", planted.ids);
    Installation tablet(ui, planted.base + "/tablet", planted.ids);
    EXPECT_EQ(phone.Silently(), "");
    const QString id = phone.Choose(ui, "account0", kRenewed);
    EXPECT_THAT(id.toStdString(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(id, kKnownId);
    EXPECT_EQ(tablet.Choose(ui, "account0", kNoNotice), id);
    EXPECT_EQ(Planted::Mode(planted.ids), 0600);
    EXPECT_EQ(Planted::Mode(planted.folder) & 022, 0);
    if (QString(name) != "not a file")
      EXPECT_EQ(Planted::Read(planted.base + '/' + kept), planted_ids) << kept;
    if (QFile::exists(outside(planted))) EXPECT_EQ(Planted::Mode(outside(planted)), outside_mode);
  }
}

TEST(LocalGoogleSignIn, SetsAsideIdsThatItCannotRead) {
  Ui ui;
  for (const QByteArray damaged : {"{\"Alex Morgan\": ", "[\"Alex Morgan\"]",
                                   "{\"Alex Morgan\": 5}", "{\"Alex Morgan\": \"\"}"}) {
    SCOPED_TRACE(damaged.toStdString());
    Planted planted(ui, QString::number(qHash(damaged)));
    Planted::Write(planted.ids, damaged);
    Installation installation(ui, planted.base + "/phone", planted.ids);
    // Nobody else had a hand in it, and the player is not told so.
    IGoogleSignIn::Outcome silent;
    ASSERT_TRUE(WritePrivateFile(planted.base + "/phone_account", "Alex Morgan"));
    installation.sign_in().SignInSilently([&](const auto& outcome) { silent = outcome; });
    EXPECT_TRUE(silent.error);
    EXPECT_EQ(silent.reason, "Txt.Desktop.SignIn.Damaged");
    installation.sign_in().SignOut();
    EXPECT_THAT(
        installation.Choose(ui, "account0", "Txt.Desktop.SignIn.Damaged.Renewed").toStdString(),
        MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Planted::Read(planted.ids + ".set-aside"), damaged);
  }
}

// Where what cannot be used cannot be set aside either, as where the name of the set-aside one
// would be too long, the chooser could offer only accounts that are never kept: the sign-in fails
// at once, names what is in the way, and neither uses nor changes it.
TEST(LocalGoogleSignIn, RefusesAtOnceWhatItCannotSetAside) {
  const QString longest(NAME_MAX - 5, 'x');
  struct Case {
    const char* name;
    bool long_folder;
    mode_t file_mode, folder_mode;
    QByteArray content;
  };
  const Case kCases[]{
      {"file open to others", false, 0666, 0700, R"({"Alex Morgan": "0123"})"},
      {"damaged file", false, 0600, 0700, "{"},
      {"folder open to others", true, 0600, 0777, R"({"Alex Morgan": "0123"})"},
  };
  Ui ui;
  for (const auto& [name, long_folder, file_mode, folder_mode, content] : kCases) {
    SCOPED_TRACE(name);
    const QString base = ui.folder() + '/' + name;
    const QString folder = base + "/user/" + (long_folder ? longest : "tavlin");
    const QString ids = folder + '/' + (long_folder ? "test_accounts.json" : longest);
    ASSERT_TRUE(QDir().mkpath(folder));
    Planted::Write(ids, content);
    Planted::Chmod(ids, file_mode);
    Planted::Chmod(folder, folder_mode);

    Installation installation(ui, base + "/phone", ids);
    const IGoogleSignIn::Outcome outcome = installation.SignIn(ui);
    EXPECT_FALSE(outcome.user);
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(outcome.reason, "Txt.Desktop.SignIn.NotSetAside");
    EXPECT_EQ(outcome.reason_path, long_folder ? folder : ids);
    EXPECT_FALSE(ui.Shows("accountChooser"));
    EXPECT_EQ(Planted::Read(ids), content);
    EXPECT_EQ(Planted::Mode(ids), file_mode);
    EXPECT_EQ(Planted::Mode(folder), folder_mode);
  }
}

// A folder above the ids that others may change could be swapped for one of theirs at any time, so
// nothing is kept there: the sign-in fails at once and says why, and nothing is changed. The
// system's temporary folder is open to all, but its sticky bit keeps others from moving what the
// user has in it.
TEST(LocalGoogleSignIn, KeepsNothingUnderAFolderThatOthersMayChange) {
  Ui ui;
  for (const mode_t parent_mode : {0777, 0770, 01777}) {
    SCOPED_TRACE(parent_mode);
    Planted planted(ui, QString::number(parent_mode));
    Planted::Chmod(planted.parent, parent_mode);
    Installation installation(ui, planted.base + "/phone", planted.ids);
    const IGoogleSignIn::Outcome outcome = installation.SignIn(ui);
    if (parent_mode & S_ISVTX) {
      ui.Click("account0");
      EXPECT_TRUE(ui.AdvanceUntil([&] { return installation.Silently() == kKnownId; }));
      continue;
    }
    EXPECT_FALSE(outcome.user);
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(outcome.reason, "Txt.Desktop.SignIn.Unsafe");
    EXPECT_FALSE(ui.Shows("accountChooser"));
    EXPECT_EQ(Planted::Mode(planted.parent), parent_mode);
    EXPECT_EQ(Planted::Mode(planted.ids), 0644);
    EXPECT_FALSE(QFile::exists(planted.ids + ".set-aside"));
  }
}

// Ids that others could read but not write are still the user's own: the file is made the user's
// alone, through the file itself and not its name.
TEST(LocalGoogleSignIn, MakesIdsThatOthersCouldReadTheUsersAlone) {
  Ui ui;
  Planted planted(ui, "readable");
  Planted::Chmod(planted.ids, 0644);
  Installation installation(ui, planted.base + "/phone", planted.ids);
  EXPECT_EQ(installation.Choose(ui, "account0", kNoNotice), kKnownId);
  EXPECT_EQ(Planted::Mode(planted.ids), 0600);
}

}  // namespace
}  // namespace tavlin::test
