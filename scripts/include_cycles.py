#!/usr/bin/env python3
"""Fails when the folders of the source tree include each other in a circle.

The graph: one node per folder under the source root (src/jobs/intake is "jobs/intake"), an edge from a
file's folder to the folder of every header it includes by its path from the root (#include "a/b/x.h"
gives "a/b"). A folder may include its own headers; any cycle between two or more folders is printed
with one include line per step, so the reader sees which line to move.

    include_cycles.py [--known FILE] SOURCE_ROOT

--known names a file of folders whose cycles are known and about to be mended, one per line ("certificate"
stands for it and its subfolders); a cycle all of whose folders lie in listed ones is reported but does not fail.
A listed folder without a cycle any more is reported too, so that the line is taken out.
"""

import os
import re
import sys

from source_tree import check_arguments, source_files

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_edges(root):
    """{(from_folder, to_folder): (file, line number, include)} for every include between two folders."""
    edges = {}
    for relative, text in source_files(root):
        here = os.path.dirname(relative) or "."
        for number, line in enumerate(text.split("\n"), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if not os.path.isfile(os.path.join(root, included)):
                # A header beside the file, or one generated into the build.
                continue
            there = os.path.dirname(included) or "."
            if there != here:
                edges.setdefault((here, there), (relative, number, included))
    return edges


def strongly_connected(nodes, successors):
    """Tarjan's components, each a sorted list; iterative, so deep trees do not exhaust the stack."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(successors.get(start, ())))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(successors.get(child, ()))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def shortest_cycle(component, successors):
    """The shortest cycle through the component's first folder, as a list of folders ending at its start."""
    members = set(component)
    start = component[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(successors.get(node, ())):
            if child not in members:
                continue
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child not in previous:
                previous[child] = node
                queue.append(child)
    return [start, start]


def find_cycles(root):
    """[(cycle text, [step lines])] of every group of folders that include each other."""
    edges = read_edges(root)
    successors = {}
    for here, there in edges:
        successors.setdefault(here, set()).add(there)
    nodes = sorted(set(successors) | {t for s in successors.values() for t in s})
    cycles = []
    for component in strongly_connected(nodes, successors):
        if len(component) < 2:
            continue
        cycle = shortest_cycle(component, successors)
        steps = []
        for here, there in zip(cycle, cycle[1:]):
            path, number, included = edges[(here, there)]
            steps.append(f"  {path}:{number} includes \"{included}\"")
        text = " -> ".join(cycle)
        if len(component) > len(cycle) - 1:
            # Other folders are caught in the same circle: every include between its folders.
            text += f"   (folders in the same circle: {', '.join(component)})"
            members = set(component)
            for (here, there), (path, number, included) in sorted(edges.items()):
                if here in members and there in members and (here, there) not in zip(cycle, cycle[1:]):
                    steps.append(f"  also {path}:{number} includes \"{included}\"")
        cycles.append((component, text, steps))
    return cycles


def under(folder, area):
    return folder == area or folder.startswith(area + "/")


def main():
    root, known = check_arguments(__doc__, "file of cycles known and about to be mended")
    cycles = find_cycles(root)
    failed = False
    used = set()
    for component, text, steps in cycles:
        covering = {folder: [a for a in known if under(folder, a)] for folder in component}
        listed = all(covering.values())
        if listed:
            used.update(a for areas in covering.values() for a in areas)
        failed |= not listed
        print(("known, to be mended: " if listed else "include cycle: ") + text)
        for step in steps:
            print(step)
    for gone in sorted(known - used):
        print(f"listed as known but without a cycle now (take the line out): {gone}")
    if not cycles:
        print("no include cycle between folders")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
