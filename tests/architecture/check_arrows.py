#!/usr/bin/env python3
"""Holds the project's libraries to the arrows of docs/ARCHITECTURE.md.

    check_arrows.py TARGETS-FILE PROJECT-ROOT TABLE-FILE   checks the build against the table of libraries in
                                                         TABLE-FILE: exit 0 when it keeps to it, 1 with the faults
    check_arrows.py --self-test                            shows that each kind of fault is caught

TARGETS-FILE is written by tests/architecture/CMakeLists.txt: for each library and executable of the program's folders
its folder, sources, include folders and links, the sources of the tests' targets, and whether the build is a full one.
TABLE-FILE is docs/ARCHITECTURE.md; its table of libraries (header "| library | folder | holds | Qt ... | links ... |")
is the only statement of what each target may link and which Qt modules it may reach, and its table of include roots
(header "| include root | ... |") the only statement of where includes are found.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
NAME = re.compile(r"`([^`]+)`")
NO_LINKS = {"—", "-", ""}
# What each Qt module links of Qt's own: a library reaching Widgets reaches Gui and Core too.
QT_MODULES = {"Core": set(), "Gui": {"Core"}, "Widgets": {"Gui", "Core"}, "Network": {"Core"}}
QT_LINK = re.compile(r"^Qt6::(\w+)$")


def with_qt_dependencies(modules):
    return set(modules).union(*(QT_MODULES.get(module, set()) for module in modules))


def cells_of(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_include_roots(text):
    """([folder from the project root], [faults]) from the table of include roots in `text`; "." is the root itself."""
    lines = text.splitlines()
    header = next((number for number, line in enumerate(lines)
                   if line.lstrip().startswith("|") and cells_of(line)[0] == "include root"), None)
    if header is None:
        return [], ["no table of include roots (a header row starting \"| include root |\") was found"]
    roots = []
    for line in lines[header + 2:]:
        if not line.lstrip().startswith("|"):
            break
        roots.append(cells_of(line)[0].strip("`").rstrip("/") or ".")
    return roots, []


def read_table(text):
    """({target: {"folder": str, "qt": set, "links": set}}, [faults]) from the table of libraries in `text`.

    One row per target: its name in backticks, its folder from the project root, what it holds, the Qt modules it may
    reach ("Core, Widgets"; "—" for none), and what it links, comma-separated, "—" for nothing. A link names a row in
    full ("corvella-split") or without the prefix "corvella_" ("platform_system").
    """
    lines = text.splitlines()
    header = next((number for number, line in enumerate(lines)
                   if line.lstrip().startswith("|") and cells_of(line)[0] == "library"), None)
    if header is None:
        return {}, ["no table of libraries (a header row starting \"| library |\") was found"]
    titles = cells_of(lines[header])
    try:
        folder_at, holds_at = titles.index("folder"), titles.index("holds")
        qt_at = next(number for number, title in enumerate(titles) if title.startswith("Qt"))
        links_at = next(number for number, title in enumerate(titles) if title.startswith("links"))
    except (ValueError, StopIteration):
        return {}, [f"the table's header has no folder, holds, Qt or links column: {lines[header].strip()}"]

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
        modules = set() if cells[qt_at] in NO_LINKS else {module.strip() for module in cells[qt_at].split(",")}
        for module in sorted(modules - set(QT_MODULES)):
            found.append(f"{name}'s row names \"{module}\", which is no Qt module the checker knows")
        table[name] = {"folder": cells[folder_at].strip("`").rstrip("/"), "qt": with_qt_dependencies(modules),
                       "links": set()}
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


def new_target():
    return {"dir": None, "sources": [], "includes": [], "links": set()}


def read_targets(description):
    """({target: {"dir": Path, "sources": [Path], "includes": [Path], "links": set}}, {test target: the same},
    full build?, the build's folder) from the file CMake wrote."""
    targets, tests = {}, {}
    current = None
    full = True
    binary = None
    for line in description.read_text().splitlines():
        key, _, rest = line.partition("\t")
        values = [value for value in rest.split("\t") if value]
        if key == "full":
            full = values == ["yes"]
        elif key == "binary":
            binary = Path(values[0])
        elif key == "target":
            current = targets.setdefault(values[0], new_target())
        elif key == "test":
            current = tests.setdefault(values[0], new_target())
        elif key == "dir":
            current["dir"] = Path(values[0])
        elif key == "sources":
            current["sources"] = [current["dir"] / value for value in values]
        elif key == "includes":
            current["includes"] += [Path(value) for value in values]
        elif key == "links":
            # A private link of a static library shows as $<LINK_ONLY:name> among its interface links.
            current["links"] |= {re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", value) for value in values}
    return targets, tests, full, binary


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


def is_inside(path, folder):
    try:
        path.resolve().relative_to(folder.resolve())
        return True
    except ValueError:
        return False


def qt_reached(target, link_graph, targets):
    """{Qt module: the chain of targets through which `target` reaches it}, with Qt's own links between modules."""
    reached, chains, waiting = {}, {target: [target]}, [target]
    while waiting:
        current = waiting.pop(0)
        for link in sorted(targets[current]["links"]):
            module = QT_LINK.match(link)
            if module:
                for name in sorted(with_qt_dependencies({module.group(1)})):
                    reached.setdefault(name, chains[current])
        for link in sorted(link_graph[current]):
            if link not in chains:
                chains[link] = chains[current] + [link]
                waiting.append(link)
    return reached


def faults(targets, table, root, include_roots, read_text, full_build=True, tests=None, binary=None):
    """Every way the targets break the table, as readable lines. Only a full build must have every row's target.
    `tests` are the tests' own targets, held only to compiling no source of the program's a second time; whatever lies
    in the build's folder `binary` is the build's, not the project's."""
    found = []
    tests = tests or {}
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
        for folder in info["includes"]:
            if not is_inside(folder, root) or (binary and is_inside(folder, binary)):
                continue
            if folder.resolve() not in {base.resolve() for base in include_roots}:
                found.append(f"{target} finds includes from {folder_of(folder, root)}, "
                             f"which the table of include roots does not name")
    compiled = {}
    for target, info in sorted(targets.items()) + sorted(tests.items()):
        for source in info["sources"]:
            if source.suffix not in (".c", ".cpp") or (binary and is_inside(source, binary)) or \
                    is_inside(source, root / "tests"):
                continue
            earlier = compiled.setdefault(source.resolve(), target)
            if earlier != target:
                found.append(f"{source} is compiled into both {earlier} and {target}; a library should hold it")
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
        if target in table:
            for module, chain in sorted(qt_reached(target, link_graph, targets).items()):
                if module in table[target]["qt"]:
                    continue
                through = " through " + " -> ".join(chain[1:]) if len(chain) > 1 else ""
                if module == "Widgets":
                    found.append(f"{target} shows no window by its row, but reaches Qt Widgets{through}")
                else:
                    found.append(f"{target} reaches Qt {module}{through}, which its row does not allow")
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


SELF_TEST_TABLE = """\
| library | folder | holds | Qt modules | links (and so may include) |
|---|---|---|---|---|
| `corvella_low` | low | the low things | — | — |
| `corvella_high` | high | the high things | Widgets | low |
| `corvella-tool` | tool | a tool | Core, Widgets | corvella_high, `low` |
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
                 extra=None, low_includes=()):
            made = {"corvella_low": {"dir": root / low_folder, "sources": [root / s for s in low_sources],
                                     "includes": [root / folder for folder in low_includes], "links": set(low_links)},
                    "corvella_high": {"dir": root / "high", "sources": [root / "high/High.h"], "includes": [root],
                                      "links": {"corvella_low", "Qt6::Widgets"}}}
            if tool:
                made["corvella-tool"] = {"dir": root / "tool", "sources": [root / "tool/main.cpp"], "includes": [],
                                         "links": {"corvella_high", "corvella_low"}}
            made.update(extra or {})
            return made

        def table(*changes):
            text = SELF_TEST_TABLE
            for old, new in changes:
                text = text.replace(old, new)
            return text

        stray = {"corvella_stray": {"dir": root / "low", "sources": [], "includes": [], "links": set()}}
        twice = {"corvella_twice": {"dir": root / "high", "sources": [root / "high/High.h"], "includes": [],
                                    "links": set()}}
        replay = {"test_replay": {"dir": root / "tests", "sources": [root / "low/Low.cpp"], "includes": [root],
                                  "links": set()}}
        cases = [
            ("an include against the arrows", tree(low_sources=["low/Low.h", "low/Wrong.cpp"]), table(),
             "includes high/High.h of corvella_high"),
            ("a link against the arrows", tree({"corvella_high"}), table(), "corvella_low links corvella_high"),
            ("a cycle of links", tree({"corvella_high"}), table(), "the links have a cycle"),
            ("a cycle in the table", tree(), table(("| the low things | — | — |", "| the low things | — | high |")),
             "the table of arrows has a cycle"),
            ("a link naming no row", tree(), table(("Widgets | corvella_high,", "Widgets | corvella_hihg,")),
             "corvella-tool links \"corvella_hihg\" in the table, which names no row"),
            ("two targets in one row", tree(), table(("| `corvella_low` |", "| `corvella_low`, `corvella_lower` |")),
             "must name one target"),
            ("a row without its columns", tree(), table(("| a tool |", "|")), "has 4 columns, not 5"),
            ("a window library reached by one that shows none", tree(), table(("| Core, Widgets |", "| Core |")),
             "corvella-tool shows no window by its row, but reaches Qt Widgets through corvella_high"),
            ("a Qt module the row does not allow", tree({"Qt6::Network"}), table(),
             "corvella_low reaches Qt Network, which its row does not allow"),
            ("a Qt module the checker does not know", tree(), table(("| Core, Widgets |", "| Core, Widget |")),
             "names \"Widget\", which is no Qt module"),
            ("a source compiled into two targets", tree(), table(), "is compiled into both corvella_low and test_replay"),
            ("an include root outside the table", tree(low_includes=["low"]), table(),
             "corvella_low finds includes from low, which the table of include roots does not name"),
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
            tests = replay if name == "a source compiled into two targets" else None
            reported += faults(targets, rows, root, [root], Path.read_text, tests=tests)
            if not any(expected in line for line in reported):
                print(f"not caught: {name}; reported {reported}")
                failed = True
        rows, reported = read_table(table())
        wanted = {"corvella_low": (set(), set()), "corvella_high": ({"corvella_low"}, {"Core", "Gui", "Widgets"}),
                  "corvella-tool": ({"corvella_high", "corvella_low"}, {"Core", "Gui", "Widgets"})}
        if reported or {name: (row["links"], row["qt"]) for name, row in rows.items()} != wanted:
            print(f"the table was read as {rows}, with {reported}")
            failed = True
        roots = read_include_roots("| include root | for |\n|---|---|\n| `src/` | the program |\n| `.` | the rest |\n")
        if roots != (["src", "."], []):
            print(f"the include roots were read as {roots}")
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
    targets, tests, full_build, binary = read_targets(Path(arguments[0]))
    root = Path(arguments[1])
    text = Path(arguments[2]).read_text(encoding="utf-8")
    table, reported = read_table(text)
    roots, more = read_include_roots(text)
    reported += more
    if not reported:
        reported = faults(targets, table, root, [root / folder for folder in roots], Path.read_text, full_build, tests,
                          binary)
    for line in reported:
        print(line)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
