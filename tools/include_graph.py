#!/usr/bin/env python3
"""Prints the include graph between the folders of src/ and checks the layering.

A folder is a node: src/<top>/<sub> for the grouping folders (platform, ui, core), src/<top>
otherwise. Every edge "a -> b (n)" means n #include lines in a's files name a file of b.

The check fails (exit status 1) on
  - an upward edge: a folder including a folder of a higher layer, or, inside platform/, a folder
    of a higher platform level;
  - a cycle between platform folders other than the core {engine, scene, routine}.
Cycles between folders of one layer above platform/ are printed as notes.
The layers and levels are listed below; a folder that is not listed is reported as an error, so a
new folder must be placed before it builds.

Usage: include_graph.py [--root DIR] [--quiet]
"""
import argparse
import os
import re
import sys

# Layers of src/, lowest first. A folder may include its own layer and those below.
LAYERS = [
    ("platform", ["platform/*"]),
    ("core", ["core/*"]),
    ("framework", ["audio", "localization", "ui/framework", "ui/widgets", "resources", "features",
                   "monetization"]),
    ("game", ["game", "characters", "combat", "camera", "ui/game"]),
]

# Levels inside platform/, lowest first. A platform folder may include its own level and those
# below; between folders of one level only the core may include each other both ways.
PLATFORM_LEVELS = [
    ("values", ["math", "log", "json"]),
    ("core", ["engine", "scene", "routine", "events"]),
    ("services", ["assets", "tween", "physics_world", "audio", "network", "storage", "input",
                  "haptics", "analytics", "screen", "calendar", "locale"]),
    ("bridges", ["physics", "animation", "particles", "render", "ui", "window", "ads"]),
]
CORE_CYCLE = {"platform/engine", "platform/scene", "platform/routine"}

GROUPING = {"platform", "ui", "core"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")


def node_of(rel):
    """The folder node of a path relative to src/, or None for files directly under src/."""
    parts = rel.split("/")
    if len(parts) < 2:
        return None
    if parts[0] in GROUPING:
        return "/".join(parts[:2]) if len(parts) > 2 else None
    return parts[0]


def read_edges(src):
    edges = {}
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_EXT):
                continue
            path = os.path.join(dirpath, name)
            frm = node_of(os.path.relpath(path, src).replace(os.sep, "/"))
            if frm is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                to = node_of(inc) if os.path.exists(os.path.join(src, inc)) else None
                if to is None or to == frm:
                    continue
                edges.setdefault(frm, {}).setdefault(to, 0)
                edges[frm][to] += 1
    return edges


def rank_table():
    layer, level = {}, {}
    for i, (_, folders) in enumerate(LAYERS):
        for f in folders:
            layer[f] = i
    for i, (_, folders) in enumerate(PLATFORM_LEVELS):
        for f in folders:
            level["platform/" + f] = i
    return layer, level


def layer_of(node, layer):
    if node in layer:
        return layer[node]
    top = node.split("/")[0] + "/*"
    return layer.get(top)


def cycles(nodes, edges):
    """Strongly connected components with more than one node (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in nodes:
                continue
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(here, "..", "src"), help="the src/ folder")
    parser.add_argument("--quiet", action="store_true", help="print only the problems")
    args = parser.parse_args()

    edges = read_edges(os.path.normpath(args.root))
    layer, level = rank_table()
    nodes = set(edges) | {t for e in edges.values() for t in e}
    problems = []

    for n in sorted(nodes):
        if layer_of(n, layer) is None:
            problems.append(f"folder {n} is in no layer (add it to LAYERS in {__file__})")
        elif n.startswith("platform/") and n not in level:
            problems.append(f"folder {n} is in no platform level (add it to PLATFORM_LEVELS)")

    if not args.quiet:
        print("include graph between the folders of src/ (from -> to: #include lines)")
        for frm in sorted(edges):
            targets = ", ".join(f"{t} ({c})" for t, c in sorted(edges[frm].items()))
            print(f"  {frm} -> {targets}")

    for frm in sorted(edges):
        for to, count in sorted(edges[frm].items()):
            lf, lt = layer_of(frm, layer), layer_of(to, layer)
            if lf is not None and lt is not None and lt > lf:
                problems.append(f"upward include: {frm} -> {to} ({count} lines)")
            elif frm in level and to in level and level[to] > level[frm]:
                problems.append(f"upward include inside platform: {frm} (level "
                                f"{PLATFORM_LEVELS[level[frm]][0]}) -> {to} (level "
                                f"{PLATFORM_LEVELS[level[to]][0]}) ({count} lines)")

    platform_nodes = {n for n in nodes if n.startswith("platform/")}
    for comp in cycles(platform_nodes, edges):
        if not set(comp) <= CORE_CYCLE:
            problems.append("include cycle between platform folders: " + ", ".join(comp))
        elif not args.quiet:
            print("allowed cycle (the core): " + ", ".join(comp))
    if not args.quiet:
        # Cycles inside one layer above platform/ are the game's own business; shown, not failed.
        for comp in cycles(nodes - platform_nodes, edges):
            print("note: cycle inside a layer: " + ", ".join(comp))

    for p in problems:
        print("error: " + p, file=sys.stderr)
    if not args.quiet:
        print("ok" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
