# What the end-to-end scripts share: their two arguments, a scratch folder removed at the end,
# and the failure exit (which also ends a program the script started, whose process id is $pid).
#   . common.sh QXSETUP.EXE WINEPREFIX
set -u
exe=$1
prefix=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}
