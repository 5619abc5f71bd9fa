/*
 * Runs the desktop storage and system classes against real files in a sandbox folder. Persistence
 * is checked by building a second object over the same path, since that one can know just what the
 * first left behind. Time moves when a test calls Step or Advance, so a write that waits for a
 * frame or a delay happens at a known point. Files, environment and log lines made early in a test
 * are what its later checks rely on.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "engine/core/frame_loop.h"
#include "platform/storage/desktop_data_folder.h"
#include "platform/storage/file_key_value_store.h"
#include "platform/storage/keychain_credential_store.h"
#include "platform/storage/private_file.h"
#include "platform/system/desktop_device.h"
#include "platform/system/desktop_url_opener.h"
#include "support/file_size_limit.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Existence is checked first because a missing path has no read bits either and would pass. Just
// the read bits of group and others count here.
bool IsOwnerOnly(const QString& path) {
  return QFile::exists(path) && !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

// Sandbox is a base, so its folder exists before the member path is built from it.
struct Preferences : testing::Test, Sandbox {
  /// What a process would find that was started after this one was killed.
  int OnDisk(const QString& key) const { return FileKeyValueStore(path).GetInt(key); }

  const QString path = folder() + "/preferences.json";
};

TEST_F(Preferences, KeepValuesAndTheirTypesAcrossLaunches) {
  // Holds a quote, a newline, a NUL and half of a surrogate pair, which UTF-8 cannot express, so
  // the file format has to escape it. It serves as key and as value.
  const QString odd = QString("é \"\n") + QChar(0) + QChar(0xD800) + 'x';
  {
    FileKeyValueStore store(path);
    store.SetString(odd, odd);
    store.SetString("digits", "12");
    store.SetInt("integer", std::numeric_limits<int>::min());
    store.SetFloat("third", 1.0F / 3);
    store.SetFloat("whole", 2);
    store.SetFloat("endless", std::numeric_limits<float>::infinity());
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
  }
  // No frame ran and nothing was flushed above, so the first store must have saved by the time it
  // was destroyed.
  FileKeyValueStore store(path);
  EXPECT_EQ(store.GetString(odd), odd);
  EXPECT_EQ(store.GetInt("integer"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("third"), 1.0F / 3);
  EXPECT_EQ(store.GetFloat("whole"), 2);
  EXPECT_TRUE(std::isinf(store.GetFloat("endless")));
  // "12" was stored as text and is not converted, so the caller's default of -1 comes back.
  EXPECT_EQ(store.GetInt("digits", -1), -1);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_TRUE(IsOwnerOnly(path));

  store.DeleteAll();
  store.Flush();
  EXPECT_EQ(OnDisk("integer"), 0);
}

TEST_F(Preferences, ReachTheDiskWithoutBeingAsked) {
  FileKeyValueStore store(path);
  store.SetInt("n", 1);
  Step();
  EXPECT_EQ(OnDisk("n"), 1);

  // The first change went out with the next frame. This one follows too closely and is held until
  // half a second has passed.
  store.SetInt("n", 2);
  Step();
  EXPECT_EQ(OnDisk("n"), 1) << "a run of changes is not written frame by frame";
  Advance(0.5);
  EXPECT_EQ(OnDisk("n"), 2);

  // Pausing and quitting write at once, without a further frame, because the process may not get
  // another one.
  store.SetInt("n", 3);
  FrameLoop::Instance().SetPaused(true);
  EXPECT_EQ(OnDisk("n"), 3);
  store.SetInt("n", 4);
  FrameLoop::Instance().OnQuit();
  EXPECT_EQ(OnDisk("n"), 4);
}

TEST_F(Preferences, DamagedFilesAreSetAsideAndNeverOverwritten) {
  // A text cut off inside a string, valid JSON with a value of an unsupported kind, and an empty
  // file. Each round leaves its set-aside file behind, which is why the suffix counts up.
  for (const auto& [content, suffix] : {std::pair{R"({"playerId": "4)", ".damaged"},
                                        {R"({"playerId": []})", ".damaged2"},
                                        {"", ".damaged3"}}) {
    ASSERT_TRUE(WritePrivateFile(path, content));
    // The temporary store is destroyed at the end of this statement, so its value is on disk for
    // the checks below.
    FileKeyValueStore(path).SetInt("n", 1);
    EXPECT_EQ(Content(path + suffix), content);
    EXPECT_TRUE(Logged(path + suffix));
    EXPECT_EQ(OnDisk("n"), 1);
  }
}

TEST(PrivateFile, AWriteThatTheDiskCutsShortKeepsTheOldContent) {
  const Sandbox sandbox;
  const QString path = sandbox.folder() + "/file";
  ASSERT_TRUE(WritePrivateFile(path, "old"));
  {
    // The 27 bytes below exceed this limit of 4, while "old" fits. The scope lifts the limit
    // before the content is read back.
    const FileSizeLimit full_disk(4);
    EXPECT_FALSE(WritePrivateFile(path, "more than the disk can take"));
  }
  EXPECT_EQ(Content(path), "old");
}

TEST_F(Preferences, AFailedWriteIsReportedOnceAndTriedAgain) {
  FileKeyValueStore store(folder() + "/missing/preferences.json");
  store.SetInt("n", 1);
  // Two seconds leave room for several attempts, yet one error is logged. Once the folder exists,
  // the pending value is written without a new change.
  Advance(2);
  EXPECT_EQ(LogLines(Log::Level::kError).size(), 1);
  QDir(folder()).mkdir("missing");
  Advance(1);
  EXPECT_TRUE(QFile::exists(folder() + "/missing/preferences.json"));
}

TEST(DataFolder, IsPrivateAndServesOneClientAtATime) {
  const Sandbox sandbox;
  const QString path = sandbox.folder() + "/a/b";
  {
    const DesktopDataFolder first(path + '/');
    EXPECT_EQ(first.Path(), path);
    EXPECT_TRUE(IsOwnerOnly(path));
    // Braces are required: with parentheses the statement would declare a variable named path
    // instead of opening the folder.
    EXPECT_THAT([&] { DesktopDataFolder{path}; }, ThrowsMessage<Error>(HasSubstr("already using")));
  }
  EXPECT_NO_THROW(DesktopDataFolder{path});

  ASSERT_TRUE(WritePrivateFile(path + "/file", {}));
  EXPECT_THAT([&] { DesktopDataFolder{path + "/file"}; },
              ThrowsMessage<Error>(HasSubstr("cannot create")));
  // This folder exists but accepts no new files, so creation succeeds and the write check is what
  // fails.
  EXPECT_THAT([&] { DesktopDataFolder{"/proc"}; }, ThrowsMessage<Error>(HasSubstr("cannot write")));
}

TEST(Credentials, WithoutASecretServiceLastOneRunAndTouchNoFile) {
  // Must precede the store, so that it finds no session bus to connect to.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  const Sandbox sandbox;
  KeychainCredentialStore store(sandbox.folder());
  store.Write("token", "secret");
  // The failure is reported through the event loop, so events are processed until the log line
  // appears.
  while (!sandbox.Logged("for this run only")) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  EXPECT_EQ(store.Read("token"), "secret");
  EXPECT_TRUE(QDir(sandbox.folder()).isEmpty());
  EXPECT_FALSE(sandbox.Logged("secret"));
  // A second store knows nothing of the token: it lives in the first object's memory, not in the
  // process or the folder.
  EXPECT_EQ(KeychainCredentialStore(sandbox.folder()).Read("token"), std::nullopt);
  store.Remove("token");
  EXPECT_EQ(store.Read("token"), std::nullopt);
}

TEST(Device, HasOneRandomIdentifierPerInstallation) {
  const Sandbox sandbox;
  // Builds a new device for each call, so equal results can come from the file alone.
  const auto identifier = [&](const char* file) {
    return DesktopDevice(sandbox.folder() + file).UniqueIdentifier();
  };
  EXPECT_EQ(identifier("/one"), identifier("/one"));
  EXPECT_NE(identifier("/one"), identifier("/two"));
}

TEST(UrlOpener, RefusesWhatCouldStartALocalProgram) {
  const Sandbox sandbox;
  for (const char* url : {"file:///bin/sh", "/bin/sh", "ssh://host?token=1", ""}) {
    EXPECT_FALSE(DesktopUrlOpener().OpenUrl(QUrl(url))) << url;
  }
  EXPECT_FALSE(sandbox.Logged("token"));
}

}  // namespace
}  // namespace tavlin::test
