#!/usr/bin/env python3
"""Attacks a tavlin-server on loopback as a hostile local program would, and prints what it cost.

    tools/probe_server.py [build/bin/tavlin-server]

It starts the server on a free port with an empty data folder, then measures its resident memory
before, at the peak of and 5 s after each of four bursts: 128 parallel requests whose chunk-size
line is 9 MB long, 300 parallel bodies of 4,000,000 bytes, a 400 MB chunked body and 128 heads of
16,000 short fields that are never finished. Then it
measures the longest wait of a normal request while 64 or 256 other connections each say nothing,
trickle a header line a second, sit idle after a request or hold a push poll.
"""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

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
            connection.sendall(b"POST /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               b"Transfer-Encoding: chunked\r\n\r\n" + SIZE_LINE)
            connection.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        return status_line(connection)


def largest_body(port):
    with socket.create_connection(("127.0.0.1", port)) as connection:
        try:
            connection.sendall(b"POST /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n"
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
        connection.sendall(b"POST /rest/settings/global HTTP/1.1\r\nHost: 127.0.0.1\r\n"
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


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/bin/tavlin-server"
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen([program, "--port", "0", "--data-dir", folder],
                                  stdout=subprocess.PIPE, text=True)
        try:
            port = int(server.stdout.readline().rsplit(":", 1)[1])
            print("resident at start (MB):", resident_mb(server.pid))
            bursts = (("128 chunk-size lines of 9 MB", lambda: oversized_size_line(port), 128),
                      ("300 bodies of 4,000,000 bytes", lambda: largest_body(port), 300),
                      ("a 400 MB chunked body", lambda: chunked_body(port)[1], 1),
                      ("128 unfinished heads of 16,000 fields", lambda: unfinished_head(port), 128))
            for name, request, count in bursts:
                answers, before, peak, after = burst(server.pid, request, count)
                print(f"{name}: answered {answers}, resident (MB) before {before}, "
                      f"at the peak {peak}, 5 s after {after}", flush=True)
            for kind in ("silent", "trickling", "kept", "polling"):
                for count in (64, 256):
                    worst, lines = beside(port, kind, count)
                    print(f"beside {count} {kind} connections: worst wait {worst:.3f} s, "
                          f"answers {sorted(lines)}, resident (MB) {resident_mb(server.pid)}",
                          flush=True)
                    # A held poll is let go with its connection.
                    time.sleep(1)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
