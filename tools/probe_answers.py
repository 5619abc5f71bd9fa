#!/usr/bin/env python3
"""Floods a tavlin-server on loopback with keyed acts and sign-ups, and prints what a player's kept
answers and waits come to.

    tools/probe_answers.py [build/bin/tavlin-server]

It starts the server on a free port with an empty data folder. A guest buys a pack with a key.
Then 16 clients send 24,000 keyed acts of fresh guests (a new guest every 90 acts, where the server
lets one be made), the buyer sends 300 keyed game loads of their own, and the purchase's key is
sent again after each: it must charge nothing more. A keyed act is timed on the fresh server and
after the crowd. Then a player's games list is asked every 50 ms for 8 s beside 64 clients that
send keyed acts, each with a new key, that sign guests up, or that name ids of nobody, and its
longest wait is printed. Last, the crowd goes on until the server refuses it (at most 150,000 acts
or 180 s), the purchase's key is sent again once more, keyed acts are timed beside the full pool,
and the games list beside the refused flood. Every loop is bounded, and it stops by itself.
"""

import http.client
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PACK = "/rest/shop/virtual/purchase?productId=coins.250&playerId=%d&requestKey=%s"


class Client:
    """One kept connection."""

    def __init__(self, port):
        self.port = port
        self.connection = None

    def get(self, target):
        """The status and the Retry-After header, after the whole body is read."""
        for _ in range(3):
            try:
                self.connection = self.connection or http.client.HTTPConnection(
                    "127.0.0.1", self.port, timeout=30)
                self.connection.request("GET", target)
                reply = self.connection.getresponse()
                reply.read()
                return reply.status, reply.getheader("Retry-After")
            except (OSError, http.client.HTTPException):
                self.connection = None
        return 0, None


class Server:
    def __init__(self, program, folder):
        self.folder = folder
        self.process = subprocess.Popen([program, "--port", "0", "--data-dir", folder],
                                        stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline().rsplit(":", 1)[1])

    def read(self, query, *arguments):
        with sqlite3.connect(f"file:{self.folder}/server.sqlite?mode=ro", uri=True,
                             timeout=10) as database:
            return database.execute(query, arguments).fetchone()

    def sign_up(self, client, device):
        """The new guest's id, or None when the server refused to make one."""
        status, _ = client.get(f"/rest/facebook/connect/fbid?udid={device}")
        if status != 200:
            return None
        return self.read("SELECT secret FROM players WHERE device = ?", device)[0]

    def rubies(self, player):
        return self.read("SELECT rubies FROM players WHERE secret = ?", player)[0]

    def stop(self):
        self.process.terminate()
        self.process.wait()


def keyed_act(sent):
    path = ("/rest/player/start", "/rest/game/conf")[sent % 2]
    return lambda player: f"{path}?playerId={player}&requestKey=crowd-{sent}"


def crowd(server, acts, clients=16, per_guest=90, seconds=180.0, until_refused=False):
    """Keyed acts of fresh guests; the statuses that they got and the first Retry-After."""
    counter = iter(range(1 << 62))
    lock = threading.Lock()
    statuses, retry_after = {}, []
    deadline = time.monotonic() + seconds
    stop = threading.Event()

    def send(number):
        client, player, made = Client(server.port), None, 0
        while not stop.is_set() and time.monotonic() < deadline:
            with lock:
                sent = next(counter)
            if sent >= acts:
                return
            if player is None or made >= per_guest:
                player = server.sign_up(client, f"crowd-{number}-{sent}") or player
                made = 0
                if player is None:
                    time.sleep(0.5)
                    continue
            status, wait = client.get(keyed_act(sent)(player))
            made += 1
            with lock:
                statuses[status] = statuses.get(status, 0) + 1
                if status == 429 and not retry_after:
                    retry_after.append(wait)
            if until_refused and status == 429:
                stop.set()

    threads = [threading.Thread(target=send, args=(n,)) for n in range(clients)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return statuses, retry_after[0] if retry_after else None


def timed_act(server, player, count=300):
    """The median and the worst milliseconds of a keyed act."""
    client, times = Client(server.port), []
    for n in range(count):
        start = time.monotonic()
        client.get(f"/rest/player/start?playerId={player}&requestKey=timed-{time.time()}-{n}")
        times.append((time.monotonic() - start) * 1000)
    return statistics.median(times), max(times)


def worst_wait(server, player, clients, request, seconds=8.0):
    """The longest wait of the player's games list, asked every 50 ms, beside the clients."""
    done = threading.Event()
    sent = iter(range(1 << 62))
    statuses = set()

    def send():
        client = Client(server.port)
        while not done.is_set():
            status, _ = client.get(request(next(sent)))
            statuses.add(status)

    threads = [threading.Thread(target=send) for _ in range(clients)]
    for thread in threads:
        thread.start()
    time.sleep(0.5)
    client, worst, answers = Client(server.port), 0.0, 0
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        start = time.monotonic()
        status, _ = client.get(f"/rest/game/list?playerId={player}")
        worst = max(worst, time.monotonic() - start)
        answers += status == 200
        time.sleep(0.05)
    done.set()
    for thread in threads:
        thread.join()
    return worst, answers, sorted(statuses)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/bin/tavlin-server"
    with tempfile.TemporaryDirectory() as folder:
        server = Server(program, folder)
        try:
            client = Client(server.port)
            buyer = server.sign_up(client, "buyer")
            light = server.sign_up(client, "light")
            client.get(PACK % (buyer, "pack"))
            bought = server.rubies(buyer)
            print(f"the pack is bought: rubies {bought}", flush=True)
            fresh = timed_act(server, buyer)
            print("a keyed act on a fresh server: median %.3f ms, worst %.3f ms" % fresh)

            start = time.monotonic()
            statuses, _ = crowd(server, 24_000)
            print(f"24,000 keyed acts of fresh guests in {time.monotonic() - start:.1f} s: "
                  f"{statuses}; accounts made: "
                  f"{server.read('SELECT count(*) FROM players WHERE device LIKE ?', 'crowd-%')[0]}")
            client.get(PACK % (buyer, "pack"))
            print(f"the key sent again: rubies {server.rubies(buyer)} (bought at {bought})")

            client.get(f"/rest/game/new/pass_and_play?playerId={buyer}&requestKey=game")
            game = server.read("SELECT max(id) FROM games")[0]
            loads = [client.get(f"/rest/game/load2?playerId={buyer}&gameId={game}"
                                f"&requestKey=load-{n}")[0] for n in range(300)]
            client.get(PACK % (buyer, "pack"))
            print(f"300 keyed game loads of the buyer ({set(loads)}), the key sent again: "
                  f"rubies {server.rubies(buyer)} (bought at {bought})")
            print("a keyed act after the crowd: median %.3f ms, worst %.3f ms"
                  % timed_act(server, buyer), flush=True)

            guests = [row for row in sqlite3.connect(f"file:{folder}/server.sqlite?mode=ro",
                                                     uri=True).execute(
                "SELECT secret FROM players WHERE device LIKE 'crowd-%' LIMIT 64")]
            floods = (
                ("64 clients sending keyed acts, each with a new key",
                 lambda n: keyed_act(n)(guests[n % len(guests)][0]).replace("crowd", "flood")),
                ("64 clients signing guests up",
                 lambda n: f"/rest/facebook/connect/fbid?udid=flood-{n}&requestKey=f{n}"),
                ("64 clients sending keyed acts of ids that name nobody",
                 lambda n: f"/rest/player/start?playerId={10**12 + n}&requestKey=n{n}"),
            )
            print("the games list alone: worst wait %.3f s, answered %d times, %s"
                  % worst_wait(server, buyer, 0, None))
            for name, request in floods:
                print(f"the games list beside {name}: worst wait %.3f s, answered %d times, "
                      f"they got %s" % worst_wait(server, buyer, 64, request), flush=True)

            start = time.monotonic()
            statuses, retry_after = crowd(server, 150_000, clients=32, per_guest=4000,
                                          until_refused=True)
            print(f"the crowd until refused, {time.monotonic() - start:.1f} s: {statuses}, "
                  f"first Retry-After {retry_after}")
            client.get(PACK % (buyer, "pack"))
            print(f"the key sent again: rubies {server.rubies(buyer)} (bought at {bought})")
            for who, name in ((buyer, "the buyer, who keeps hundreds"),
                              (light, "a player who keeps none")):
                print(f"a keyed act of {name} beside the full pool: median %.3f ms, worst %.3f "
                      f"ms, status %s" % (*timed_act(server, who, 50), Client(server.port).get(
                          f"/rest/player/start?playerId={who}&requestKey=last")[0]))
            print(f"the games list beside {floods[0][0]}, refused: worst wait %.3f s, answered "
                  f"%d times, they got %s" % worst_wait(server, buyer, 64, floods[0][1]))
        finally:
            server.stop()


if __name__ == "__main__":
    main()
