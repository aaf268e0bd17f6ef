#!/usr/bin/env python3
"""Holds the project's libraries to the arrows of docs/ARCHITECTURE.md.

    check_arrows.py TARGETS-FILE PROJECT-ROOT TABLE-FILE   checks the build against the table of libraries in
                                                         TABLE-FILE: exit 0 when it keeps to it, 1 with the faults
    check_arrows.py --self-test                            shows that each kind of fault is caught

TARGETS-FILE is written by tests/architecture/CMakeLists.txt: for each library and executable of the program's folders
its folder, sources and links, and whether the build is a full one. TABLE-FILE is docs/ARCHITECTURE.md; its table
(header "| library | folder | holds | links ... |") is the only statement of what each target may link.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
NAME = re.compile(r"`([^`]+)`")
NO_LINKS = {"—", "-", ""}


def cells_of(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_table(text):
    """({target: {"folder": str, "links": set}}, [faults]) from the table of libraries in `text`.

    One row per target: its name in backticks, its folder from the project root, what it holds, and what it links,
    comma-separated, "—" for nothing. A link names a row in full ("corvella-split") or without the prefix
    "corvella_" ("platform_system").
    """
    lines = text.splitlines()
    header = next((number for number, line in enumerate(lines)
                   if line.lstrip().startswith("|") and cells_of(line)[0] == "library"), None)
    if header is None:
        return {}, ["no table of libraries (a header row starting \"| library |\") was found"]
    titles = cells_of(lines[header])
    try:
        folder_at, holds_at = titles.index("folder"), titles.index("holds")
        links_at = next(number for number, title in enumerate(titles) if title.startswith("links"))
    except (ValueError, StopIteration):
        return {}, [f"the table's header has no folder, holds or links column: {lines[header].strip()}"]

    table, written_links, found = {}, {}, []
    for line in lines[header + 2:]:
        if not line.lstrip().startswith("|"):
            break
        cells = cells_of(line)
        if len(cells) != len(titles):
            found.append(f"a row of the table has {len(cells)} columns, not {len(titles)}: {line.strip()}")
            continue
        names = NAME.findall(cells[0])
        if len(names) != 1 or NAME.sub("", cells[0]).strip():
            found.append(f"a row of the table must name one target in backticks, not \"{cells[0]}\"")
            continue
        name = names[0]
        if name in table:
            found.append(f"{name} has two rows in the table")
            continue
        if not cells[folder_at] or not cells[holds_at]:
            found.append(f"{name}'s row does not say its folder and what it holds")
        table[name] = {"folder": cells[folder_at].strip("`").rstrip("/"), "links": set()}
        links = cells[links_at]
        written_links[name] = [] if links in NO_LINKS else [link.strip().strip("`") for link in links.split(",")]
    for name, links in written_links.items():
        for link in links:
            resolved = next((candidate for candidate in (link, "corvella_" + link) if candidate in table), None)
            if resolved is None:
                found.append(f"{name} links \"{link}\" in the table, which names no row of it")
            else:
                table[name]["links"].add(resolved)
    return table, found


def read_targets(description):
    """({target: {"dir": Path, "sources": [Path], "links": set}}, full build?) from the file CMake wrote."""
    targets = {}
    current = None
    full = True
    for line in description.read_text().splitlines():
        key, _, rest = line.partition("\t")
        values = [value for value in rest.split("\t") if value]
        if key == "full":
            full = values == ["yes"]
        elif key == "target":
            current = targets.setdefault(values[0], {"dir": None, "sources": [], "links": set()})
        elif key == "dir":
            current["dir"] = Path(values[0])
        elif key == "sources":
            current["sources"] = [current["dir"] / value for value in values]
        elif key == "links":
            # A private link of a static library shows as $<LINK_ONLY:name> among its interface links.
            current["links"] |= {re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", value) for value in values}
    return targets, full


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


def folder_of(directory, root):
    try:
        return directory.resolve().relative_to(root.resolve()).as_posix()
    except ValueError:
        return str(directory)


def faults(targets, table, root, include_roots, read_text, full_build=True):
    """Every way the targets break the table, as readable lines. Only a full build must have every row's target."""
    found = []
    allowed = {name: row["links"] for name, row in table.items()}
    cycle = cycle_in(allowed)
    if cycle:
        found.append("the table of arrows has a cycle: " + " -> ".join(cycle))
    ours = set(targets)
    owner = {}
    for target, info in sorted(targets.items()):
        if target not in table:
            found.append(f"{target} has no row in the table of arrows")
        elif folder_of(info["dir"], root) != table[target]["folder"]:
            found.append(f"{target} is made in {folder_of(info['dir'], root)}, "
                         f"but the table says {table[target]['folder']}")
        for source in info["sources"]:
            earlier = owner.setdefault(source.resolve(), target)
            if earlier != target and source.suffix == ".h":
                found.append(f"{source} is listed by both {earlier} and {target}")
    if full_build:
        for name in sorted(set(table) - ours):
            found.append(f"the table names {name}, which the build does not make")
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
                header = next((base / included for base in include_roots if (base / included).exists()), None)
                if header is None:
                    continue  # generated in the build tree, such as a form's ui_ header
                header_owner = owner.get(header.resolve())
                if header_owner is None:
                    found.append(f"{source}: includes {included}, which no target lists among its sources")
                elif header_owner != target and header_owner not in link_graph[target]:
                    found.append(f"{source}: includes {included} of {header_owner}, which {target} does not link")
    return found


def include_roots_of(root):
    """Where includes are found: src/ for the program, tools/ for the tools' own libraries, and the project root for
    the upgrader and the contract it shares with the update engine ("upgrader/...")."""
    return [root / "src", root / "tools", root]


SELF_TEST_TABLE = """\
| library | folder | holds | links (and so may include) |
|---|---|---|---|
| `corvella_low` | low | the low things | — |
| `corvella_high` | high | the high things | low |
| `corvella-tool` | tool | a tool | corvella_high, `low` |
"""


def self_test():
    """The checker must catch each kind of fault on a small made-up tree, and pass one that keeps to its table."""
    import tempfile

    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in {"low/Low.h": "", "low/Low.cpp": '#include "low/Low.h"\n',
                           "high/High.h": '#include "low/Low.h"\n', "tool/main.cpp": '#include "high/High.h"\n',
                           "low/Wrong.cpp": '#include "high/High.h"\n'}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)

        def tree(low_links=frozenset(), low_sources=("low/Low.h", "low/Low.cpp"), low_folder="low", tool=True,
                 extra=None):
            made = {"corvella_low": {"dir": root / low_folder, "sources": [root / s for s in low_sources],
                                     "links": set(low_links)},
                    "corvella_high": {"dir": root / "high", "sources": [root / "high/High.h"],
                                      "links": {"corvella_low"}}}
            if tool:
                made["corvella-tool"] = {"dir": root / "tool", "sources": [root / "tool/main.cpp"],
                                         "links": {"corvella_high", "corvella_low"}}
            made.update(extra or {})
            return made

        def table(*changes):
            text = SELF_TEST_TABLE
            for old, new in changes:
                text = text.replace(old, new)
            return text

        stray = {"corvella_stray": {"dir": root / "low", "sources": [], "links": set()}}
        twice = {"corvella_twice": {"dir": root / "high", "sources": [root / "high/High.h"], "links": set()}}
        cases = [
            ("an include against the arrows", tree(low_sources=["low/Low.h", "low/Wrong.cpp"]), table(),
             "includes high/High.h of corvella_high"),
            ("a link against the arrows", tree({"corvella_high"}), table(), "corvella_low links corvella_high"),
            ("a cycle of links", tree({"corvella_high"}), table(), "the links have a cycle"),
            ("a cycle in the table", tree(), table(("| low | the low things | — |", "| low | the low things | high |")),
             "the table of arrows has a cycle"),
            ("a link naming no row", tree(), table(("| a tool | corvella_high,", "| a tool | corvella_hihg,")),
             "corvella-tool links \"corvella_hihg\" in the table, which names no row"),
            ("two targets in one row", tree(), table(("| `corvella_low` |", "| `corvella_low`, `corvella_lower` |")),
             "must name one target"),
            ("a row without its columns", tree(), table(("| a tool |", "|")), "has 3 columns, not 4"),
            ("a folder the table gets wrong", tree(low_folder="high"), table(),
             "corvella_low is made in high, but the table says low"),
            ("a target without a row", tree(extra=stray), table(), "corvella_stray has no row"),
            ("a row without a target", tree(tool=False), table(), "names corvella-tool, which the build does not make"),
            ("a header of two targets", tree(extra=twice), table(("| `corvella-tool`", "| `corvella_twice` | high | "
                                                                  "twice | — |\n| `corvella-tool`")),
             "is listed by both"),
        ]
        failed = False
        for name, targets, text, expected in cases:
            rows, reported = read_table(text)
            reported += faults(targets, rows, root, [root], Path.read_text)
            if not any(expected in line for line in reported):
                print(f"not caught: {name}; reported {reported}")
                failed = True
        rows, reported = read_table(table())
        wanted = {"corvella_low": set(), "corvella_high": {"corvella_low"},
                  "corvella-tool": {"corvella_high", "corvella_low"}}
        if reported or {name: row["links"] for name, row in rows.items()} != wanted:
            print(f"the table was read as {rows}, with {reported}")
            failed = True
        for name, targets, full in (("a tree that keeps to the arrows", tree(), True),
                                    ("a build that may lack a row's target", tree(tool=False), False)):
            reported = faults(targets, rows, root, [root], Path.read_text, full)
            if reported:
                print(f"{name} was reported: {reported}")
                failed = True
        return 1 if failed else 0


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    if len(arguments) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    targets, full_build = read_targets(Path(arguments[0]))
    root = Path(arguments[1])
    table, reported = read_table(Path(arguments[2]).read_text(encoding="utf-8"))
    if not reported:
        reported = faults(targets, table, root, include_roots_of(root), Path.read_text, full_build)
    for line in reported:
        print(line)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
