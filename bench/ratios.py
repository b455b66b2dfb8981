#!/usr/bin/env python3
"""Whole-process speed figures of QN_Command, each measured side by side with its yardstick in the
same run, against a loopback console (127.0.0.1 only). The figures that have a floor are the median
of interleaved pairs (QN_Command, then its floor, again and again), with the load average beside
them:

  one-shot   the wall time of one -o run against a static C program doing the same work
             (bench/one_shot_floor.c: a socket, "/info" and its answer twice, the message, each send
             followed by its 5 ms pause); beside it the time beyond the send pauses against liblo's
             oscsend, and start-up alone against /bin/true
  bulk       1,000,000 OSC lines of a tidbit file after 'delay 0': messages per second, against a C
             loop of sendmmsg calls (64 a call) on the same datagrams (bench/sendto_floor.c)
  pacing     1,000 lines at the default 5 ms delay: the time they take from the console's arrival
             stamps, against a C loop on an absolute schedule (bench/paced_floor.c); the shortest and
             longest gap between two arrivals, and the CPU the run took
  display    a 100 MB tidbit file of OSC lines after 'delay 0' with the display on into a file,
             against the same run with -n
  fades      10 s fades of 1 and of 16 faders: the time from the first step to the end of the last
  memory     peak memory reading a 100 MB tidbit file of one line and of many short comment lines,
             and a 10 MB file of short OSC lines after 'delay 0', against an empty run
  cpu        the CPU time of a 3 s pause (against a plain 'sleep 3'), of 3 s of an idle terminal
             waiting for a line, and of 3 s of -n waiting (connected, no trigger set)

Usage: bench/ratios.py [build folder, default build] [figure ...] [--pairs N (default 9)]"""
import os
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

ARGS = [a for a in sys.argv[1:]]
# Pairs of a figure; a one-shot pair takes some 20 ms, so that figure takes more of them.
PAIRS, ONE_SHOT_PAIRS = 9, 31
if "--pairs" in ARGS:
    at = ARGS.index("--pairs")
    PAIRS = ONE_SHOT_PAIRS = max(1, int(ARGS[at + 1]))
    del ARGS[at:at + 2]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(ARGS[0] if ARGS else os.path.join(ROOT, "build"))
FIGURES = ARGS[1:]
QN = os.path.join(BUILD, "QN_Command")
SEND_DELAY_S = 0.005
SO_TIMESTAMPNS = getattr(socket, "SO_TIMESTAMPNS", 35)


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def build_c(folder, source, static=False):
    """Compiles bench/<source>.c into the folder (once) and gives the program's path."""
    out = os.path.join(folder, source)
    if not os.path.exists(out):
        cmd = ["cc", "-O2", "-o", out, os.path.join(ROOT, "bench", source + ".c")]
        subprocess.run(cmd + (["-static"] if static else []), check=True)
    return out


def pad(b):
    b += b"\0"
    return b + b"\0" * (-len(b) % 4)


def message(address, tags="", *args):
    out = pad(address.encode())
    if tags:
        out += pad(("," + tags).encode())
        for t, a in zip(tags, args):
            out += struct.pack(">f", a) if t == "f" else struct.pack(">i", a) if t == "i" else pad(a.encode())
    return out


def address_and_tags(data):
    end = data.find(b"\0")
    address = data[:end]
    at = (end // 4 + 1) * 4
    tags = data[at:data.find(b"\0", at)] if at < len(data) else b""
    return address, tags


class Console:
    """A loopback console: answers "/info" and queries of fader addresses, and notes the arrival
    time of the datagrams whose address is watched (all are counted)."""

    def __init__(self, watch=(), infos=None):
        """With infos, the console stops reading once it has answered that many "/info" queries: a
        sink for bulk runs, whose datagrams the kernel then drops without waking anyone."""
        self.infos = infos
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 8 << 20)
        self.sock.bind(("127.0.0.1", 0))
        self.port = self.sock.getsockname()[1]
        self.watch = set(a.encode() for a in watch)
        self.times = []
        self.count = 0
        self.running = True
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        if self.infos == 0:
            return
        self.sock.settimeout(0.05)
        # The kernel's arrival time of each datagram, not the time this thread got round to it.
        self.sock.setsockopt(socket.SOL_SOCKET, SO_TIMESTAMPNS, 1)
        info = message("/info", "ssss", "V2.07", "osc-server", "X32", "4.06")
        while self.running:
            try:
                data, ancillary, _, peer = self.sock.recvmsg(65536, socket.CMSG_SPACE(16))
            except socket.timeout:
                continue
            now = time.monotonic()
            for level, kind, stamp in ancillary:
                if level == socket.SOL_SOCKET and kind == SO_TIMESTAMPNS:
                    seconds, nanoseconds = struct.unpack("qq", stamp[:16])
                    now = seconds + nanoseconds / 1e9
            self.count += 1
            address, tags = address_and_tags(data)
            if address in self.watch and tags == b",f":
                self.times.append((address, now))
            if tags in (b"", b","):
                if address == b"/info":
                    self.sock.sendto(info, peer)
                    if self.infos is not None:
                        self.infos -= 1
                        if self.infos == 0:
                            return
                elif address.endswith(b"/fader"):
                    self.sock.sendto(message(address.decode(), "f", 0.25), peer)

    def close(self):
        self.running = False
        self.thread.join()
        self.sock.close()


def cpu_ms(usage):
    return (usage.ru_utime + usage.ru_stime) * 1000


def run_cpu(cmd, stdin=subprocess.DEVNULL, wait_s=None, stop=False):
    """Runs cmd and gives the CPU milliseconds it took (its own, from wait4). With wait_s the
    command runs that long, then its standard input is closed (the end of the input) or, with stop,
    it gets SIGTERM."""
    child = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if wait_s is not None:
        time.sleep(wait_s)
        if stop:
            child.terminate()
        elif child.stdin:
            child.stdin.close()
    _, _, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    return cpu_ms(usage)


def run_timed(cmd):
    start = time.monotonic()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.monotonic() - start


def connect_args(port):
    return [QN, "-c", "-i", "127.0.0.1", "-p", str(port)]


def median_pairs(first, second, pairs=None):
    """Runs first() and second() PAIRS times (or pairs), interleaved; gives the medians of their
    results and of the ratio of each pair, and the load average before and after."""
    before = load()
    a, b = [], []
    for _ in range(pairs or PAIRS):
        a.append(first())
        b.append(second())
    ratio = statistics.median(x / y for x, y in zip(a, b))
    return statistics.median(a), statistics.median(b), ratio, f"load {before} -> {load()}"


def one_shot(folder):
    floor = build_c(folder, "one_shot_floor", static=True)
    console = Console()
    line = "/ch/01/mix/fader ,f 0.5"
    beyond, osc = [], []

    def qn():
        before = console.count
        t = run_timed(connect_args(console.port) + ["-o", line, "-e", "-n"])
        time.sleep(0.005)
        beyond.append(t - (console.count - before) * SEND_DELAY_S)  # "/info" twice and the message
        osc.append(run_timed(["oscsend", "127.0.0.1", str(console.port), "/ch/01/mix/fader", "f", "0.5"]))
        return t

    q, f, ratio, loads = median_pairs(qn, lambda: run_timed([floor, str(console.port)]), ONE_SHOT_PAIRS)
    b, o = statistics.median(beyond), statistics.median(osc)
    print(f"one-shot   QN_Command {q * 1000:6.2f} ms   C floor {f * 1000:6.2f} ms   ratio {ratio:5.3f} (<= 1.05)"
          f"   {loads}")
    print(f"one-shot   beyond pauses {b * 1000:5.2f} ms   oscsend {o * 1000:5.2f} ms   ratio {b / o:5.2f}")
    s, t, ratio, loads = median_pairs(lambda: run_timed([QN, "-e", "-n"]), lambda: run_timed(["/bin/true"]),
                                      ONE_SHOT_PAIRS)
    console.close()
    print(f"start-up   QN_Command -e -n {s * 1000:5.2f} ms   /bin/true {t * 1000:5.2f} ms   ratio {ratio:5.2f}"
          f"   {loads}")


def bulk(folder):
    n = 1_000_000
    lines, blobs = ["delay 0"], []
    for i in range(n):
        address, value = f"/ch/{i % 32 + 1:02d}/mix/fader", (i % 100) / 100
        lines.append(f"{address} ,f {value}")
        blob = message(address, "f", value)
        blobs.append(struct.pack(">I", len(blob)) + blob)
    tidbit = os.path.join(folder, "bulk.tid")
    with open(tidbit, "w") as f:
        f.write("\n".join(lines) + "\n")
    datagrams = os.path.join(folder, "bulk.bin")
    with open(datagrams, "wb") as f:
        f.write(b"".join(blobs))
    del lines, blobs
    floor = build_c(folder, "sendto_floor")

    def qn_rate():
        console = Console(infos=2)  # answers the connect, then takes nothing: the kernel drops the rest
        rate = n / run_timed(connect_args(console.port) + ["-t", tidbit, "-e", "-n"])
        console.close()
        return rate

    def floor_rate():
        console = Console(infos=0)
        out = subprocess.run([floor, datagrams, str(console.port), "64"], capture_output=True, text=True, check=True)
        console.close()
        return n / float(out.stdout.split()[1])

    r, mfl, ratio, loads = median_pairs(qn_rate, floor_rate)
    print(f"bulk       {n:,} lines after 'delay 0' {r:9.0f} msg/s   sendmmsg loop (64 a call) {mfl:9.0f} msg/s"
          f"   ratio {ratio:5.2f} (>= 0.8)   {loads}")


def arrival_span(times):
    """The time of a paced run from the arrival stamps: one send delay for every datagram (the last
    one's pause included), and the shortest and longest gap."""
    span = (times[-1] - times[0]) * len(times) / (len(times) - 1)
    gaps = [b - a for a, b in zip(times, times[1:])]
    return span, min(gaps), max(gaps)


def pacing(folder):
    tidbit = os.path.join(folder, "paced.tid")
    with open(tidbit, "w") as f:
        f.write("".join(f"/ch/01/mix/fader ,f {i % 100 / 100}\n" for i in range(1000)))
    floor = build_c(folder, "paced_floor", static=True)
    qn_runs, c_runs = [], []

    def paced(cmd, runs, cpu=False):
        console = Console(watch=["/ch/01/mix/fader"])
        used = 0
        if cpu:
            used = run_cpu(cmd(console.port))
        else:
            run_timed(cmd(console.port))
        time.sleep(0.05)
        console.close()
        span, low, high = arrival_span([t for _, t in console.times])
        runs.append((span, low, high, used / span / 10))
        return span

    q, c, ratio, loads = median_pairs(
        lambda: paced(lambda port: connect_args(port) + ["-t", tidbit, "-e", "-n"], qn_runs, cpu=True),
        lambda: paced(lambda port: [floor, str(port), "1000", "5"], c_runs))
    ql, qh = min(r[1] for r in qn_runs), max(r[2] for r in qn_runs)
    cl, ch = min(r[1] for r in c_runs), max(r[2] for r in c_runs)
    cpu = statistics.median(r[3] for r in qn_runs)
    print(f"pacing     1,000 lines at 5 ms  QN_Command {q:6.4f} s ({abs(q - 5) / 5 * 100:4.2f} % off 5 s)"
          f"   C loop {c:6.4f} s   ratio {ratio:6.4f} (within 1 %)   {loads}")
    print(f"pacing     gaps QN_Command {ql * 1000:5.2f} to {qh * 1000:6.2f} ms   C loop {cl * 1000:5.2f} to"
          f" {ch * 1000:6.2f} ms   CPU of QN_Command {cpu:4.1f} % of a core")


def display(folder):
    tidbit = os.path.join(folder, "display.tid")
    with open(tidbit, "w") as f:
        f.write("delay 0\n")
        written, i = 0, 0
        chunk = []
        while written < 100_000_000:
            line = f"/ch/{i % 32 + 1:02d}/mix/fader ,f 0.{i % 10}\n"
            chunk.append(line)
            written += len(line)
            i += 1
            if len(chunk) == 100_000:
                f.write("".join(chunk))
                chunk = []
        f.write("".join(chunk))
    shown = os.path.join(folder, "display.out")

    def run(show):
        console = Console(infos=2)
        cmd = connect_args(console.port) + ["-t", tidbit, "-e"] + ([] if show else ["-n"])
        with open(shown, "wb") as out:
            start = time.monotonic()
            subprocess.run(cmd, stdout=out, stderr=subprocess.DEVNULL, check=False)
            t = time.monotonic() - start
        console.close()
        return t

    d, n, ratio, loads = median_pairs(lambda: run(True), lambda: run(False))
    os.remove(shown)
    print(f"display    100 MB tidbit file ({i:,} lines)  display into a file {d:6.2f} s   -n {n:6.2f} s"
          f"   ratio {ratio:5.2f} (<= 1.5)   {loads}")


def fade(strips):
    console = Console(watch=["/ch/01/mix/fader"])
    run_timed(connect_args(console.port) + ["-o", f"fade chan 1-{strips} 10 0", "-e", "-n"])
    time.sleep(0.05)
    console.close()
    starts = [t for _, t in console.times]  # the first fader's message starts each step
    span = (starts[-1] - starts[0]) * len(starts) / (len(starts) - 1)
    return span, len(starts)


def fades():
    for strips in (1, 16):
        span, steps = fade(strips)
        print(f"fade       {strips:2d} fader(s), 10 s, {steps} steps: {span:6.3f} s "
              f"(within 1%: {abs(span - 10) / 10 * 100:4.2f} %)")


def peak_memory_mb(cmd, folder):
    # Through a small C program that forks: a child this process started would count this
    # process's own pages in its peak.
    meter = os.path.join(folder, "peak_memory")
    if not os.path.exists(meter):
        subprocess.run(["cc", "-O2", "-o", meter, os.path.join(ROOT, "bench", "peak_memory.c")], check=True)
    out = subprocess.run([meter] + cmd, capture_output=True, text=True, check=True)
    return int(out.stdout.split()[0]) / 1024


def memory(folder):
    console = Console()
    one = os.path.join(folder, "one-line.tid")
    with open(one, "wb") as f:
        f.write(b"#")
        for _ in range(100):
            f.write(b"x" * (1 << 20))
    many = os.path.join(folder, "many-lines.tid")
    with open(many, "wb") as f:
        for _ in range(100):
            f.write((b"# " + b"x" * 97 + b"\n") * ((1 << 20) // 100))
    osc = os.path.join(folder, "osc-lines.tid")
    with open(osc, "w") as f:
        f.write("delay 0\n")
        written, i = 0, 0
        while written < 10_000_000:
            line = f"/ch/{i % 32 + 1:02d}/mix/fader ,f 0.{i % 10}\n"
            f.write(line)
            written += len(line)
            i += 1
    empty = os.path.join(folder, "empty.tid")
    with open(empty, "w") as f:
        f.write("delay 0\n")
    a = peak_memory_mb(connect_args(console.port) + ["-t", one, "-e", "-n"], folder)
    b = peak_memory_mb(connect_args(console.port) + ["-t", many, "-e", "-n"], folder)
    c = peak_memory_mb(connect_args(console.port) + ["-e", "-n"], folder)
    d = peak_memory_mb(connect_args(console.port) + ["-t", osc, "-e", "-n"], folder)
    e = peak_memory_mb(connect_args(console.port) + ["-t", empty, "-e", "-n"], folder)
    console.close()
    print(f"memory     100 MB file: one line {a:6.1f} MB, short lines {b:6.1f} MB, no file {c:5.1f} MB")
    print(f"memory     10 MB of {i} OSC lines after 'delay 0' {d:6.1f} MB, empty file {e:5.1f} MB")


def cpu():
    console = Console()
    pause = statistics.median(run_cpu([QN, "-o", "pause 3000", "-e", "-n"]) for _ in range(3))
    plain = statistics.median(run_cpu(["sleep", "3"]) for _ in range(3))
    # The terminal, its input a pipe that stays open for 3 s, then ends (which ends it like exit).
    idle = run_cpu(connect_args(console.port), stdin=subprocess.PIPE, wait_s=3)
    waiting = run_cpu(connect_args(console.port) + ["-n"], wait_s=3, stop=True)
    console.close()
    print(f"cpu        3 s pause {pause:6.2f} ms   sleep 3 {plain:6.2f} ms   idle terminal 3 s {idle:6.2f} ms"
          f"   -n waiting 3 s {waiting:6.2f} ms")


def main():
    print(f"machine    {os.uname().machine}, {os.cpu_count()} cores, "
          + next((l.split(':', 1)[1].strip() for l in open('/proc/cpuinfo') if l.startswith('model name')), '?')
          + f", {os.uname().sysname} {os.uname().release}")
    print(f"build      {BUILD}, {PAIRS} pairs ({ONE_SHOT_PAIRS} for one-shot and start-up)")
    figures = {
        "memory": memory, "one-shot": one_shot, "bulk": bulk, "pacing": pacing, "display": display,
        "fades": lambda folder: fades(), "cpu": lambda folder: cpu(),
    }
    unknown = [f for f in FIGURES if f not in figures]
    if unknown:
        sys.exit(f"unknown figure {unknown[0]}: one of {', '.join(figures)}")
    with tempfile.TemporaryDirectory() as folder:
        for name, figure in figures.items():
            if not FIGURES or name in FIGURES:
                figure(folder)


if __name__ == "__main__":
    main()
