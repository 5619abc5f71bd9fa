#include "platform/sign_in/test_accounts_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

using enum TestAccountsFile::State;

/// Far more than the ids of every account take.
constexpr qint64 kLargestFile = 64 * 1024;
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
constexpr mode_t kOthersRead = S_IRGRP | S_IROTH;

/// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

  /// Empty when it cannot be asked.
  std::optional<struct stat> Stat() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return std::nullopt;
    return status;
  }

 private:
  int fd_;
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

/// A folder that only its owner, the user or the system, can change; or one whose sticky bit keeps
/// others from moving what the user has in it, as in the system's temporary folder.
bool IsSafeParent(const struct stat& folder) {
  const bool owned = folder.st_uid == ::geteuid() || folder.st_uid == 0;
  return owned && ((folder.st_mode & kOthersWrite) == 0 || (folder.st_mode & S_ISVTX) != 0);
}

/// Nobody but the user can have put anything into it.
bool IsOwnFolder(const struct stat& folder) {
  return S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() &&
         (folder.st_mode & kOthersWrite) == 0;
}

bool IsOwnFile(const struct stat& file) {
  return S_ISREG(file.st_mode) && file.st_uid == ::geteuid() && (file.st_mode & kOthersWrite) == 0;
}

/// Renames the entry within its folder to a name that is free, without following it if it is a
/// link.
bool MoveAside(int folder, const QByteArray& name) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    const QByteArray aside =
        name + ".set-aside" + (attempt == 1 ? QByteArray() : '-' + QByteArray::number(attempt));
    if (::renameat2(folder, name.constData(), folder, aside.constData(), RENAME_NOREPLACE) == 0) {
      Log::Warning("[TestAccounts] {0} was set aside as {1}", QString::fromLocal8Bit(name),
                   QString::fromLocal8Bit(aside));
      return true;
    }
    if (errno == ENOENT) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

/// The parts of the path, each opened without following a link where that matters.
struct Place {
  QByteArray parent_path;
  QByteArray folder_name;
  QByteArray file_name;
};

Place PlaceOf(const QString& path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  return {Native(folder.absolutePath()), Native(folder.fileName()), Native(file.fileName())};
}

Descriptor OpenParent(const Place& place) {
  QDir().mkpath(QString::fromLocal8Bit(place.parent_path));
  return Descriptor(::open(place.parent_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Descriptor OpenFolder(int parent, const Place& place) {
  const auto open = [&] {
    return ::openat(parent, place.folder_name.constData(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  };
  int fd = open();
  if (fd < 0 && errno == ENOENT && ::mkdirat(parent, place.folder_name.constData(), S_IRWXU) == 0)
    fd = open();
  return Descriptor(fd);
}

}  // namespace

TestAccountsFile::Content TestAccountsFile::Read() const {
  const Place place = PlaceOf(path_);
  const Descriptor parent = OpenParent(place);
  const auto parent_status = parent.IsOpen() ? parent.Stat() : std::nullopt;
  if (!parent_status) return {kFailed};
  if (!IsSafeParent(*parent_status)) return {kUnsafe};

  const Descriptor folder = OpenFolder(parent.get(), place);
  if (!folder.IsOpen()) return {errno == ELOOP || errno == ENOTDIR ? kUntrusted : kFailed};
  const auto folder_status = folder.Stat();
  if (!folder_status) return {kFailed};
  if (!IsOwnFolder(*folder_status)) return {kUntrusted};

  const Descriptor file(::openat(folder.get(), place.file_name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) {
    if (errno == ENOENT) return {kTrusted};
    return {errno == EMFILE || errno == ENFILE || errno == ENOMEM ? kFailed : kUntrusted};
  }
  const auto file_status = file.Stat();
  if (!file_status) return {kFailed};
  if (!IsOwnFile(*file_status)) return {kUntrusted};
  if (file_status->st_size > kLargestFile) return {kDamaged};
  // Whoever could read it could sign in as its accounts from now on, but not before it was made.
  if ((file_status->st_mode & kOthersRead) != 0 && ::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0)
    return {kFailed};

  QByteArray bytes(static_cast<qsizetype>(file_status->st_size), Qt::Uninitialized);
  if (::read(file.get(), bytes.data(), bytes.size()) != bytes.size()) return {kFailed};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return {kDamaged};
  for (const QJsonValue& id : document.object()) {
    if (!id.isString() || id.toString().isEmpty()) return {kDamaged};
  }
  return {kTrusted, document.object()};
}

auto TestAccountsFile::SetAside() const -> Aside {
  const QFileInfo file(path_);
  const Place place = PlaceOf(path_);
  const Descriptor parent = OpenParent(place);
  const auto parent_status = parent.IsOpen() ? parent.Stat() : std::nullopt;
  if (!parent_status || !IsSafeParent(*parent_status)) return {.path = file.absolutePath()};

  const int fd = ::openat(parent.get(), place.folder_name.constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  const bool is_link = fd < 0 && (errno == ELOOP || errno == ENOTDIR);
  const Descriptor folder(fd);
  if (!folder.IsOpen() && !is_link) return {.path = file.absolutePath()};
  const auto folder_status = folder.IsOpen() ? folder.Stat() : std::nullopt;
  if (folder_status && IsOwnFolder(*folder_status))
    return {MoveAside(folder.get(), place.file_name), file.absoluteFilePath()};
  // Nothing in it can be trusted, and a link must not lead the new file elsewhere. The folder made
  // anew by another installation is checked as any other before it is used.
  const bool done =
      MoveAside(parent.get(), place.folder_name) &&
      (::mkdirat(parent.get(), place.folder_name.constData(), S_IRWXU) == 0 || errno == EEXIST);
  return {done, file.absolutePath()};
}

QString TestAccountsFile::FolderAbove() const {
  return QFileInfo(QFileInfo(path_).absolutePath()).absolutePath();
}

bool TestAccountsFile::Write(const QJsonObject& ids) const {
  return WritePrivateFile(path_, QJsonDocument(ids).toJson());
}

}  // namespace tavlin
