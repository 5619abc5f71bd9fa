#pragma once

#include "protocol/pruvel_helper.h"
#include "support/app.h"

namespace tavlin::test {

/// From now on `edit` changes each of the local server's replies to `path` before the app gets it.
template <typename Reply>
void EditReplies(App& app, const QString& path, std::function<void(Reply&)> edit) {
  app.http().Handle(path, [&app, edit](const SentRequest& request) {
    const auto reply = PruvelHelper::deserialize<Reply>(app.Serve(request).body);
    edit(*reply);
    return HttpReply(PruvelHelper::serialize(*reply));
  });
}

}  // namespace tavlin::test
