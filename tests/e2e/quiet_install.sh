#!/usr/bin/env bash
# Unattended install and uninstall end to end under Wine, as an installer's user would script them:
# `qxsetup.exe -quiet -user -dst("folder")` installs the carried archive into the folder and exits
# 0; `qxsetup.exe -uninst -quiet` run from that folder removes the installation, keeps the user's
# own file, and exits 0. A refused folder (a user-only installation below the program-files
# folder) exits 1 and writes nothing. The command lines go through a batch file, so that they
# reach the program exactly as typed. The round trip starts from a fresh Wine prefix of its own.
#   quiet_install.sh QXSETUP.EXE WINEPREFIX
. "$(dirname "$0")/common.sh" "$@"
private_prefix
inst=$work/inst
cp "$exe" "$work/qxsetup.exe"
run_line "\"$(win "$work/qxsetup.exe")\" -quiet -user -dst(\"$(win "$inst")\") -log(\"$(win "$work/install.log")\")"
rc=$?
[ "$rc" -eq 0 ] || fail "install exit code $rc: $(iconv -f CP932 -t UTF-8 "$work/install.log" 2>/dev/null)"
for f in qxwrite.exe qxsetup.exe qxw2.txt idsystem.sys idtemp.sys dic3a.ime textc/system/txtool.c; do
  [ -f "$inst/$f" ] || fail "not installed: $f"
done
grep -q "^SETUP: 1" "$inst/idsystem.sys" || fail "idsystem.sys: $(cat "$inst/idsystem.sys")"
grep -q "成功" <(iconv -f CP932 -t UTF-8 "$work/install.log") || fail "the install log does not say it succeeded"
echo "installed: $(ls "$inst" | tr '\n' ' ')"

# The installed qxsetup.exe (the archive's copy, which carries no archive) uninstalls.
echo "mine" >"$inst/notes.txt"
run_line "\"$(win "$inst/qxsetup.exe")\" -uninst -quiet -log(\"$(win "$work/uninstall.log")\")"
rc=$?
[ "$rc" -eq 0 ] || fail "uninstall exit code $rc: $(iconv -f CP932 -t UTF-8 "$work/uninstall.log" 2>/dev/null)"
for f in qxwrite.exe qxw2.txt idsystem.sys idtemp.sys dic3a.ime; do
  [ -e "$inst/$f" ] && fail "left after uninstall: $f"
done
[ -f "$inst/notes.txt" ] || fail "the user's own file was deleted"
echo "after uninstall: $(ls "$inst" | tr '\n' ' ')"

# A standard installation outside the program-files folder is refused: exit 1, nothing written.
run_line "\"$(win "$work/qxsetup.exe")\" -quiet -dst(\"$(win "$work/refused")\")"
rc=$?
[ "$rc" -eq 1 ] || fail "a refused folder gave exit code $rc"
[ -e "$work/refused" ] && fail "a refused installation wrote files"
echo "ok"
