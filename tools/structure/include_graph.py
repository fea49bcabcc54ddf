#!/usr/bin/env python3
"""The include graph of the source tree, and the rules it must keep.

  include_graph.py check RULES   prints every include that breaks RULES and exits 1 when one does
  include_graph.py cycle [RULES] prints the largest include cycle between the folders of game/,
                                 with the files RULES places elsewhere counted in their layer

RULES holds one statement a line ('#' starts a comment):
  forbid FROM TO          no file under FROM includes a file under TO
  layer NAME FOLDER...    the next layer of game/, lowest first, and its folders: a file includes
                          files of its own layer and the ones below only, and the folders of game/
                          include each other in no cycle
  place FILE LAYER        FILE belongs to LAYER rather than to the layer of its folder
  allow FILE INCLUDED     a known breach, to be removed: the check fails once it no longer occurs
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCE_FOLDERS = ("engine", "game", "content", "app", "tests", "bench", "fuzz", "tools")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def includes():
    """(file, included file) for every quoted include of the tree, paths from the root."""
    for top in SOURCE_FOLDERS:
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for line in source:
                        match = INCLUDE.match(line)
                        if match:
                            yield os.path.relpath(path, ROOT), match.group(1)


def game_folder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "game" else None


def under(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def read_rules(path):
    forbids, layers, places, allows = [], [], {}, {}
    with open(path, encoding="utf-8") as rules:
        for number, line in enumerate(rules, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            kind, args = words[0], words[1:]
            if kind == "forbid" and len(args) == 2:
                forbids.append(tuple(args))
            elif kind == "layer" and args:
                layers.append((args[0], args[1:]))
            elif kind == "place" and len(args) == 2:
                places[args[0]] = args[1]
            elif kind == "allow" and len(args) == 2:
                allows[tuple(args)] = number
            else:
                sys.exit(f"{path}:{number}: cannot read '{line.strip()}'")
    ranks = {name: rank for rank, (name, _) in enumerate(layers)}
    folders = {folder: (rank, name) for rank, (name, members) in enumerate(layers) for folder in members}
    for file, name in places.items():
        if name not in ranks:
            sys.exit(f"{path}: place {file}: no layer named {name}")
        places[file] = (ranks[name], name)
    return forbids, folders, places, allows


def layer_of(path, folders, places):
    """(rank, layer name) of a game/ file, or None outside game/ or in a folder no layer names."""
    return places.get(path) or folders.get(game_folder(path))


def folder_edges(pairs, places=None):
    """Folder to folder edges of game/; a placed file counts as a folder named after its layer."""
    places = places or {}

    def node(path):
        return places[path][1] if path in places else game_folder(path)

    edges = {}
    for source, included in pairs:
        a, b = node(source), node(included)
        if a and b and a != b:
            edges.setdefault(a, set()).add(b)
    return edges


def largest_cycle(edges):
    """The largest strongly connected set of folders (Tarjan), sorted; empty when there is no cycle."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return max(found, key=len, default=[])


def check(rules_path):
    forbids, layers, places, allows = read_rules(rules_path)
    pairs = list(includes())
    breaches, used = [], set()
    for source, included in pairs:
        reasons = [f"{frm} includes no {to}" for frm, to in forbids if under(source, frm) and under(included, to)]
        here, there = layer_of(source, layers, places), layer_of(included, layers, places)
        if game_folder(source) and game_folder(included):
            if here is None or there is None:
                reasons.append("every game/ folder belongs to a layer")
            elif there[0] > here[0]:
                reasons.append(f"layer {here[1]} includes no higher layer ({there[1]})")
        if not reasons:
            continue
        if (source, included) in allows:
            used.add((source, included))
        else:
            breaches.append(f"{source}: includes {included}: {'; '.join(reasons)}")
    for pair, number in sorted(allows.items(), key=lambda item: item[1]):
        if pair not in used:
            breaches.append(f"{rules_path}:{number}: 'allow {pair[0]} {pair[1]}' no longer needed: remove it")
    # With the known breaches left out the game folders must form no cycle; with them, say what is left.
    kept = [pair for pair in pairs if pair not in allows]
    cycle = largest_cycle(folder_edges(kept, places))
    if cycle:
        breaches.append(f"game/ folders include each other in a cycle: {' '.join(cycle)}")
    for line in breaches:
        print(line)
    remaining = largest_cycle(folder_edges(pairs, places))
    print(f"include rules: {len(breaches)} broken, {len(used)} known breaches left, "
          f"largest game/ folder cycle {len(remaining)}{': ' + ' '.join(remaining) if remaining else ''}")
    return 1 if breaches else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        return check(sys.argv[2])
    if len(sys.argv) in (2, 3) and sys.argv[1] == "cycle":
        places = read_rules(sys.argv[2])[2] if len(sys.argv) == 3 else None
        cycle = largest_cycle(folder_edges(includes(), places))
        print(len(cycle), " ".join(cycle))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
