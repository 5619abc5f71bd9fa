#pragma once

// The decoding of a request's body, unzipped and read as a multipart form, and its translation into
// the request that the game server takes.

#include <variant>

#include "local_server/front/message.h"
#include "local_server/messages.h"

namespace tavlin::server::front {

/// Whether the body is zipped, and so may grow to the limit once unzipped.
bool IsZipped(const Message& message);

/// Whether the body is a multipart form, whose files the game server may take long to check: a
/// picture of a few kilobytes can hold millions of pixels.
bool IsMultipart(const Message& message);

/// The request as the game server takes it, or the status to refuse it with. It takes time as the
/// body grows, so it runs on a worker.
std::variant<Request, int> Translate(Message& from);

}  // namespace tavlin::server::front
