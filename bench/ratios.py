#!/usr/bin/env python3
"""Whole-process speed figures of QN_Command, each measured side by side with its yardstick in the
same run, against a loopback console (127.0.0.1 only):

  one-shot   time beyond the send pauses of one -o run, against liblo's oscsend sending the same
             message; start-up alone against /bin/true
  bulk       100,000 OSC lines of a tidbit file after 'delay 0': messages per second, against a
             plain C loop of sendto calls and a C loop of sendmmsg calls (64 a call) on the same
             datagrams
  pacing     1,000 lines at the default 5 ms delay: the time they take, the shortest and longest gap
             between two arrivals, and the CPU the run took
  fades      10 s fades of 1 and of 16 faders: the time from the first step to the end of the last
  memory     peak memory reading a 100 MB tidbit file of one line and of many short comment lines,
             and a 10 MB file of short OSC lines after 'delay 0', against an empty run
  cpu        the CPU time of a 3 s pause (against a plain 'sleep 3'), of 3 s of an idle terminal
             waiting for a line, and of 3 s of -n waiting (connected, no trigger set)

Usage: bench/ratios.py [build folder, default build]"""
import os
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
QN = os.path.join(BUILD, "QN_Command")
SEND_DELAY_S = 0.005
SO_TIMESTAMPNS = getattr(socket, "SO_TIMESTAMPNS", 35)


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

    def __init__(self, watch=()):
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


def one_shot():
    console = Console()
    line = "/ch/01/mix/fader ,f 0.5"
    qn, osc, start_qn, start_true = [], [], [], []
    for _ in range(30):
        before = console.count
        qn.append(run_timed(connect_args(console.port) + ["-o", line, "-e", "-n"]))
        time.sleep(0.01)
        datagrams = console.count - before  # "/info" of the connect and the message
        qn[-1] -= datagrams * SEND_DELAY_S
        osc.append(run_timed(["oscsend", "127.0.0.1", str(console.port), "/ch/01/mix/fader", "f", "0.5"]))
        start_qn.append(run_timed([QN, "-e", "-n"]))
        start_true.append(run_timed(["/bin/true"]))
    console.close()
    q, o = statistics.median(qn), statistics.median(osc)
    s, t = statistics.median(start_qn), statistics.median(start_true)
    print(f"one-shot   beyond pauses {q * 1000:7.2f} ms   oscsend {o * 1000:7.2f} ms   ratio {q / o:5.2f} (<= 0.8)")
    print(f"start-up   QN_Command -e -n {s * 1000:5.2f} ms   /bin/true {t * 1000:5.2f} ms   ratio {s / t:5.2f}")


def bulk(folder):
    n = 100_000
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
    floor = os.path.join(folder, "sendto_floor")
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(ROOT, "bench", "sendto_floor.c")], check=True)

    def floor_rate(port, *batch):
        out = subprocess.run([floor, datagrams, str(port), *batch], capture_output=True, text=True, check=True)
        return n / float(out.stdout.split()[1])

    rates, floors, mfloors = [], [], []
    for _ in range(3):
        console = Console()
        rates.append(n / run_timed(connect_args(console.port) + ["-t", tidbit, "-e", "-n"]))
        floors.append(floor_rate(console.port))
        mfloors.append(floor_rate(console.port, "64"))
        console.close()
    r, fl, mfl = max(rates), max(floors), max(mfloors)
    print(f"bulk       {r:9.0f} msg/s (>= 250000)   sendto loop {fl:9.0f} msg/s   ratio {fl / r:5.2f} (<= 2)")
    print(f"bulk       sendmmsg loop (64 a call) {mfl:9.0f} msg/s   QN_Command / sendmmsg {r / mfl:5.2f}")


def pacing(folder):
    tidbit = os.path.join(folder, "paced.tid")
    with open(tidbit, "w") as f:
        f.write("".join(f"/ch/01/mix/fader ,f {i % 100 / 100}\n" for i in range(1000)))
    console = Console(watch=["/ch/01/mix/fader"])
    cpu = run_cpu(connect_args(console.port) + ["-t", tidbit, "-e", "-n"])
    time.sleep(0.05)
    console.close()
    times = [t for _, t in console.times]
    span = (times[-1] - times[0]) * len(times) / (len(times) - 1)  # 1,000 gaps of one send delay each
    gaps = [b - a for a, b in zip(times, times[1:])]
    print(f"pacing     1,000 lines at 5 ms {span:6.3f} s (5.0 s within 1%: {abs(span - 5) / 5 * 100:4.2f} %)"
          f"   gaps {min(gaps) * 1000:5.2f} to {max(gaps) * 1000:5.2f} ms   CPU {cpu / span / 10:4.1f} % of a core")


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
    with tempfile.TemporaryDirectory() as folder:
        memory(folder)
        one_shot()
        bulk(folder)
        pacing(folder)
        fades()
        cpu()


if __name__ == "__main__":
    main()
