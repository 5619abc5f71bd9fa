/*
 * Turns the client's callback into a blocking call by polling until the answer is there, with no
 * time limit of its own.
 */
#include "support/http_link.h"

#include <optional>
#include <thread>

namespace tavlin::test {

HttpResponse HttpLink::Fetch(const HttpRequest& request) {
  std::optional<HttpResponse> answer;
  client_.Send(request, [&](const HttpResponse& response) { answer = response; });
  for (client_.Poll(); !answer; client_.Poll()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return *answer;
}

}  // namespace tavlin::test
