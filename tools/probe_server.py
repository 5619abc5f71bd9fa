#!/usr/bin/env python3
"""Attacks a tavlin-server on loopback as a hostile local program would, and prints what it cost.

    tools/probe_server.py [--port N] [build/bin/tavlin-server] [bursts|crowds|loads[=WORD]]

It starts the server on a free port (or on N) with an empty data folder, then measures its resident
memory before, at the peak of and 5 s after each of four bursts: 128 parallel requests whose
chunk-size line is 9 MB long, 300 parallel bodies of 4,000,000 bytes, a 400 MB chunked body and 128
heads of 16,000 short fields that are never finished. Then it measures the longest wait of a normal
request while 64 or 256 other connections each say nothing, trickle a header line a second, sit
idle after a request or hold a push poll. Last, it measures the longest wait of a player's games
list, asked every 50 ms on a kept connection, while clients send, each on a kept connection and
again as soon as it is answered, requests that take work: 4 MB forms of empty fields, 4 KB deflated
bodies that inflate to 4 MB, analytics batches that unzip to 8 MB, 4 MB forms whose one part has a
head of newlines, 4 MB multipart bodies that never meet their long boundary (beside which a
player's picture upload is timed), pictures of a few kilobytes and millions of pixels, 1 MB of noise
with a JPEG's head as a picture, 4 MB forms with a request key, chunked bodies of one byte with a
trailer of 15,000 fields, and pictures that the server draws (a cup's skyline or badge, avatars of
ids that never repeat). A name runs only that part; loads=WORD only the loads whose name holds
WORD.
"""

import os
import socket
import sqlite3
import subprocess
import struct
import sys
import tempfile
import threading
import time
import zlib

CHUNK = b"a" * (64 << 10)
BODY = 400 << 20
SIZE_LINE = b"a" * (9 << 20)
LARGEST = b"a" * 4_000_000
SHORT_FIELDS = b"a:\r\n" * 16_000
NORMAL = b"GET /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return {key: int(fields[key].split()[0]) // 1024 for key in ("VmRSS", "VmHWM")}


def status_line(connection):
    # Long enough to see how long a request waits behind connections that hold every thread.
    connection.settimeout(90)
    try:
        return connection.recv(4096).split(b"\r\n", 1)[0].decode()
    except OSError as error:
        return f"no answer ({error.strerror or error})"


def sampled_peak(pid, until):
    """The highest resident memory seen until the event is set, in MB."""
    peak = [0]

    def sample():
        while not until.wait(0.02):
            peak[0] = max(peak[0], resident_mb(pid)["VmRSS"])

    thread = threading.Thread(target=sample)
    thread.start()
    return lambda: (thread.join(), peak[0])[1]


def oversized_size_line(port):
    with socket.create_connection(("127.0.0.1", port)) as connection:
        try:
            connection.sendall(b"POST /rest/player/auth/google HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               b"Transfer-Encoding: chunked\r\n\r\n" + SIZE_LINE)
            connection.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        return status_line(connection)


def largest_body(port):
    with socket.create_connection(("127.0.0.1", port)) as connection:
        try:
            connection.sendall(b"POST /rest/player/auth/google HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               b"Content-Type: application/octet-stream\r\n"
                               b"Content-Length: %d\r\n\r\n%s" % (len(LARGEST), LARGEST))
        except OSError:
            pass
        return status_line(connection)


def unfinished_head(port):
    with socket.create_connection(("127.0.0.1", port)) as connection:
        connection.sendall(b"GET /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n" + SHORT_FIELDS)
        # Until the server gives it up.
        return status_line(connection) or "closed without an answer"


def burst(pid, request, count):
    """Sends `count` requests at once; returns their answers and the resident memory (MB) before,
    at the peak and 5 s after."""
    before = resident_mb(pid)["VmRSS"]
    done = threading.Event()
    peak = sampled_peak(pid, done)
    answers = []
    threads = [threading.Thread(target=lambda: answers.append(request())) for _ in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    done.set()
    highest = peak()
    time.sleep(5)
    return sorted(set(answers)), before, highest, resident_mb(pid)["VmRSS"]


def chunked_body(port):
    with socket.create_connection(("127.0.0.1", port)) as connection:
        connection.sendall(b"POST /rest/player/auth/google HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           b"Transfer-Encoding: chunked\r\n\r\n")
        sent = 0
        try:
            while sent < BODY:
                connection.sendall(b"%x\r\n%s\r\n" % (len(CHUNK), CHUNK))
                sent += len(CHUNK)
            connection.sendall(b"0\r\n\r\n")
        except OSError:
            pass
        return sent, status_line(connection)


def normal_request(port):
    start = time.monotonic()
    with socket.create_connection(("127.0.0.1", port)) as connection:
        connection.sendall(NORMAL)
        line = status_line(connection)
    return time.monotonic() - start, line


def crowd(port, kind, count):
    """Connections that each do what `kind` says, and a function that ends what they do."""
    connections = [socket.create_connection(("127.0.0.1", port)) for _ in range(count)]
    first = {"silent": b"",
             "trickling": b"GET /rest/settings/global HTTP/1.1\r\n",
             "kept": b"GET /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
             "polling": b"GET /push/poll?after=0&token=probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}
    for connection in connections:
        connection.sendall(first[kind])
    done = threading.Event()

    def trickle():
        while not done.wait(1):
            for connection in connections:
                try:
                    connection.sendall(b"X-Slow: 1\r\n")
                except OSError:
                    pass

    thread = threading.Thread(target=trickle if kind == "trickling" else done.wait)
    thread.start()

    def end():
        done.set()
        thread.join()
        for connection in connections:
            connection.close()

    return end


def beside(port, kind, count, seconds=10):
    end = crowd(port, kind, count)
    worst, lines = 0.0, set()
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        wait, line = normal_request(port)
        worst = max(worst, wait)
        lines.add(line)
        time.sleep(0.25)
    end()
    return worst, lines


def exchange(connection, request):
    """Sends a request on a kept connection and reads its reply; returns its status, or 0 when
    the connection closed."""
    connection.sendall(request)
    received = b""
    while b"\r\n\r\n" not in received:
        piece = connection.recv(65536)
        if not piece:
            return 0
        received += piece
    head, body = received.split(b"\r\n\r\n", 1)
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while len(body) < length:
        piece = connection.recv(65536)
        if not piece:
            return 0
        body += piece
    status = int(head.split(b" ", 2)[1])
    return status if b"connection: close" not in head.lower() else -status


def post(path, body, headers=b""):
    return (b"POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\n%sContent-Length: %d\r\n\r\n%s"
            % (path, headers, len(body), body))


def games_list(player):
    return b"GET /rest/game/list?playerId=%d HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % player


def png(side, colour, rows):
    """A PNG of side × side pixels, of the colour type given, whose rows come unfiltered."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    head = struct.pack(">IIBBBBB", side, side, 8, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def noise_png(side):
    """Of random pixels, which no zipping makes smaller: about 3 bytes a pixel."""
    return png(side, 2, b"".join(b"\0" + os.urandom(side * 3) for _ in range(side)))


def plain_png(side):
    """Of one colour, which zips to a few kilobytes however many pixels it has."""
    return png(side, 6, (b"\0" + b"\x0a\xc8\x1e\x80" * side) * side)


PICTURE = noise_png(224)


def picture_post(picture, player=None):
    """An upload, by nobody when there is no player: the server checks the picture first."""
    return post(b"/rest/player/update/picture" + (b"?playerId=%d" % player if player else b""),
                b"--B\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"p.png\"\r\n"
                b"Content-Type: image/png\r\n\r\n" + picture + b"\r\n--B--\r\n",
                b"Content-Type: multipart/form-data; boundary=B\r\n")


def picture_upload(player):
    return picture_post(PICTURE, player)


LIST = ("the games list", games_list)
UPLOAD = ("a 150 KB picture upload", picture_upload)


def loads():
    """The requests that take work, how many clients send each and, when it is not the games list,
    the player's request that waits beside them. A request may be a function of how many were
    sent before it."""
    empty_fields = b"a=&" * ((4 << 20) // 3)
    newlines = b"\n" * 4_000_000
    trailer = b"a:\r\n" * 15_000
    return (
        ("8 clients posting 4 MB forms of empty fields", 8,
         post(b"/rest/player/auth/google", empty_fields,
              b"Content-Type: application/x-www-form-urlencoded\r\n")),
        ("32 clients posting 4 KB deflated bodies that inflate to 4 MB", 32,
         post(b"/rest/player/auth/google", zlib.compress(b"\0" * 4_000_000, 9),
              b"Content-Type: application/octet-stream\r\nContent-Encoding: deflate\r\n")),
        ("4 clients posting gzip batches that unzip to 8 MB", 4,
         post(b"/v1/event?b=0&h=1", gzip_of(b"\0" * (8 << 20)), b"Api-Key: tavlin-local\r\n")),
        ("16 clients posting 4 MB multipart forms whose part head is all newlines", 16,
         post(b"/rest/player/update/picture", b"--B\r\n" + newlines + b"\r\n\r\nx\r\n--B--\r\n",
              b"Content-Type: multipart/form-data; boundary=B\r\n")),
        ("16 clients posting 4 MB multipart bodies that never meet their boundary of 200 letters",
         16, post(b"/rest/player/update/picture", b"a" * 4_000_000,
                  b"Content-Type: multipart/form-data; boundary=" + b"a" * 200 + b"\r\n"),
         UPLOAD),
        ("32 clients posting pictures of a few KB and 2048 × 2048 pixels", 32,
         picture_post(plain_png(2048))),
        ("16 clients posting 1 MB of noise with a JPEG's head as a picture", 16,
         picture_post(b"\xFF\xD8\xFF" + os.urandom(1 << 20))),
        ("32 clients posting 4 MB keyed forms", 32,
         post(b"/rest/player/auth/google?id=probe&idToken=t&requestKey=k", b"x=" + b"a" * 4_000_000,
              b"Content-Type: application/x-www-form-urlencoded\r\n")),
        ("90 clients posting a chunked byte with a trailer of 15,000 fields", 90,
         b"POST /rest/player/auth/google HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         b"Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n" + trailer + b"\r\n"),
        ("32 clients asking for a cup's skyline", 32,
         b"GET /pictures/skyline?city=Lisbon HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
        ("32 clients asking for a cup's badge", 32,
         b"GET /pictures/badge?city=Lisbon HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
        ("32 clients asking for the avatars of ids that never repeat", 32,
         lambda sent: b"GET /pictures/avatar?id=%d HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % sent),
    )


def gzip_of(data):
    zipper = zlib.compressobj(9, zlib.DEFLATED, 16 + zlib.MAX_WBITS)
    return zipper.compress(data) + zipper.flush()


def player_id(port, folder):
    """Signs a guest up, and reads the id that the reply carries from the database."""
    with socket.create_connection(("127.0.0.1", port)) as connection:
        exchange(connection, b"GET /rest/facebook/connect/fbid?udid=probe HTTP/1.1\r\n"
                             b"Host: 127.0.0.1\r\n\r\n")
    with sqlite3.connect(f"file:{folder}/server.sqlite?mode=ro", uri=True) as database:
        return database.execute("SELECT secret FROM players WHERE device = 'probe'").fetchone()[0]


def beside_load(port, player, count, request, seconds=10, asked=games_list):
    """The longest wait of the player's request (the games list) while `count` clients send `request` again and
    again, and the statuses that they were answered with."""
    done = threading.Event()
    statuses = set()

    sent = iter(range(1 << 62))

    def send():
        connection = None
        while not done.is_set():
            try:
                connection = connection or socket.create_connection(("127.0.0.1", port))
                status = exchange(connection, request(next(sent)) if callable(request) else request)
                statuses.add(abs(status))
                if status <= 0:
                    connection.close()
                    connection = None
            except OSError:
                connection = None
        if connection:
            connection.close()

    senders = [threading.Thread(target=send) for _ in range(count)]
    for sender in senders:
        sender.start()
    time.sleep(0.5)
    games = asked(player)
    worst, answers = 0.0, set()
    connection = socket.create_connection(("127.0.0.1", port))
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        start = time.monotonic()
        status = exchange(connection, games)
        worst = max(worst, time.monotonic() - start)
        answers.add(abs(status))
        if status <= 0:
            connection.close()
            connection = socket.create_connection(("127.0.0.1", port))
        time.sleep(0.05)
    connection.close()
    done.set()
    for sender in senders:
        sender.join()
    return worst, answers, statuses


def main():
    arguments = sys.argv[1:]
    port_asked = "0"
    if arguments[:1] == ["--port"]:
        port_asked, arguments = arguments[1], arguments[2:]
    program = arguments[0] if arguments else "build/bin/tavlin-server"
    parts = [part.split("=", 1)[0] for part in arguments[1:]] or ["bursts", "crowds", "loads"]
    chosen = [part.split("=", 1)[1] for part in arguments[1:] if part.startswith("loads=")]
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen([program, "--port", port_asked, "--data-dir", folder,
                                   "--scenario", "full-list"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            port = int(server.stdout.readline().rsplit(":", 1)[1])
            print("resident at start (MB):", resident_mb(server.pid))
            bursts = (("128 chunk-size lines of 9 MB", lambda: oversized_size_line(port), 128),
                      ("300 bodies of 4,000,000 bytes", lambda: largest_body(port), 300),
                      ("a 400 MB chunked body", lambda: chunked_body(port)[1], 1),
                      ("128 unfinished heads of 16,000 fields", lambda: unfinished_head(port), 128))
            if "bursts" not in parts:
                bursts = ()
            for name, request, count in bursts:
                answers, before, peak, after = burst(server.pid, request, count)
                print(f"{name}: answered {answers}, resident (MB) before {before}, "
                      f"at the peak {peak}, 5 s after {after}", flush=True)
            for kind in ("silent", "trickling", "kept", "polling") if "crowds" in parts else ():
                for count in (64, 256):
                    worst, lines = beside(port, kind, count)
                    print(f"beside {count} {kind} connections: worst wait {worst:.3f} s, "
                          f"answers {sorted(lines)}, resident (MB) {resident_mb(server.pid)}",
                          flush=True)
                    # A held poll is let go with its connection.
                    time.sleep(1)
            if "loads" in parts:
                player = player_id(port, folder)
                worst, answers, _ = beside_load(port, player, 0, b"", seconds=5)
                print(f"alone: worst wait of the games list {worst:.3f} s, answers {sorted(answers)}",
                      flush=True)
                worst, answers, _ = beside_load(port, player, 0, b"", seconds=5,
                                                asked=picture_upload)
                print(f"alone: worst wait of {UPLOAD[0]} {worst:.3f} s, answers {sorted(answers)}",
                      flush=True)
                for name, count, request, *waiting in loads():
                    if chosen and not any(word in name for word in chosen):
                        continue
                    what, asked = waiting[0] if waiting else LIST
                    worst, answers, statuses = beside_load(port, player, count, request,
                                                           asked=asked)
                    print(f"beside {name}: worst wait of {what} {worst:.3f} s, answers "
                          f"{sorted(answers)}, they were answered {sorted(statuses)}", flush=True)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
