#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlin {

/// The file of ids that the stand-in for Google keeps for the user of the computer, and the trust
/// put in it. Whoever else could have written it, or the folder that holds it, could have put
/// there an id that they know and so play as the user: such a file or a link in its place is set
/// aside, as is one that cannot be read as ids, and the accounts begin anew. Nothing is ever
/// changed through a link.
class TestAccountsFile {
 public:
  enum class State {
    /// The user's own, or none yet.
    kTrusted,
    /// Somebody else could have made it: it is not to be used.
    kUntrusted,
    /// The user's own, but it does not hold ids.
    kDamaged,
    /// The folder above it is open to others, so that nothing kept in it can be trusted.
    kUnsafe,
    /// It cannot be read or made for another reason.
    kFailed,
  };

  struct Content {
    State state = State::kFailed;
    QJsonObject ids{};
  };

  explicit TestAccountsFile(QString path) : path_(std::move(path)) {}

  /// Makes the folders that are missing, and reads the ids. A file that others may read but not
  /// write is made the user's alone, through the file itself.
  Content Read() const;
  struct Aside {
    bool done = false;
    /// The file, or its folder where that is what cannot be trusted.
    QString path{};
  };

  /// Sets aside what cannot be used, for a fresh start. What another installation set aside first
  /// is gone already.
  Aside SetAside() const;
  bool Write(const QJsonObject& ids) const;

  const QString& path() const { return path_; }
  /// The folder above the file's own, which others must not be able to change.
  QString FolderAbove() const;

 private:
  QString path_;
};

}  // namespace tavlin
