#!/usr/bin/env bash
# Checks a built Debian package as a user's machine would take it: lintian finds no error, it holds exactly the
# expected files, its desktop entry and metainfo validate, and its programs run from where they are unpacked.
#     check_package.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$package"

echo "== files"
dpkg-deb -c "$package" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort > "$work/files"
sort > "$work/expected" <<'FILES'
/usr
/usr/bin
/usr/bin/corvella
/usr/bin/corvella-split
/usr/share
/usr/share/applications
/usr/share/applications/org.corvella.Corvella.desktop
/usr/share/doc
/usr/share/doc/corvella
/usr/share/doc/corvella/changelog.gz
/usr/share/doc/corvella/copyright
/usr/share/icons
/usr/share/icons/hicolor
/usr/share/icons/hicolor/128x128
/usr/share/icons/hicolor/128x128/apps
/usr/share/icons/hicolor/128x128/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/16x16
/usr/share/icons/hicolor/16x16/apps
/usr/share/icons/hicolor/16x16/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/22x22
/usr/share/icons/hicolor/22x22/apps
/usr/share/icons/hicolor/22x22/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/24x24
/usr/share/icons/hicolor/24x24/apps
/usr/share/icons/hicolor/24x24/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/256x256
/usr/share/icons/hicolor/256x256/apps
/usr/share/icons/hicolor/256x256/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/32x32
/usr/share/icons/hicolor/32x32/apps
/usr/share/icons/hicolor/32x32/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/48x48
/usr/share/icons/hicolor/48x48/apps
/usr/share/icons/hicolor/48x48/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/64x64
/usr/share/icons/hicolor/64x64/apps
/usr/share/icons/hicolor/64x64/apps/org.corvella.Corvella.png
/usr/share/icons/hicolor/scalable
/usr/share/icons/hicolor/scalable/apps
/usr/share/icons/hicolor/scalable/apps/org.corvella.Corvella.svg
/usr/share/man
/usr/share/man/man1
/usr/share/man/man1/corvella-split.1.gz
/usr/share/man/man1/corvella.1.gz
/usr/share/metainfo
/usr/share/metainfo/org.corvella.Corvella.metainfo.xml
FILES
diff -u "$work/expected" "$work/files"

echo "== unpacked"
dpkg-deb -x "$package" "$work/root"
root="$work/root"
desktop-file-validate "$root/usr/share/applications/org.corvella.Corvella.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.corvella.Corvella.metainfo.xml"
"$root/usr/bin/corvella-split" --help > "$work/help"
grep -q -- "--dest" "$work/help"
mkdir "$work/lists"
printf 'a@example.org\nb@example.org\nc@example.org\n' > "$work/addresses.txt"
"$root/usr/bin/corvella-split" --dest "$work/lists" --prefix part- --count 2 "$work/addresses.txt"
test "$(cat "$work/lists/part-0000001.txt")" = "$(printf 'a@example.org\r\nb@example.org\r')"
test "$(cat "$work/lists/part-0000002.txt")" = "$(printf 'c@example.org\r')"

# The window, in a home of its own and with a desktop opener that opens nothing, ended as the system ends programs.
mkdir -p "$work/home" "$work/bin"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
shared_folders_before=$(ls /var/lib 2>/dev/null | sort)
env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/corvella" 2> "$work/window-errors" &
window=$!
# Two seconds after the window opened, the first-run report writes its mark into the user's settings: from then on
# the program runs its event loop, with its handling of the end request in place. Ended before that, it failed.
settings="$work/home/.config/Lumbrik/registry.conf"
for _ in $(seq 1200); do
    if grep -qsF '\g=' "$settings" || ! kill -0 "$window" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
started=no
if grep -qsF '\g=' "$settings" && kill -0 "$window" 2>/dev/null; then
    started=yes
    kill -TERM "$window"
else
    kill -KILL "$window" 2>/dev/null || true
fi
status=0
wait "$window" || status=$?
# Run by root, the program makes its shared folder in /var/lib; leave the machine as it was.
comm -13 <(echo "$shared_folders_before") <(ls /var/lib 2>/dev/null | sort) | while read -r made; do
    rmdir "/var/lib/$made" 2>/dev/null || true
done
if [ "$started" = no ]; then
    echo "corvella did not start, or ended by itself, within two minutes:" >&2
    cat "$work/window-errors" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "corvella ended with status $status:" >&2
    cat "$work/window-errors" >&2
    exit 1
fi
echo "package checked: $package"
