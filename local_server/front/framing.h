#pragma once

// The checks on a request's head, and on a chunked body's trailer, that the parser leaves to the
// front: limits, names and framing that two readers could take in two ways.

#include <string_view>

#include "local_server/front/message.h"

namespace tavlin::server::front {

/// The request line and the headers. It also bounds what is held of a chunk's size line.
inline constexpr size_t kLargestHead = 64 << 10;
/// Each field is held on its own, in many times its bytes, and a client sends a dozen.
inline constexpr size_t kMostFields = 100;

/// The status to refuse a request with when the parser gave up on it, in its head or its body.
int StatusOf(const error_code& error, bool in_body);

/// 0 when the head is sound and frames its body in one way only, or else the status to refuse it
/// with. The parser has already checked that each length is a number and that no length comes
/// with chunks.
int CheckHead(const http::request_header<>& head, int port);

/// 0 when a chunked body's trailer, the last chunk's line and what follows it up to the empty line,
/// keeps to the head's limits: no more fields than a head, none folded. Or else the status to
/// refuse it with.
int CheckTrailer(std::string_view last_chunk);

/// Whether the bytes of a head continue a line on the next, which some readers take as one field
/// and others as two. `before` is the byte that came before them, 0 at the start.
bool IsFolded(std::string_view head, char before);

/// Counts no further than the limit, since it is asked after every piece of a head.
bool HasTooManyFields(const http::fields& head);

}  // namespace tavlin::server::front
