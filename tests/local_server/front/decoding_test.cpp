#include "local_server/front/front_fixture.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;

// Each parameter costs far more than its bytes, and the client sends a dozen: a request of too many
// is refused before any is decoded, however they come.
TEST_F(Front, RefusesFormsPastTheirLimits) {
  const auto form = [](int fields) {
    std::string form = "a=";
    for (int i = 1; i < fields; ++i) form += "&a=";
    return form;
  };
  const auto multipart = [](int parts, const std::string& head) {
    std::string body;
    for (int i = 0; i < parts; ++i) body += "--B\r\n" + head + "\r\n\r\n\r\n";
    return body + "--B--\r\n";
  };
  const std::string named = R"(Content-Disposition: form-data; name="a")";
  const auto bounded = [&](const std::string& boundary) {
    return "--" + boundary + "\r\n" + named + "\r\n\r\nx\r\n--" + boundary + "--\r\n";
  };
  const std::string kForm = "application/x-www-form-urlencoded";
  const std::string kMultipart = "multipart/form-data; boundary=B";
  struct Case {
    const char* name;
    std::string query;
    std::string type;
    std::string body;
    bool zipped;
    int status;
  };
  const Case kCases[] = {
      {"a query of as many as are taken", form(2000), "", "", false, 200},
      {"a query of one more", form(2001), "", "", false, 413},
      {"a form of as many as are taken", "", kForm, form(1999), false, 200},
      {"a form and a query of one more", "b=", kForm, form(2000), false, 413},
      {"a form of 4 MB", "", kForm, form(1'400'000), false, 413},
      {"a zipped form of 4 MB", "", kForm, Gzip(form(1'400'000)), true, 413},
      {"parts as many as are taken", "", kMultipart, multipart(2000, named), false, 200},
      {"one part more", "", kMultipart, multipart(2001, named), false, 413},
      {"a part whose head is all newlines", "", kMultipart, multipart(1, std::string(9000, '\n')),
       false, 413},
      {"a boundary as long as is taken", "",
       "multipart/form-data; boundary=" + std::string(70, 'b'), bounded(std::string(70, 'b')),
       false, 200},
      {"a boundary of one more", "", "multipart/form-data; boundary=" + std::string(71, 'b'),
       bounded(std::string(71, 'b')), false, 400},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Raw raw(port_);
    const std::string type = c.type.empty() ? "" : "Content-Type: " + c.type + "\r\n";
    raw.Send(Head("POST /rest/player/auth/google?" + c.query,
                  type + (c.zipped ? "Content-Encoding: gzip\r\n" : "") +
                      "Content-Length: " + std::to_string(c.body.size()) + "\r\n") +
             c.body);
    EXPECT_THAT(raw.Reply(Clock::now() + 5s),
                testing::Optional(testing::StartsWith("HTTP/1.1 " + std::to_string(c.status))));
  }
}

// A zipped body is read in one way only: by its one coding, to the end of its one stream.
TEST_F(Front, ReadsAZippedBodyWholeOrNotAtAll) {
  const std::string zipped = Gzip("id=a&idToken=t&name=Zipped");
  const std::tuple<const char*, std::string, std::string, const char*> kBodies[] = {
      {"one stream", "gzip", zipped, "HTTP/1.1 200 "},
      {"two codings", "identity\r\nContent-Encoding: gzip", zipped, "HTTP/1.1 400 "},
      {"one coding twice", "gzip\r\nContent-Encoding: gzip", zipped, "HTTP/1.1 400 "},
      {"bytes after the stream", "gzip", zipped + "junk", "HTTP/1.1 400 "},
      {"a second stream", "gzip", zipped + zipped, "HTTP/1.1 400 "},
  };
  for (const auto& [name, coding, body, status] : kBodies) {
    SCOPED_TRACE(name);
    Raw raw(port_);
    raw.Send(Head("POST /rest/player/auth/google",
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Encoding: " + coding +
                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") +
             body);
    EXPECT_EQ(raw.Reply(Clock::now() + 3s).value_or("").substr(0, 13), status);
  }
}

}  // namespace
}  // namespace tavlin::test
