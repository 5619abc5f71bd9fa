/*
 * Drives HTTP requests from the frame loop. Send files an entry under a rising id; a managed
 * request waits in its entry until StartWaiting finds its server a connection, while the others
 * get a transfer at once. While there are entries, Poll starts what it can, collects finished
 * transfers, starts more on the connections they freed, delivers, and then arranges what wakes the
 * loop next. An entry has ended once it holds neither a waiting request nor a transfer, and only
 * Deliver removes it and runs its callback.
 */
#include "platform/http/curl_http_client.h"

#include <QUrl>

#include <algorithm>
#include <ranges>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"

namespace tavlin {

CurlHttpClient::CurlHttpClient(const QString& cookie_file) : cookies_(cookie_file) {
  Configure({});
  FrameLoop::Instance().EveryFrame(Phase::kInput, this, [this] { Poll(); });
}

// libcurl is given no limit of connections per host: its own queue does not keep their order.
void CurlHttpClient::Configure(const HttpSettings& settings) { settings_ = settings; }

HttpTransferId CurlHttpClient::Send(HttpRequest request, OnComplete on_complete) {
  const HttpChannel channel = request.channel;
  Entry entry{channel, std::move(on_complete)};
  if (channel == HttpChannel::kManaged) {
    entry.server = ServerOf(request.url);
    const auto timeout =
        std::chrono::duration<double>(request.timeout.value_or(settings_.request_timeout));
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    // Keeps a copy of the settings, so a later Configure does not change how this request is sent.
    // The limit of connections, in contrast, is read afresh in StartWaiting.
    entry.waiting = std::make_unique<Waiting>(Waiting{std::move(request), settings_, deadline});
  } else {
    entry.transfer =
        std::make_unique<CurlTransfer>(std::move(request), settings_, plain_pool_.get());
  }
  entries_.emplace(++last_id_, std::move(entry));
  StartWaiting();
  FrameLoop::Instance().Wake();
  return last_id_;
}

void CurlHttpClient::Abort(HttpTransferId transfer) {
  const auto found = entries_.find(transfer);
  if (found == entries_.end()) return;
  // With both pointers gone the entry counts as ended, and a later Deliver runs the callback. An
  // entry that has ended but is not yet delivered also turns into an aborted one.
  found->second.waiting.reset();
  found->second.transfer.reset();
  found->second.response = {.state = HttpState::kAborted, .error = "Aborted"};
  FrameLoop::Instance().Wake();
}

QString CurlHttpClient::ServerOf(const QString& url) {
  const QUrl parsed(url);
  const int own_port = parsed.scheme() == "https" ? 443 : 80;
  return Format("{0}://{1}:{2}", parsed.scheme(), parsed.host(), parsed.port(own_port));
}

bool CurlHttpClient::IsBusy() const {
  return std::ranges::any_of(entries_ | std::views::values, [](const Entry& entry) {
    return entry.channel != HttpChannel::kLongPoll;
  });
}

void CurlHttpClient::Poll() {
  if (entries_.empty()) return watched_.clear();
  StartWaiting();
  CollectResponses(managed_pool_.get());
  CollectResponses(plain_pool_.get());
  StartWaiting();
  Deliver();
  WatchSockets();
}

void CurlHttpClient::WatchSockets() {
  FrameLoop& loop = FrameLoop::Instance();
  // Pending requests ask for another frame at once; the notifiers and time-outs below matter when
  // only long polls are left.
  if (IsBusy()) loop.Wake();
  std::map<std::pair<int, QSocketNotifier::Type>, std::unique_ptr<QSocketNotifier>> watched;
  for (CURLM* pool : {managed_pool_.get(), plain_pool_.get()}) {
    fd_set reading, writing, failing;
    FD_ZERO(&reading);
    FD_ZERO(&writing);
    FD_ZERO(&failing);
    int highest = -1;
    long timeout = -1;
    curl_multi_fdset(pool, &reading, &writing, &failing, &highest);
    // A negative value means that libcurl has no timer set. Milliseconds become seconds: 1500
    // wakes the loop within 1.5.
    if (curl_multi_timeout(pool, &timeout) == CURLM_OK && timeout >= 0) {
      loop.WakeWithin(static_cast<double>(timeout) / 1000);
    }
    for (int socket = 0; socket <= highest; ++socket) {
      for (const auto& [set, type] : {std::pair(&reading, QSocketNotifier::Read),
                                      std::pair(&writing, QSocketNotifier::Write)}) {
        if (!FD_ISSET(socket, set)) continue;
        const std::pair key(socket, type);
        auto& notifier = watched[key];
        if (const auto known = watched_.find(key); known != watched_.end()) {
          // Reuses the notifier of a socket that is still watched. Those left behind in `watched_`
          // are destroyed by the assignment at the end.
          notifier = std::move(known->second);
        } else {
          notifier = std::make_unique<QSocketNotifier>(socket, type);
          // Once is enough: the frame that it wakes reads the socket and watches it again.
          QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                           [&loop, watcher = notifier.get()] {
                             watcher->setEnabled(false);
                             loop.Wake();
                           });
        }
        // A reused notifier may have switched itself off when it fired.
        notifier->setEnabled(true);
      }
    }
  }
  watched_ = std::move(watched);
}

void CurlHttpClient::StartWaiting() {
  std::map<QString, int> connections;
  for (const Entry& entry : entries_ | std::views::values) {
    // Only entries with a transfer hold a connection; waiting and ended ones do not count.
    if (entry.transfer && entry.channel == HttpChannel::kManaged) ++connections[entry.server];
  }
  const Clock::time_point now = Clock::now();
  // The map holds the entries in the order in which they were sent.
  for (Entry& entry : entries_ | std::views::values) {
    if (!entry.waiting) continue;
    if (now >= entry.waiting->deadline) {
      entry.waiting.reset();
      entry.response = {.state = HttpState::kTimedOut,
                        .error = "No connection became free in time"};
      continue;
    }
    // As for libcurl, 0 is no limit.
    int& busy = connections[entry.server];
    const int limit = settings_.max_connections_per_server;
    // With a limit of 2 and one transfer running, the oldest waiting request starts and the next
    // one stays. The loop goes on, since later entries may be for other servers or past their
    // deadline.
    if (limit > 0 && busy >= limit) continue;
    ++busy;

    const std::unique_ptr<Waiting> waiting = std::move(entry.waiting);
    const std::chrono::duration<double> left = waiting->deadline - now;
    // The transfer gets only what the wait has left: 60 seconds less a wait of 12 makes 48.
    waiting->request.timeout = left.count();
    entry.transfer = std::make_unique<CurlTransfer>(std::move(waiting->request), waiting->settings,
                                                    managed_pool_.get());
    if (waiting->settings.cookies_enabled) cookies_.ShareWith(entry.transfer->handle());
  }
}

void CurlHttpClient::CollectResponses(CURLM* pool) {
  int remaining = 0;
  curl_multi_perform(pool, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(pool, &remaining)) {
    // The search finds an entry because each handle in a pool belongs to an entry's transfer, and
    // a destroyed transfer takes its handle out of the pool.
    Entry& entry = std::ranges::find_if(entries_, [message](const auto& candidate) {
                     const auto& transfer = candidate.second.transfer;
                     return transfer && transfer->handle() == message->easy_handle;
                   })->second;
    // Must come before the reset, which frees the handle that Outcome queries.
    entry.response = entry.transfer->Outcome(message->data.result);
    entry.transfer.reset();
    if (entry.channel == HttpChannel::kManaged) cookies_.Settle(settings_);
  }
}

void CurlHttpClient::Deliver() {
  // The callbacks send and abort, so the entries to complete are chosen first.
  std::vector<HttpTransferId> ended;
  for (const auto& [id, entry] : entries_) {
    if (entry.HasEnded()) ended.push_back(id);
  }
  for (const HttpTransferId id : ended) {
    // Taken out of the map before the callback runs, so aborting its own id there does nothing and
    // it cannot be delivered twice.
    const Entry entry = std::move(entries_.extract(id).mapped());
    Log::Guarded([&] { entry.on_complete(entry.response); });
  }
}

}  // namespace tavlin
