/*
 * Keeps cookies in a libcurl share that transfers join through ShareWith, and mirrors the lasting
 * ones to a file. The constructor loads that file, and Settle trims the share and writes the file
 * after a transfer. Cookies are read and replaced as text lines through the jar's own handle,
 * which never performs a transfer here.
 */
#include "platform/http/cookie_jar.h"

#include <QFile>

#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

bool EndsWithSession(const QByteArray& line) {
  constexpr int kExpiryColumn = 4;
  // An expiry of 0 marks a session cookie. A line with too few columns yields an empty value and
  // does not count as one.
  return line.split('\t').value(kExpiryColumn) == "0";
}

}  // namespace

CookieJar::CookieJar(QString path) : path_(std::move(path)) {
  curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  curl_easy_setopt(access_.get(), CURLOPT_SHARE, share_.get());
  if (QFile file(path_); file.exists() && file.open(QIODevice::ReadOnly)) {
    saved_ = file.readAll();
    Replace(saved_.split('\n'));
  }
}

void CookieJar::ShareWith(CURL* transfer) {
  curl_easy_setopt(transfer, CURLOPT_SHARE, share_.get());
  // Naming a file, even an empty one, is what switches libcurl's cookie handling on.
  curl_easy_setopt(transfer, CURLOPT_COOKIEFILE, "");
}

void CookieJar::Settle(const HttpSettings& settings) {
  const QByteArrayList lines = Lines();
  qint64 room = settings.cookie_jar_size;
  QByteArrayList kept;
  for (const QByteArray& line : lines) {
    // Skips this line but goes on: with room for 1000 bytes, lines of 600, 500 and 300 keep the
    // first and the third.
    if (line.size() > room) continue;
    room -= line.size();
    kept << line;
  }
  if (kept.size() < lines.size()) Replace(kept);

  if (path_.isEmpty() || settings.private_browsing) return;
  // Only the file loses the session cookies; the share, already updated above, still has them.
  kept.removeIf(EndsWithSession);
  const QByteArray content = kept.join('\n');
  // An unchanged jar costs no write, and after a failed one `saved_` stays old, so the next call
  // tries again.
  if (content != saved_ && WritePrivateFile(path_, content)) saved_ = content;
}

QByteArrayList CookieJar::Lines() const {
  curl_slist* first = nullptr;
  curl_easy_getinfo(access_.get(), CURLINFO_COOKIELIST, &first);
  const curl::List list(first);
  QByteArrayList lines;
  for (const curl_slist* entry = first; entry; entry = entry->next) lines << entry->data;
  return lines;
}

void CookieJar::Replace(const QByteArrayList& lines) {
  // Clears the share first, or the dropped cookies would stay beside the new lines.
  curl_easy_setopt(access_.get(), CURLOPT_COOKIELIST, "ALL");
  for (const QByteArray& line : lines) {
    curl_easy_setopt(access_.get(), CURLOPT_COOKIELIST, line.constData());
  }
}

}  // namespace tavlin
