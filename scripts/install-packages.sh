#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not
# installed yet, and nothing when all are: the one installer the project's
# scripts use (scripts/deps.sh gives it their package lists).
#
#   scripts/install-packages.sh PACKAGE...     e.g. cmake wine32:i386
#   scripts/install-packages.sh --update       only apt-get update, waiting for the
#                                              lock the same way (after a change of
#                                              apt's sources)
#
# - A package counts as installed only in dpkg's state "ii" (one removed with
#   its configuration kept counts as missing).
# - A package of another architecture (NAME:i386) adds that architecture to
#   dpkg first.
# - When another package manager holds dpkg's lock (an automatic upgrade on a
#   freshly booted machine, say), apt-get waits for it, up to
#   QFX_APT_LOCK_TIMEOUT seconds (default 900, through apt's
#   DPkg::Lock::Timeout), and this script says so and who holds it.
# - It runs apt-get update and then apt-get install of the missing packages
#   only, without their recommended packages, as root or through sudo. When
#   that fails it ends with one line that names the packages it could not
#   install and why, and exits with status 1.
set -euo pipefail

me="install-packages.sh"
timeout="${QFX_APT_LOCK_TIMEOUT:-900}"
case "$timeout" in
  '' | *[!0-9]*) echo "$me: QFX_APT_LOCK_TIMEOUT must be a number of seconds, not '$timeout'" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || { echo "usage: $me PACKAGE... | --update" >&2; exit 2; }
update_only=0
if [ "$1" = --update ]; then
  [ $# -eq 1 ] || { echo "usage: $me PACKAGE... | --update" >&2; exit 2; }
  update_only=1
  shift
fi

# not_installed PACKAGE...: sets `missing` to those not in state "ii".
# dpkg-query prints nothing for a name it has never seen, so each name is
# asked about on its own.
not_installed() {
  local p status
  missing=()
  for p in "$@"; do
    status="$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)"
    [ "${status:0:2}" = "ii" ] || missing+=("$p")
  done
}
not_installed "$@"
[ ${#missing[@]} -eq 0 ] && [ "$update_only" = 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 ||
    { echo "$me: could not install ${missing[*]}: not root and no sudo" >&2; exit 1; }
  sudo=(sudo)
fi

fail() {  # fail REASON: the one closing line
  if [ "$update_only" = 1 ]; then
    echo "$me: could not update apt's package lists: $1" >&2
  else
    echo "$me: could not install ${missing[*]}: $1" >&2
  fi
  exit 1
}

# Who holds a lock file: the process of the POSIX lock on its inode
# (/proc/locks), as "PID (command)"; nothing when it is free.
holder() {
  local file="$1" inode pid
  [ -e "$file" ] || return 0
  inode="$(stat -c %i "$file")"
  pid="$(awk -v ino="$inode" '$2 == "POSIX" { n = split($6, f, ":"); if (f[n] == ino) { print $5; exit } }' \
         /proc/locks 2>/dev/null)"
  [ -n "$pid" ] || return 0
  echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo unknown))"
}
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
# The first lock of apt's and dpkg's that another process holds, as
# "FILE, held by process PID (command)"; nothing when all are free.
held() {
  local file who
  for file in "${locks[@]}"; do
    who="$(holder "$file")"
    [ -n "$who" ] && { echo "$file is held by process $who"; return 0; }
  done
}

# apt_get ARGS...: apt-get -qq ARGS, waiting while another process holds a
# lock of apt's or dpkg's, up to the deadline. apt-get waits for dpkg's lock
# itself (DPkg::Lock::Timeout), but gives up at once on the lock of its
# package lists (apt-get update), so a run that failed while a lock is held
# is tried again. Says once for each holder that it waits. apt-get's output
# is shown after each run but one that is tried again, each run of equal
# lines as one line (apt-get says "Waiting for cache lock" every second).
deadline=$(($(date +%s) + timeout))
said=""
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
apt_get() {
  local now lock status line last
  while :; do
    lock="$(held)"
    if [ -n "$lock" ] && [ "$lock" != "$said" ]; then
      echo "$me: $lock: waiting for it, up to $timeout s in all (QFX_APT_LOCK_TIMEOUT)"
      said="$lock"
    fi
    now=$(date +%s)
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq \
      -o "DPkg::Lock::Timeout=$((deadline > now ? deadline - now : 0))" "$@" >"$log" 2>&1 || status=$?
    lock="$(held)"
    if [ "$status" -ne 0 ] && [ -n "$lock" ] && [ "$(date +%s)" -lt "$deadline" ]; then
      sleep 2
      continue
    fi
    last=""
    while IFS= read -r line; do
      [ "$line" = "$last" ] || printf '%s\n' "$line"
      last="$line"
    done <"$log"
    [ "$status" -eq 0 ] && return 0
    if [ -n "$lock" ]; then
      reason="$lock, still after $timeout s (QFX_APT_LOCK_TIMEOUT)"
    else
      reason="apt-get $* failed (its message is above)"
    fi
    return 1
  done
}

if [ "$update_only" = 1 ]; then
  apt_get update || fail "$reason"
  exit 0
fi
echo "$me: installing ${missing[*]}"
# A package of another architecture needs that architecture in dpkg's list.
for p in "${missing[@]}"; do
  case "$p" in
    *:*)
      arch="${p##*:}"
      if ! dpkg --print-foreign-architectures | grep -qx "$arch" && [ "$arch" != "$(dpkg --print-architecture)" ]; then
        "${sudo[@]}" dpkg --add-architecture "$arch" || fail "dpkg --add-architecture $arch failed"
      fi ;;
  esac
done
apt_get update || fail "$reason"
apt_get install -y --no-install-recommends "${missing[@]}" || fail "$reason"
# apt-get can succeed and leave a package unconfigured; check the end state.
not_installed "${missing[@]}"
[ ${#missing[@]} -eq 0 ] || fail "still not installed after apt-get install"
