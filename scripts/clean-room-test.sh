#!/usr/bin/env bash
# Runs the README's test command (or, with --ci, .ci/run) on a commit of this
# repository as on a fresh Debian 12 machine: in a minimal bookworm chroot
# made by debootstrap, as root, with CI=true.  Whatever a test needs and the
# project does not install shows up here as a failure.
#
#   sudo bash scripts/clean-room-test.sh [--ci] [--cpus N] [--shared DIR] [--keep] [COMMIT]
#
#   COMMIT        what to test (default HEAD), cloned fresh into the chroot
#   --ci          run .ci/run instead of the README's test command
#   --cpus N      run on N processors only (taskset), as a smaller machine
#   --shared DIR  a read-only copy of DIR beside the clone as ../shared
#   --keep        keep the chroot of this trial (its mounts are undone)
#
# The folder LINGLS_CLEAN_ROOM (default /var/tmp/lingls-clean-room) keeps
# pristine/, the untouched debootstrap result, made once; each trial runs in
# a copy of it and leaves its log there as trial-DATE.log.
# Needs: debootstrap, git (on the host).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
base=${LINGLS_CLEAN_ROOM:-/var/tmp/lingls-clean-room}
mirror=http://deb.debian.org/debian
mode=readme cpus="" shared="" keep=0 commit=HEAD
while (($#)); do
  case "$1" in
    --ci) mode=ci ;;
    --cpus) cpus=$2; shift ;;
    --shared) shared=$(cd "$2" && pwd); shift ;;
    --keep) keep=1 ;;
    -*) echo "clean-room-test.sh: unknown option $1" >&2; exit 2 ;;
    *) commit=$1 ;;
  esac
  shift
done
((EUID == 0)) || { echo "clean-room-test.sh: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
for tool in debootstrap git chroot findmnt; do
  command -v "$tool" >/dev/null || { echo "clean-room-test.sh: $tool is missing" >&2; exit 2; }
done
commit=$(git -C "$root" rev-parse --verify "$commit^{commit}")

mkdir -p "$base"
if [[ ! -d $base/pristine ]]; then
  # Made under another name first: an interrupted debootstrap leaves no
  # half-made template behind.
  rm -rf "$base/pristine.new"
  debootstrap --variant=minbase bookworm "$base/pristine.new" "$mirror"
  mv "$base/pristine.new" "$base/pristine"
fi

stamp=$(date -u +%Y%m%dT%H%M%S)
trial=$base/trial-$stamp
log=$base/trial-$stamp.log

# Ends every process still running inside the trial (an X server, a browser),
# then undoes the mounts from the innermost out; the folder goes only when
# nothing is mounted below it any more.
cleanup() {
  local pid mounts
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$trial" ]] && kill -KILL "$pid" 2>/dev/null
  done
  mounts=$(findmnt -rn -o TARGET | grep -F "$trial/" | sort -r || true)
  for mount in $mounts; do
    umount "$mount" || umount -l "$mount" || true
  done
  if findmnt -rn -o TARGET | grep -qF "$trial/"; then
    echo "clean-room-test.sh: still mounted below $trial; left in place" >&2
  elif ((keep == 0)); then
    rm -rf "$trial"
  fi
}
trap cleanup EXIT

cp -a "$base/pristine" "$trial"

# The archives of a fresh Debian 12 and nothing else: the host's Debian
# sources if it has them in the usual file, else Debian's defaults.
rm -f "$trial/etc/apt/sources.list"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  cp /etc/apt/sources.list.d/debian.sources "$trial/etc/apt/sources.list.d/"
else
  cat >"$trial/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
fi
cp /etc/resolv.conf "$trial/etc/resolv.conf"
# Where this machine reaches the network through a proxy with a certificate
# authority of its own, the chroot trusts it as the host does (the
# ca-certificates package picks these files up when it is installed).
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  mkdir -p "$trial/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$trial/usr/local/share/ca-certificates/"
fi

mount -t proc proc "$trial/proc"
mount -t sysfs sysfs "$trial/sys"
mount --bind /dev "$trial/dev"
mount --bind /dev/pts "$trial/dev/pts"
mount -t tmpfs -o mode=1777 shm "$trial/dev/shm"

git clone -q --no-checkout "$root" "$trial/root/lingls"
git -C "$trial/root/lingls" checkout -q --detach "$commit"
if [[ -n $shared ]]; then
  cp -a "$shared" "$trial/root/shared"
  chmod -R a-w "$trial/root/shared"
fi

if [[ $mode == ci ]]; then
  command='bash .ci/run'
else
  command=$(grep -m1 -E '^bash scripts/install-deps.sh .*ctest' "$root/README.md")
fi
# CI=true as on a hosted runner; LINGLS_NO_SKIP as .ci/run sets it, so that
# a tool the project fails to install fails its test instead of skipping it.
run=(chroot "$trial" /usr/bin/env -i HOME=/root TERM=dumb CI=true LINGLS_NO_SKIP=1
     PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
     ${NODE_EXTRA_CA_CERTS:+NODE_EXTRA_CA_CERTS=$NODE_EXTRA_CA_CERTS}
     bash -c "cd /root/lingls && $command")
[[ -n $cpus ]] && run=(taskset -c "0-$((cpus - 1))" "${run[@]}")

echo "clean-room-test.sh: $commit in $trial: $command" | tee "$log"
start=$SECONDS
status=0
"${run[@]}" </dev/null 2>&1 | tee -a "$log" || status=${PIPESTATUS[0]}
echo "clean-room-test.sh: exit status $status after $((SECONDS - start)) s (log: $log)" | tee -a "$log"
exit "$status"
