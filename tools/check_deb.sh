#!/usr/bin/env bash
# Installs a built Debian package into a fresh Debian 12 system (a debootstrap chroot, so nothing
# of the build machine is there) and checks that it installs with its declared dependencies,
# starts, and opens a song database and a ChordPro file given to it.
#
#   sudo bash tools/check_deb.sh build/kobez-lyravox_6.31_amd64.deb [CHROOT_DIR]
set -euo pipefail
DEB=$(realpath "$1")
ROOT=${2:-/tmp/lyravox-deb-check}
cd "$(dirname "$0")/.."

command -v debootstrap >/dev/null || apt-get install -y debootstrap
if [ ! -x "$ROOT/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$ROOT" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mkdir -p "$ROOT/proc" "$ROOT/check"
mountpoint -q "$ROOT/proc" || mount -t proc proc "$ROOT/proc"
trap 'umount "$ROOT/proc" 2>/dev/null || true' EXIT

cp "$DEB" "$ROOT/check/"
cp tests/exchange/fixtures/songs.cho "$ROOT/check/songs.cho"
cp resources/database/template.json "$ROOT/check/template.json"
in_root() { chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

in_root apt-get update -q
in_root apt-get install -y -q "/check/$(basename "$DEB")"
echo "== installed files"
in_root dpkg -L kobez-lyravox | grep -E 'bin/|\.desktop$|\.xml$|/apps/'

echo "== the command-line tool runs and builds a database"
in_root lyravox-cli db build /check/template.json /check/songs.db2
in_root lyravox-cli render /check/songs.db2 --id 1 --out /check/song.pdf
test -s "$ROOT/check/song.pdf"

echo "== the program starts and opens a database and a ChordPro file"
for file in /check/songs.db2 /check/songs.cho; do
  set +e
  in_root env QT_QPA_PLATFORM=offscreen timeout 20 lyravox "$file"
  rc=$?
  set -e
  # Still running after 20 s (timeout's 124) means it came up and waited for the user.
  if [ "$rc" -ne 124 ]; then
    echo "lyravox $file ended with $rc" >&2
    exit 1
  fi
done
# A database from outside the program's database folder is opened as a copy placed in it.
test -s "$ROOT/root/.local/share/kobez-lyravox/DATABASE/songs.db2"
echo "== the package installs and runs on a clean Debian 12"
