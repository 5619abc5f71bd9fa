#pragma once

#include <QHash>
#include <QImage>

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "foundation/services/svc.h"
#include "server_client/pictures/cache.h"

namespace tavlin {

struct HttpResponse;

/// The one loader of remote pictures. Callers who want the same address share a download, and the
/// encoded bytes stay in a memory cache whose size the server sets.
class SvcTextureLoader : public Svc<SvcTextureLoader> {
 public:
  using OnDone = std::function<void(const QImage&)>;
  using OnFail = std::function<void(const QString& reason)>;

  SvcTextureLoader();

  /// Answers at once for a cached picture or an unusable address. Either callback may be empty.
  void LoadTexture(const QString& url, OnDone onDone, OnFail onFail);

  /// The same load, answered through the two events below.
  void RecyclableDownload(int key, const QString& url);
  static int GetUrlHash(const QString& url);

  static bool IsImageCacheEnabled();
  static qint64 ImageCacheSize();

  Event<int, const QImage&> OnTextureLoaded;
  Event<int, const QString&> OnTextureFailed;

 private:
  struct Waiter {
    OnDone onDone;
    OnFail onFail;
  };

  QImage RetrieveFromCache(const QString& url) const;
  void AddInCache(const QString& url, const QByteArray& bytes);
  void Download(const QString& url);
  void OnRequestResponse(const QString& url, const HttpResponse& response);
  void CallOnDone(const QString& url, const QImage& texture);
  void CallOnFail(const QString& url, const QString& reason);

  /// An address has an entry exactly while its download runs.
  QHash<QString, std::vector<Waiter>> waiters_;
  Cache<QString, QByteArray> cache_;
};

}  // namespace tavlin
