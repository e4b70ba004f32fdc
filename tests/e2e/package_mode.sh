#!/usr/bin/env bash
# The developer build end to end under Wine: with the product's files in the build machine's
# fixed folders (c:\_text\ and c:\qxr\qxw2\), `qxsetup.exe -cabexe` builds c:\qxr\_qxw2_.pak
# unattended and exits 0. The archive holds the 28 entries of a quick build in list order and is
# byte for byte what the host's qxpak builds from the same files. With CHECK on, each file is
# shown for review. A source file that is missing fails the build: it says so, exits 1 and leaves
# the archive of the last good build alone.
#   package_mode.sh QXSETUP.EXE WINEPREFIX DEMO_TREE QXPAK
. "$(dirname "$0")/common.sh" "$@"
demo=$3
qxpak=$4

# The prefix of windowed runs, made by a first run; its drive c: gets the fixed folders, which
# are removed again at the end whatever happens.
QX_WINE_DISPLAY=1 "$root/cmake/wine-run" --prefix "$prefix" cmd /c exit >/dev/null 2>&1
drive=$prefix-gui/drive_c
[ -d "$drive" ] || fail "no drive c: in $prefix-gui"
for d in _text qxr; do
  [ -e "$drive/$d" ] && fail "$drive/$d exists already: not ours to replace"
done
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$drive/_text" "$drive/qxr" "$work"' EXIT
cp -r "$demo/_text" "$drive/_text"
mkdir -p "$drive/qxr/qxw2"
cp "$exe" "$drive/qxr/qxw2/qxwrite.exe"
cp "$exe" "$drive/qxr/qxw2/qxwutl.exe"
printf '// resource script\r\n' >"$drive/_text/text.rc"
touch -d '2020-01-01 00:00:00' "$drive/_text/text.rc"

start -cabexe
ended "the unattended build"
pak=$drive/qxr/_qxw2_.pak
[ -f "$pak" ] || fail "no archive; status: $(status_text)"
status_text | grep -q '_qxw2_.pak' || fail "the status does not report the archive: $(status_text)"

expected="qxwrite.exe qxsetup.exe qxw2.txt cmdw.txt ZDll.dll dic3a.ime uninst.bat text.h text.ph spell.dic
soundp.h wintxc.ph winx.ph wininet.ph textc8.txt txtool.c txmacro.c txcust.c txcalc.c txiface.c txproof.c
txtag.c txspeak.c txlib.c txhtml.c txqxw1.c txepub.c txfiler.c"
entries=$("$qxpak" list "$pak" | cut -f1 | tr '\n' ' ')
[ "$entries" = "$(echo $expected) " ] || fail "entries: $entries"
# The resource script was touched so that the next build of the program embeds the archive.
[ "$(stat -c %Y "$drive/_text/text.rc")" -gt 1577836800 ] || fail "text.rc was not touched"

# The host tool builds the same bytes from the same files.
"$qxpak" build --root "$drive" "$work/host.pak" >/dev/null || fail "qxpak build failed"
cmp -s "$pak" "$work/host.pak" || fail "the archive differs from the host build: $("$qxpak" list "$work/host.pak" | head -3)"
echo "ok: $(echo "$entries" | wc -w) entries"

# With the setting CHECK on in the settings file beside the program, every file but the
# dictionary is shown for review in a viewer titled with its path, and Enter lets the build go on.
cp "$exe" "$work/qxsetup.exe"
printf 'CHECK: 1\r\n' >"$work/idsystem.sys"
rm -f "$pak"
use_display
start_program "$work/qxsetup.exe" -cabexe
reviewed=0
first=
while w=$(find_window '^c:\\'); do
  [ -n "$first" ] || first=$(xdotool getwindowname "$w")
  keys "$w" Return
  reviewed=$((reviewed + 1))
  [ "$reviewed" -le 40 ] || fail "more reviews than files"
  for _ in $(seq 1 20); do xdotool getwindowname "$w" >/dev/null 2>&1 || break; sleep 0.1; done
done
ended "the build with reviews"
[ "$reviewed" -eq 27 ] || fail "$reviewed files reviewed, expected 27 (every entry but the dictionary)"
[ "$first" = 'c:\qxr\qxw2\qxwrite.exe' ] || fail "first review: $first"
cmp -s "$pak" "$work/host.pak" || fail "the reviewed build differs"
echo "ok: $reviewed reviews"

# A missing source: "fail:" with its path, Enter, exit code 1, the earlier archive unchanged.
rm -f "$drive/_text/txtool.c" "$work/idsystem.sys"
rm -f "$log"
start_program "$work/qxsetup.exe" -news
box=$(find_window '^QX Writing Editor$') || fail "no message for the missing file: $(status_text)"
status_text | grep -q 'txtool.c' || fail "the status does not name the missing file: $(status_text)"
keys "$box" Return
ended "the failed build" 1
cmp -s "$pak" "$work/host.pak" || fail "a failed build changed the archive"
echo "ok: failed build"
