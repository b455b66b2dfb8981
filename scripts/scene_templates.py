#!/usr/bin/env python3
"""Writes the scene templates scene_templates/X32Cmd.scn and scene_templates/XAirCmd.scn.

The X32 template holds every node of the console's scene tree (tests/data/x32-scene-tree.txt: the
parent of every parameter address is a node, answered by "/node ,s <node>"), plus the parameter
node of each effect slot, in the order of the console's own scene files: the configuration, then
strip by strip (channels, aux ins, FX returns, buses, matrices, main stereo and mono), DCAs,
effects, outputs and head amps. The X-Air template holds every node of the X-Air's parameter list
(tests/data/xair-parameters.txt, its scene parameters: not /-stat, /-prefs, /-action or /-snap),
strip by strip in the order of that list, for an XR18 (also X18 and MR18).

Run it from the repository's root after a change to either list: python3 scripts/scene_templates.py
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def expand(pattern, number_range):
    """Every address a pattern stands for; number_range(text) gives the numbers of one range."""
    match = number_range.search(pattern)
    if not match:
        return [pattern]
    out = []
    for number in number_range_values(match):
        out += expand(pattern[: match.start()] + number + pattern[match.end():], number_range)
    return out


def number_range_values(match):
    text = match.group(1)
    odd = text.endswith(",odd")
    text = text.removesuffix(",odd")
    if ".." in text:
        first, last = text.split("..")
        width = len(first)
        values = [str(n).zfill(width) for n in range(int(first), int(last) + 1)]
    else:
        values = text.split(",")
    return [v for v in values if not odd or int(v) % 2 == 1]


def nodes_of(addresses):
    """The nodes of parameter addresses, in the order they first appear."""
    seen, out = set(), []
    for address in addresses:
        node = address.rsplit("/", 1)[0]
        if node not in seen:
            seen.add(node)
            out.append(node)
    return out


# The X32's scene file order: the configuration nodes in this order, then each strip kind with its
# nodes in this order (a digit stands for any index), then DCAs, effects, outputs and head amps.
X32_CONFIG = [
    "chlink", "auxlink", "fxlink", "buslink", "mtxlink", "mute", "linkcfg", "mono", "solo", "talk",
    "talk/A", "talk/B", "osc", "userrout/in", "userrout/out", "routing", "routing/IN", "routing/AES50A",
    "routing/AES50B", "routing/CARD", "routing/OUT", "routing/PLAY", "userctrl/A", "userctrl/A/enc",
    "userctrl/A/btn", "userctrl/B", "userctrl/B/enc", "userctrl/B/btn", "userctrl/C", "userctrl/C/enc",
    "userctrl/C/btn", "tape", "amixenable", "dp48", "dp48/assign", "dp48/link", "dp48/grpname",
]
X32_STRIP = ["config", "delay", "preamp", "gate", "gate/filter", "dyn", "dyn/filter", "insert", "eq",
             "eq/#", "mix", "mix/#", "grp", "automix"]
X32_KINDS = ["ch", "auxin", "fxrtn", "bus", "mtx", "main/st", "main/m"]
X32_OUTPUTS = ["main", "aux", "p16", "aes", "rec"]


def x32_key(node):
    parts = node.strip("/").split("/")
    if parts[0] == "config":
        return (0, X32_CONFIG.index("/".join(parts[1:])))
    if parts[0] == "main":
        kind, index, rest = "main/" + parts[1], 0, parts[2:]
    elif parts[0] in X32_KINDS:
        kind, index, rest = parts[0], int(parts[1]), parts[2:]
    else:
        kind = None
    if kind:
        sub = "/".join(re.sub(r"^\d+$", "#", p) for p in rest)
        number = int(rest[-1]) if rest and rest[-1].isdigit() else 0
        return (1 + X32_KINDS.index(kind), index, X32_STRIP.index(sub), number)
    if parts[0] == "dca":
        return (20, int(parts[1]), len(parts))
    if parts[0] == "fx":
        return (21, int(parts[1]), ["", "source", "par"].index("/".join(parts[2:])))
    if parts[0] == "outputs":
        return (22, X32_OUTPUTS.index(parts[1]), int(parts[2]), len(parts))
    if parts[0] == "headamp":
        return (23, int(parts[1]))
    raise ValueError("no place in the scene file for " + node)


def x32_template():
    patterns = [line.split()[0] for line in (ROOT / "tests/data/x32-scene-tree.txt").read_text().splitlines()
                if line.startswith("/")]
    ranges = re.compile(r"\[([^\]]*)\]")
    addresses = [a for p in patterns for a in expand(p, ranges)]
    # The effect parameters live in the effect model (x32-fx-parameters.txt), one node per slot.
    addresses += ["/fx/%d/par/01" % slot for slot in range(1, 9)]
    nodes = sorted(nodes_of(addresses), key=x32_key)
    head = [
        "# X32Cmd.scn: the scene template of an X32 or M32 (firmware 4), read by 'export scene <file>'",
        "# from the folder QN_Command was started in. One node a line, in the order of the console's",
        "# own scene files; a line whose first word begins with # is passed over. Take out the lines",
        "# of what you do not want in the file; each line left is one query and one line of the scene.",
    ]
    return head + nodes


# The X-Air's strips in the order of its parameter list, each with its nodes in that order.
XAIR_SCENE = re.compile(r"^/(?!-)")


def xair_template():
    text = (ROOT / "tests/data/xair-parameters.txt").read_text()
    patterns = []
    for line in text.splitlines():
        if line.startswith("# ----"):
            break  # the effects' own parameter lists follow
        if XAIR_SCENE.match(line) and "[not on XR18]" not in line:
            patterns.append(line.split()[0])
    ranges = re.compile(r"(?<=/)(\d+\.\.\d+|[A-Z]\.\.[A-Z]|\d+-\d+\.\.\d+-\d+)(?=/|$)")

    def values(match):
        text = match.group(1)
        first, last = text.split("..")
        if first.isdigit():
            width = len(first)
            return [str(n).zfill(width) for n in range(int(first), int(last) + 1)]
        return [first, last]  # letter pairs (X..Y) and link pairs: leaves, whose node is the parent

    def expand_xair(pattern):
        match = ranges.search(pattern)
        if not match:
            return [pattern]
        out = []
        for v in values(match):
            out += expand_xair(pattern[: match.start()] + v + pattern[match.end():])
        return out

    addresses = [a for p in patterns for a in expand_xair(p)]
    nodes = nodes_of(addresses)
    order = {}  # a node's pattern (indexes as #) by its first place in the list
    strips = {}  # a strip (/ch/01, /rtn/aux, /lr, ...) by its first place

    def strip_and_rest(node):
        parts = node.strip("/").split("/")
        if parts[0] in ("ch", "rtn", "bus", "fxsend", "dca", "fx", "headamp"):
            return "/".join(re.sub(r"^\d+$", "#", p) for p in parts[:2]), int(parts[1]) if parts[1].isdigit() else 0, parts[2:]
        if parts[0] == "routing":
            return "routing/" + parts[1], int(parts[2]), parts[3:]
        return parts[0], 0, parts[1:]

    for position, node in enumerate(nodes):
        strip, _, rest = strip_and_rest(node)
        strips.setdefault(strip, position)
        order.setdefault((strip, "/".join(re.sub(r"^\d+$", "#", p) for p in rest)), position)

    def key(node):
        strip, index, rest = strip_and_rest(node)
        sub = "/".join(re.sub(r"^\d+$", "#", p) for p in rest)
        number = int(rest[-1]) if rest and rest[-1].isdigit() else 0
        return (strips[strip], index, order[(strip, sub)], number)

    head = [
        "# XAirCmd.scn: the scene template of an X-Air XR18 (also X18 and MR18), read by 'export scene",
        "# <file>' from the folder QN_Command was started in. One node a line; a line whose first word",
        "# begins with # is passed over. For an XR16 or XR12 (MR12) take out what it lacks: the routing",
        "# of P16 outputs, USB sends 3 to 18 and aux outputs 5 and 6 (on an XR16 also 3 and 4), head",
        "# amps 9 to 16 (an XR12 also 5 to 8); their line inputs are head amps 18 to 24, which you add.",
    ]
    return head + sorted(nodes, key=key)


def main():
    folder = ROOT / "scene_templates"
    folder.mkdir(exist_ok=True)
    for name, lines in (("X32Cmd.scn", x32_template()), ("XAirCmd.scn", xair_template())):
        (folder / name).write_bytes("".join(line + "\r\n" for line in lines).encode())
        print(name, sum(1 for line in lines if not line.startswith("#")), "nodes", file=sys.stderr)


if __name__ == "__main__":
    main()
