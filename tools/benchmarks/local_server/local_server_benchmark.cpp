// How long the local server takes to start, to answer, to think and to stop.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "local_server/game_server.h"
#include "local_server/http_front.h"
#include "local_server/rules/move_search.h"
#include "local_server/rules/turns.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/game.h"
#include "protocol/pruvel_helper.h"

namespace tavlin::server {
namespace {

// The argument is an index into `Languages()`. The registration below runs it from 0 to 6, so that
// list must have at least seven entries.
void LoadWordList(benchmark::State& state) {
  const Language& language = Languages()[state.range(0)];
  state.SetLabel(std::string(language.locale));
  for (auto _ : state) benchmark::DoNotOptimize(WordList::Load(language));
}

/// The argument is how many letters lie on the board.
void FindBestMove(benchmark::State& state) {
  const WordList& words = WordList::For("fr_FR");
  Position position = OpeningPosition(words, {0});
  // Plays on until the board holds at least that many letters; a move can lay several, so the
  // count may overshoot. `{turn}` differs from turn to turn but is the same on every run.
  for (int turn = 0; std::ssize(position.board.Letters()) < state.range(0); ++turn) {
    const auto move = ChooseMove(words, position, 5, {turn});
    position =
        move ? AfterMove(position, *move, words, {turn}) : AfterPass(position, words, {turn});
    // Cleared after every turn, so that no score builds up while the board fills.
    position.scores = {};
  }
  // Replaces whatever rack the turns above left, so that every board size is searched with the
  // same letters.
  position.rack = "ERSTAI";
  for (auto _ : state) benchmark::DoNotOptimize(BestMove(words, position));
}

// Stopping the server and removing the folder are timed too, since both objects end with the
// iteration. The server goes first, while its folder still exists.
void StartOnNewDatabase(benchmark::State& state) {
  for (auto _ : state) {
    const QTemporaryDir folder;
    const GameServer server({.data_folder = folder.path()});
  }
}

/// Asks for `path` on a kept connection, as a new player with a game in every state.
void AskFor(benchmark::State& state, const HttpFront& front, const std::string& path) {
  // The sign-in comes before the timed loop and uses the same client, so the requests that are
  // measured find the connection already open.
  httplib::Client client(front.Url().toStdString());
  client.set_keep_alive(true);
  const auto player = PruvelHelper::deserialize<dto::FacebookConnectResponseDto>(
      client.Get("/rest/facebook/connect/fbid")->body);
  // For player 7 the list is asked for as `/rest/game/list?gameId=1&playerId=7`; `gameId` goes
  // along whatever the path.
  const std::string target = path + "?gameId=1&playerId=" + std::to_string(player->id);
  // The median of the single requests, which a slow one now and then does not move, and the worst.
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(client.Get(target));
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // Of 200 times this is the 101st smallest; an even count is not averaged. `nth_element` puts
  // only that one in its place and leaves the others unsorted, which is enough for the maximum
  // below.
  const auto middle = milliseconds.begin() + std::ssize(milliseconds) / 2;
  std::ranges::nth_element(milliseconds, middle);
  state.counters["median_ms"] = *middle;
  state.counters["worst_ms"] = std::ranges::max(milliseconds);
}

// The order of the declarations matters: the front ends before the server it was built on, and the
// server before the folder with its data.
void Ask(benchmark::State& state, const std::string& path) {
  const QTemporaryDir folder;
  GameServer server({.data_folder = folder.path(), .scenario = "full-list"});
  const HttpFront front(server);
  AskFor(state, front, path);
}

// Compresses everything in one call, where `true` marks the last piece and so completes the
// stream. The callback receives the output in chunks and returns true to go on. The compressor is
// in httplib's `detail` namespace, which is not its public interface and may change with the
// library.
std::string Gzip(const std::string& bytes) {
  std::string zipped;
  httplib::detail::gzip_compressor().compress(bytes.data(), bytes.size(), true,
                                              [&](const char* data, size_t size) {
                                                zipped.append(data, size);
                                                return true;
                                              });
  return zipped;
}

/// Bodies that take work to read, which clients send each on a kept connection, again as soon as
/// it is answered.
struct Load {
  // Each sender is a thread with a client of its own.
  int senders;
  std::string type;
  std::string body;
  // Says that `body` is already compressed. It only adds the `Content-Encoding` header; nothing is
  // compressed on sending.
  bool zipped = false;
};

/// The games list while the load is sent.
void AskBeside(benchmark::State& state, const Load& load) {
  const QTemporaryDir folder;
  GameServer server({.data_folder = folder.path(), .scenario = "full-list"});
  const HttpFront front(server);
  // The threads refer to this flag, the front and the load, so all of these must outlive them.
  // `senders` is declared last, hence destroyed first, and joins the threads then.
  std::atomic<bool> done = false;
  std::vector<std::jthread> senders;
  for (int i = 0; i < load.senders; ++i) {
    senders.emplace_back([&] {
      httplib::Client sender(front.Url().toStdString());
      sender.set_keep_alive(true);
      httplib::Headers headers;
      if (load.zipped) headers.emplace("Content-Encoding", "gzip");
      while (!done) sender.Post("/rest/player/auth/google", headers, load.body, load.type);
    });
  }
  AskFor(state, front, "/rest/game/list");
  // Must be set before the function ends: destroying `senders` waits for the threads, and their
  // loops stop only on this flag. A post already under way is finished first.
  done = true;
}

// Stops at the last whole field within 4 MiB: 4,194,304 bytes hold 1,398,101 fields of three
// bytes, which make 4,194,303.
std::string EmptyFields() {
  std::string form;
  while (form.size() + 3 <= (4 << 20)) form += "a=&";
  return form;
}

/// A keyed act beside a pool of answers that is full, an hour on, of a player at the bound of their
/// own: each new answer makes the pool's oldest and the player's own oldest give way. Against the
/// same act on a fresh server, in one run.
void KeyedActBesideAFullPool(benchmark::State& state) {
  const QTemporaryDir fresh_folder;
  const QTemporaryDir full_folder;
  std::atomic<int64_t> hours_on = 0;
  // Both servers read this clock: the real time plus the hours that the benchmark adds by hand, at
  // 3,600,000 ms each.
  const auto clock = [&] { return QDateTime::currentMSecsSinceEpoch() + hours_on * 3'600'000; };
  GameServer fresh({.data_folder = fresh_folder.path(), .clock = clock});
  GameServer full({.data_folder = full_folder.path(), .clock = clock});
  const AnswerRoom room;
  const auto sign_up = [](GameServer& server) {
    return QByteArray::number(PruvelHelper::deserialize<dto::FacebookConnectResponseDto>(
                                  server.Handle({.path = "/rest/facebook/connect/fbid"}).body)
                                  ->id);
  };
  // Shared by both servers and raised for every act, so no request key comes twice and each act
  // makes a new answer.
  int64_t key = 0;
  const auto act = [&](GameServer& server, const QByteArray& player) {
    return server.Handle(
        {.path = "/rest/player/start",
         .parameters = {{"playerId", player}, {"requestKey", QByteArray::number(++key)}}});
  };
  QByteArray on_full;
  // Signs up one player after another, each acting up to `per_player` times, until the pool holds
  // `in_all`. The last one is timed below, and is at their own bound only if `per_player` divides
  // `in_all`: with 12 and 4, say, three players are full, but with 10 and 4 the last has just 2.
  for (int filled = 0; filled < room.in_all;) {
    on_full = sign_up(full);
    for (int i = 0; i < room.per_player && filled < room.in_all; ++i, ++filled) act(full, on_full);
  }
  // Makes the answers in the pool an hour old before the timing starts. The player on the fresh
  // server signs up after the jump.
  ++hours_on;
  const QByteArray on_fresh = sign_up(fresh);
  std::vector<double> fresh_ms;
  std::vector<double> full_ms;
  const auto timed = [&](GameServer& server, const QByteArray& player, std::vector<double>& into) {
    const auto start = std::chrono::steady_clock::now();
    // A refusal is not the work being compared, so it ends the benchmark with an error instead of
    // entering the medians.
    if (act(server, player).status != 200) state.SkipWithError("the act was refused");
    into.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  };
  // One act on each server in turn, so that a change in the machine's load meets both alike. The
  // benchmark's own time is the sum of the two; the counters tell them apart.
  for (auto _ : state) {
    timed(fresh, on_fresh, fresh_ms);
    timed(full, on_full, full_ms);
  }
  const auto median = [](std::vector<double>& values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
  };
  state.counters["fresh_ms"] = median(fresh_ms);
  state.counters["full_ms"] = median(full_ms);
  // 1 means that the full pool costs nothing extra, 2 that the act takes twice as long there.
  state.counters["full_to_fresh"] = state.counters["full_ms"] / state.counters["fresh_ms"];
}

/// A player's games list just after the computer's moves in `range(0)` tutorials of other players
/// fell due in the same second.
void ListBesideGamesFallenDue(benchmark::State& state) {
  std::atomic<int64_t> seconds_on = 0;
  // The bound on sign-ups is raised to 1,048,576 a minute, because each round signs up `range(0) /
  // 100` players at once: ten for 1000.
  GameServer server(
      {.clock = [&] { return QDateTime::currentMSecsSinceEpoch() + seconds_on * 1000; },
       .sign_ups_per_minute = 1 << 20});
  const auto ask = [&](const std::string& path, const QByteArray& player,
                       std::map<QString, QByteArray> more = {}) {
    // `insert` leaves keys that are already there alone, so a `playerId` or `locale` in `more`
    // would win over these.
    more.insert({{"playerId", player}, {"locale", "en_US"}});
    return server.Handle({.path = QString::fromStdString(path), .parameters = more}).body;
  };
  const auto sign_up = [&] {
    return QByteArray::number(PruvelHelper::deserialize<dto::FacebookConnectResponseDto>(
                                  ask("/rest/facebook/connect/fbid", "0"))
                                  ->id);
  };
  // Signs up once and starts no game, so the work that this player's request meets comes from the
  // games of others.
  const QByteArray reader = sign_up();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    // The setting up is not timed: for 1000, ten new players start a hundred tutorials each and
    // skip a turn in every one, with the version that the new game came with.
    state.PauseTiming();
    // A hundred each, within what a player may start in an hour.
    for (int started = 0; started < state.range(0); started += 100) {
      const QByteArray player = sign_up();
      for (int n = 0; n < 100; ++n) {
        const auto game = PruvelHelper::deserialize<dto::GameDataResponseDto>(
            ask("/rest/game/new/tutorial", player));
        ask("/rest/play/skip2", player,
            {{"gameId", QByteArray::number(game->id)},
             {"gameVer", QByteArray::number(game->version)}});
      }
    }
    // Lets the computer's moves fall due without a real wait; the request that is timed next is
    // the first to meet them.
    seconds_on += 3;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ask("/rest/game/list", reader));
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    // Sets the rounds an hour apart on the server's clock.
    seconds_on += 3600;
  }
  state.counters["worst_ms"] = std::ranges::max(milliseconds);
}

void StartAndStopWithIdleConnection(benchmark::State& state) {
  GameServer server({});
  for (auto _ : state) {
    // The `optional` lets the front end while the client is still connected. As a plain local it
    // would outlive `client`, which is declared later, and there would be no idle connection left
    // to stop with.
    std::optional<HttpFront> front(std::in_place, server);
    httplib::Client client(front->Url().toStdString());
    client.set_keep_alive(true);
    client.Get("/rest/settings/global");
    front.reset();
  }
}

BENCHMARK(LoadWordList)->DenseRange(0, 6)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FindBestMove)->Arg(10)->Arg(25)->Arg(45)->Unit(benchmark::kMillisecond);
BENCHMARK(StartOnNewDatabase)->UseRealTime()->Unit(benchmark::kMillisecond);
// Real time, because the answer is worked out on the server's threads, which the CPU time of this
// one leaves out.
BENCHMARK_CAPTURE(Ask, List, "/rest/game/list")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ask, Load, "/rest/game/load2")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AskBeside, ListBesideFormsOfEmptyFields,
                  {8, "application/x-www-form-urlencoded", EmptyFields()})
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Four million equal bytes zip to about 4 kB, so each body costs little to send and much to
// unpack.
BENCHMARK_CAPTURE(AskBeside, ListBesideZippedBodies,
                  {32, "application/octet-stream", Gzip(std::string(4'000'000, '\0')), true})
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(KeyedActBesideAFullPool)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListBesideGamesFallenDue)
    ->Arg(1000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartAndStopWithIdleConnection)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavlin::server

BENCHMARK_MAIN();
