#!/usr/bin/env python3
"""Holds the project's libraries to the arrows of docs/ARCHITECTURE.md.

    check_arrows.py TARGETS-FILE PROJECT-ROOT   checks the build: exit 0 when it keeps to the arrows, 1 with the faults
    check_arrows.py --self-test                  shows that a wrong include, a wrong link and a cycle are each caught

TARGETS-FILE is written by tests/architecture/CMakeLists.txt: for each target its folder, sources and links.
"""
import re
import sys
from pathlib import Path

# What each target may link, and so what its sources may include. Keep in step with docs/ARCHITECTURE.md.
ALLOWED = {
    "corvella_platform_system": set(),
    "corvella_platform_desktop": {"corvella_platform_system"},
    "corvella_platform_network": {"corvella_platform_system"},
    "corvella_splitter": {"corvella_platform_system"},
    "corvella_cipher": set(),
    "corvella_protect": {"corvella_cipher", "corvella_platform_desktop", "corvella_platform_system"},
    "corvella_env": {"corvella_protect", "corvella_cipher", "corvella_platform_desktop", "corvella_platform_system"},
    "corvella_links": {"corvella_env", "corvella_protect", "corvella_cipher", "corvella_platform_desktop",
                       "corvella_platform_system"},
    "corvella_workers": {"corvella_links", "corvella_env", "corvella_protect", "corvella_platform_desktop"},
    "corvella_crashhook": {"corvella_env", "corvella_platform_desktop"},
    "corvella_update": {"corvella_env", "corvella_protect", "corvella_cipher", "corvella_platform_network",
                        "corvella_platform_desktop", "corvella_platform_system"},
    "corvella_update_windows": {"corvella_update", "corvella_platform_network", "corvella_platform_desktop",
                                "corvella_platform_system"},
    "corvella_gui": {"corvella_workers", "corvella_links", "corvella_env", "corvella_protect",
                     "corvella_splitter", "corvella_platform_desktop", "corvella_platform_system"},
    "corvella_app": {"corvella_gui", "corvella_update_windows", "corvella_update", "corvella_workers",
                     "corvella_crashhook", "corvella_env", "corvella_platform_desktop", "corvella_platform_system"},
    "corvella": {"corvella_app", "corvella_platform_system"},
    "corvella-split": {"corvella_splitter", "corvella_platform_system"},
    "corvella_encryptor": {"corvella_cipher"},
    "corvella-protect": {"corvella_encryptor", "corvella_cipher"},
    "corvella-upgrader": set(),
    "corvella-info": {"corvella_update", "corvella_platform_network", "corvella_platform_system"},
    "corvella-sign": {"corvella_update", "corvella_cipher"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def read_targets(description):
    """{target: {"dir": Path, "sources": [Path], "links": set}} from the file CMake wrote."""
    targets = {}
    current = None
    for line in description.read_text().splitlines():
        key, _, rest = line.partition("\t")
        values = [value for value in rest.split("\t") if value]
        if key == "target":
            current = targets.setdefault(values[0], {"dir": None, "sources": [], "links": set()})
        elif key == "dir":
            current["dir"] = Path(values[0])
        elif key == "sources":
            current["sources"] = [current["dir"] / value for value in values]
        elif key == "links":
            # A private link of a static library shows as $<LINK_ONLY:name> among its interface links.
            current["links"] |= {re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", value) for value in values}
    return targets


def cycle_in(graph):
    """One cycle of `graph` as a list of nodes, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for successor in sorted(graph.get(node, ())):
            if state.get(successor) == "open":
                return path[path.index(successor):] + [successor]
            if successor not in state:
                found = visit(successor, path + [successor])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def faults(targets, allowed, include_roots, read_text):
    """Every way the targets break the arrows, as readable lines."""
    found = []
    cycle = cycle_in(allowed)
    if cycle:
        found.append("the table of arrows has a cycle: " + " -> ".join(cycle))
    ours = set(targets)
    owner = {}
    for target, info in targets.items():
        if target not in allowed:
            found.append(f"{target} is not in the table of arrows")
        for source in info["sources"]:
            owner[source.resolve()] = target
    link_graph = {target: info["links"] & ours for target, info in targets.items()}
    cycle = cycle_in(link_graph)
    if cycle:
        found.append("the links have a cycle: " + " -> ".join(cycle))
    for target, info in sorted(targets.items()):
        for wrong in sorted(link_graph[target] - allowed.get(target, set())):
            found.append(f"{target} links {wrong}, which the arrows do not allow")
        for source in info["sources"]:
            if source.suffix not in (".h", ".cpp") or not source.exists():
                continue
            for included in INCLUDE.findall(read_text(source)):
                header = next((root / included for root in include_roots if (root / included).exists()), None)
                if header is None:
                    continue  # generated in the build tree, such as a form's ui_ header
                header_owner = owner.get(header.resolve())
                if header_owner is None:
                    found.append(f"{source}: includes {included}, which no target lists among its sources")
                elif header_owner != target and header_owner not in link_graph[target]:
                    found.append(f"{source}: includes {included} of {header_owner}, which {target} does not link")
    return found


def self_test():
    """The checker must catch each kind of fault on a small made-up tree."""
    import tempfile

    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in {"low/Low.h": "", "high/High.h": '#include "low/Low.h"\n',
                           "low/Low.cpp": '#include "high/High.h"\n'}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)

        def tree(low_links):
            return {"low": {"dir": root, "sources": [root / "low/Low.h", root / "low/Low.cpp"], "links": low_links},
                    "high": {"dir": root, "sources": [root / "high/High.h"], "links": {"low"}}}

        allowed = {"low": set(), "high": {"low"}}
        cases = [
            ("an include against the arrows", tree(set()), allowed, "includes high/High.h of high"),
            ("a link against the arrows", tree({"high"}), allowed, "low links high"),
            ("a cycle of links", tree({"high"}), allowed, "the links have a cycle"),
            ("a cycle in the table", tree(set()), {"low": {"high"}, "high": {"low"}}, "the table of arrows has a cycle"),
        ]
        failed = False
        for name, targets, table, expected in cases:
            reported = faults(targets, table, [root], Path.read_text)
            if not any(expected in line for line in reported):
                print(f"not caught: {name}; reported {reported}")
                failed = True
        clean = {"low": {"dir": root, "sources": [root / "low/Low.h"], "links": set()},
                 "high": {"dir": root, "sources": [root / "high/High.h"], "links": {"low"}}}
        if faults(clean, allowed, [root], Path.read_text):
            print("a tree that keeps to the arrows was reported")
            failed = True
        return 1 if failed else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    targets = read_targets(Path(arguments[0]))
    root = Path(arguments[1])
    reported = faults(targets, ALLOWED, [root / "src", root / "tools"], Path.read_text)
    for line in reported:
        print(line)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
