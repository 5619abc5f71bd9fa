/*
 * Turns an address into a decoded picture, from cached bytes if possible and otherwise through one
 * HTTP request that all callers of that address wait on. `LoadTexture` registers the caller before
 * the download starts, and `CallOnDone` or `CallOnFail` takes the whole list of waiters when it
 * ends. The cache holds the encoded bytes, so a cache hit still costs a decode. Whether to cache,
 * and how much, is asked of the configuration at each use.
 */
#include "server_client/pictures/svc_texture_loader.h"

#include <QUrl>

#include "engine/core/wiring.h"
#include "platform/http/http_client.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/pictures/memory_cache_storage.h"
#include "server_client/pictures/picture_decoder.h"

namespace tavlin {
namespace {

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == "http" || url.scheme() == "https");
}

QString FailureReason(const HttpResponse& response) {
  switch (response.state) {
    case HttpState::kAborted:
      return "Aborted";
    case HttpState::kConnectionTimedOut:
      return "ConnectionTimedOut";
    case HttpState::kTimedOut:
      return "TimedOut";
    default:
      return response.error.isEmpty() ? "Error" : response.error;
  }
}

}  // namespace

SvcTextureLoader::SvcTextureLoader()
    : cache_(std::make_unique<MemoryCacheStorage<QString, QByteArray>>(), ImageCacheSize()) {}

bool SvcTextureLoader::IsImageCacheEnabled() {
  return SvcConfigManager::Instance().WWWCacheImagesEnabled();
}

qint64 SvcTextureLoader::ImageCacheSize() { return SvcConfigManager::Instance().WWWCacheSizeMax(); }

void SvcTextureLoader::LoadTexture(const QString& url, OnDone onDone, OnFail onFail) {
  // A null image stands for a disabled cache, an absent key or bytes that do not decode; each case
  // goes on to the download.
  if (const QImage cached = RetrieveFromCache(url); !cached.isNull()) {
    if (onDone) onDone(cached);
    return;
  }

  // Has to be read before the next line, where `operator[]` creates the entry and would make the
  // first caller look like a late one.
  const bool downloading = waiters_.contains(url);
  waiters_[url].push_back({std::move(onDone), std::move(onFail)});
  // Comes after the registration because an unusable address fails inside `Download` itself, and
  // `CallOnFail` must find the waiter.
  if (!downloading) Download(url);
}

void SvcTextureLoader::RecyclableDownload(int key, const QString& url) {
  LoadTexture(
      url, [this, key](const QImage& texture) { OnTextureLoaded(key, texture); },
      [this, key](const QString& reason) { OnTextureFailed(key, reason); });
}

// Narrowed to `int`, so the result can be negative and two addresses can share one.
int SvcTextureLoader::GetUrlHash(const QString& url) { return static_cast<int>(qHash(url)); }

QImage SvcTextureLoader::RetrieveFromCache(const QString& url) const {
  if (!IsImageCacheEnabled() || !cache_.ContainsKey(url)) return {};
  return DecodePicture(cache_.Get(url));
}

void SvcTextureLoader::AddInCache(const QString& url, const QByteArray& bytes) {
  if (!IsImageCacheEnabled()) return;
  // Applies a changed limit before storing, so that a lowered one purges older entries first.
  cache_.SetCapacity(ImageCacheSize());
  cache_.Put(url, bytes, bytes.size());
}

void SvcTextureLoader::Download(const QString& url) {
  const QUrl parsed(url);
  if (!IsWebAddress(parsed)) {
    LogError("loaded failed : {0}", url);
    CallOnFail(url, "UriException");
    return;
  }

  // The managed channel limits the connections that a long list of avatars opens to one server.
  Wiring::Get<IHttpClient>().Send(
      {.url = parsed.toString(QUrl::FullyEncoded), .channel = HttpChannel::kManaged},
      Weak(this, [this, url](const HttpResponse& response) { OnRequestResponse(url, response); }));
}

void SvcTextureLoader::OnRequestResponse(const QString& url, const HttpResponse& response) {
  if (response.state != HttpState::kFinished) {
    const QString reason = FailureReason(response);
    LogError("loaded failed : {0} {1}", url, reason);
    CallOnFail(url, reason);
    return;
  }

  const QImage texture = DecodePicture(response.body);
  if (texture.isNull()) {
    // A finished response can still carry something other than a picture; its text then becomes
    // the reason.
    CallOnFail(url, response.Text());
    return;
  }
  // Reached only by bytes that decoded, so a failed address is downloaded again when next asked
  // for.
  AddInCache(url, response.body);
  CallOnDone(url, texture);
}

void SvcTextureLoader::CallOnDone(const QString& url, const QImage& texture) {
  // Taking the list out first lets a callback ask for the same address again without touching the
  // list being walked.
  const std::vector<Waiter> waiters = waiters_.take(url);
  if (waiters.empty()) LogWarning("No onDone registered for {0}", url);
  // The latest waiter is answered first: A, B, C are called as C, B, A. Failures go out in order
  // of arrival.
  for (auto waiter = waiters.rbegin(); waiter != waiters.rend(); ++waiter) {
    if (waiter->onDone) waiter->onDone(texture);
  }
}

void SvcTextureLoader::CallOnFail(const QString& url, const QString& reason) {
  for (const Waiter& waiter : waiters_.take(url)) {
    if (waiter.onFail) waiter.onFail(reason);
  }
}

}  // namespace tavlin
