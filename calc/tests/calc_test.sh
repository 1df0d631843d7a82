#!/usr/bin/env bash
# The Calc extension in a headless LibreOffice (see calc_test.py).
# Usage: calc_test.sh TOOL OXT CALLS WORKBOOK
#
# unopkg refuses to install into a user profile when run as root, and a CI
# runner is root: there the test runs as the unprivileged user nobody, in a
# temporary folder of its own (profile and home).
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d) || { echo "FAIL no temporary folder"; exit 1; }
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$scratch"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" env HOME="$scratch/home" TMPDIR="$scratch" \
    timeout 900 /usr/bin/python3 -B "$here/calc_test.py" --tool "$1" --oxt "$2" --calls "$3" \
    --workbook "$4" --scratch "$scratch"
