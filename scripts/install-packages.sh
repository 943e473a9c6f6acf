#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not
# installed yet, and nothing when all are: the one installer the project's
# scripts use (scripts/deps.sh gives it their package lists).
#
#   scripts/install-packages.sh PACKAGE...       e.g. cmake wine32:i386
#   scripts/install-packages.sh --dry-run PACKAGE...
#                                                changes nothing: says which are
#                                                missing and what apt-get would
#                                                install, upgrade and remove for
#                                                them (its simulation, with package
#                                                lists fetched into a scratch folder)
#   scripts/install-packages.sh --update         only apt-get update, waiting for the
#                                                lock the same way (after a change of
#                                                apt's sources)
#
# What it does to the system, as root or through sudo:
# - A package counts as installed only in dpkg's state "ii" (one removed with
#   its configuration kept counts as missing).
# - A package of another architecture (NAME:i386) adds that architecture to
#   dpkg first (dpkg --add-architecture), which stays added.
# - It runs apt-get update and then apt-get install of the missing packages
#   only, without their recommended packages. apt-get also installs what
#   they depend on and upgrades installed packages where they need newer
#   versions. It prints apt's output only when apt-get fails; on success it
#   says in a few lines which packages it installed, upgraded and removed
#   (from dpkg's state before and after).
# - When another package manager holds a lock of apt's or dpkg's (an
#   automatic upgrade on a freshly booted machine, say), it says who holds
#   it and waits, up to QFX_APT_LOCK_TIMEOUT seconds in all (a whole number,
#   decimal; default 900). apt-get waits for dpkg's lock itself (through
#   DPkg::Lock::Timeout) but gives up at once on the locks of its package
#   lists and archives, so a run that apt-get ended on a lock (its message
#   says so, whether or not the lock is still held when this script looks)
#   is run again until the deadline.
# - When it cannot install them it ends with one line that names the
#   packages and why, and exits with status 1.
set -euo pipefail

me="install-packages.sh"
usage="usage: $me [--dry-run] PACKAGE... | --update"

# The lock timeout, read as decimal seconds whatever leading zeros it has.
raw_timeout="${QFX_APT_LOCK_TIMEOUT:-900}"
bad_timeout() {
  echo "$me: QFX_APT_LOCK_TIMEOUT must be a whole number of seconds from 0 to 999999999, not '$raw_timeout'" >&2
  exit 2
}
case "$raw_timeout" in '' | *[!0-9]*) bad_timeout ;; esac
digits="$raw_timeout"
while [ ${#digits} -gt 1 ] && [ "${digits:0:1}" = 0 ]; do digits="${digits:1}"; done
[ ${#digits} -le 9 ] || bad_timeout
timeout=$((10#$digits))

mode=install
case "${1:-}" in
  --update) mode=update; shift; [ $# -eq 0 ] || { echo "$usage" >&2; exit 2; } ;;
  --dry-run) mode=dry-run; shift ;;
esac
[ "$mode" = update ] || [ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
for p in "$@"; do
  case "$p" in -*) echo "$usage" >&2; exit 2 ;; esac
done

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
missing=()
[ "$mode" = update ] || not_installed "$@"
[ "$mode" = install ] && [ ${#missing[@]} -eq 0 ] && exit 0

# say_list TEXT NAME...: "TEXT: NAME NAME ...", wrapped at 100 columns.
say_list() {
  local line="$me: $1:" name
  [ $# -gt 1 ] || { echo "$me: $1"; return 0; }
  shift
  for name in "$@"; do
    if [ $((${#line} + 1 + ${#name})) -gt 100 ]; then
      printf '%s\n' "$line"
      line="   "
    fi
    line+=" $name"
  done
  printf '%s\n' "$line"
}
# plural N WORD: "1 package", "2 packages".
plural() { if [ "$1" = 1 ]; then echo "1 $2"; else echo "$1 ${2}s"; fi; }

# The architectures the missing packages need that dpkg does not have yet.
new_archs=()
native_arch="$(dpkg --print-architecture)"
foreign_archs="$(dpkg --print-foreign-architectures)"
for p in "${missing[@]}"; do
  case "$p" in
    *:*)
      arch="${p##*:}"
      [ "$arch" = "$native_arch" ] && continue
      printf '%s\n' "$foreign_archs" | grep -qxF "$arch" && continue
      case " ${new_archs[*]} " in *" $arch "*) ;; *) new_archs+=("$arch") ;; esac ;;
  esac
done

# A scratch folder for apt-get's output, dpkg's state before and after, and
# the dry run's package lists.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/apt-get.log"
# apt's messages in English, so that its reports of a lock can be read.
apt_env=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C LANGUAGE=)

# show_log: apt-get's output, as it would read on a terminal: dpkg's
# progress counts ("(Reading database ... 5%") dropped, each run of equal
# lines as one line (apt-get says "Waiting for cache lock" every second).
show_log() {
  tr '\r' '\n' <"$log" | awk '/^\(Reading database \.\.\. *([0-9]+%)?$/ { next } $0 != last { print } { last = $0 }'
}

if [ "$mode" = dry-run ]; then
  if [ ${#missing[@]} -eq 0 ]; then
    echo "$me: nothing to install: $(plural $# package) asked for, each installed"
    exit 0
  fi
  say_list "not installed" "${missing[@]}"
  for arch in "${new_archs[@]}"; do
    echo "$me: would add the architecture $arch to dpkg"
  done
  # apt-get's simulation against the installed packages, with package lists
  # fetched into a folder of its own for every architecture dpkg would then
  # have: the system's lists, locks and architectures stay as they are.
  sim="$scratch/simulation"
  mkdir -p "$sim/lists/partial" "$sim/cache/archives/partial"
  sim_options=(-o "Dir::State::Lists=$sim/lists" -o "Dir::Cache=$sim/cache" -o Debug::NoLocking=1)
  for arch in "$native_arch" $foreign_archs "${new_archs[@]}"; do
    sim_options+=(-o "APT::Architectures::=$arch")
  done
  simulation_failed() {  # simulation_failed WHAT: apt's output and the one closing line
    show_log
    echo "$me: could not simulate installing ${missing[*]}: $1 failed (its output is above)" >&2
    exit 1
  }
  "${apt_env[@]}" apt-get -qq "${sim_options[@]}" update >"$log" 2>&1 ||
    simulation_failed "apt-get update into a folder of its own"
  "${apt_env[@]}" apt-get -s "${sim_options[@]}" install --no-install-recommends "${missing[@]}" >"$log" 2>&1 ||
    simulation_failed "apt-get's simulation"
  # Inst NAME [OLD] (NEW ...): an upgrade; Inst NAME (NEW ...): new; Remv NAME [OLD].
  mapfile -t new < <(awk '$1 == "Inst" && $3 !~ /^\[/ { print $2 }' "$log")
  mapfile -t upgraded < <(awk '$1 == "Inst" && $3 ~ /^\[/ { print $2 }' "$log")
  mapfile -t removed < <(awk '$1 == "Remv" { print $2 }' "$log")
  echo "$me: apt-get's simulation, with the package lists as they are now:"
  say_list "would install $(plural ${#new[@]} package)" "${new[@]}"
  say_list "would upgrade $(plural ${#upgraded[@]} "installed package")" "${upgraded[@]}"
  say_list "would remove $(plural ${#removed[@]} package)" "${removed[@]}"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 ||
    { echo "$me: could not install ${missing[*]}: not root and no sudo" >&2; exit 1; }
  sudo=(sudo)
fi

fail() {  # fail REASON: the one closing line
  if [ "$mode" = update ]; then
    echo "$me: could not update apt's package lists: $1" >&2
  else
    echo "$me: could not install ${missing[*]}: $1" >&2
  fi
  exit 1
}

# The lock files of apt and dpkg, where apt's configuration puts them.
eval "$(apt-config shell lists_dir Dir::State::lists/d archives_dir Dir::Cache::archives/d \
        status_file Dir::State::status/f)"
admin_dir="$(dirname "${status_file:-/var/lib/dpkg/status}")"
locks=("$admin_dir/lock-frontend" "$admin_dir/lock" "${lists_dir:-/var/lib/apt/lists/}lock"
       "${archives_dir:-/var/cache/apt/archives/}lock")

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
# The first lock of apt's and dpkg's that another process holds, as
# "FILE is held by process PID (command)"; nothing when all are free.
held() {
  local file who
  for file in "${locks[@]}"; do
    who="$(holder "$file")"
    [ -n "$who" ] && { echo "$file is held by process $who"; return 0; }
  done
}
# The lock apt-get's output says it could not take, as "FILE is held by
# process PID (command)" where it names the holder; nothing when it
# reports none. Its messages: "E: Could not get lock FILE. It is held by
# process PID (command)", "E: Unable to lock directory DIR", "E: Unable to
# lock the administration directory (DIR), is another process using it?",
# "E: Unable to acquire the dpkg frontend lock (FILE), is another process
# using it?", and dpkg's "dpkg: error: dpkg frontend lock was locked by
# another process with pid PID". Those that end "are you root?" are not
# about another process: they are not waited for.
reported_lock() {
  awk '
    /^E: Could not get lock / {
      sub(/^E: Could not get lock /, ""); sub(/\. It is held by /, " is held by "); sub(/\.$/, "")
      print; exit }
    /^E: Unable to lock directory / { sub(/^E: Unable to lock directory /, ""); print $0 " is locked"; exit }
    /^E: Unable to (lock the administration directory|acquire the dpkg frontend lock) .*is another process using it\?$/ {
      sub(/^E: Unable to (lock the administration directory|acquire the dpkg frontend lock) \(/, "")
      sub(/\), is another process using it\?$/, ""); print $0 " is locked"; exit }
    /was locked by another process/ { sub(/^dpkg: error: /, ""); print; exit }
  ' "$log"
}

# apt_get ARGS...: apt-get -qq ARGS, run again while it ends on a lock of
# apt's or dpkg's, or fails while another process holds one, until the
# deadline. Says once for each lock and holder that it waits.
deadline=$(($(date +%s) + timeout))
said=""
announce() {
  [ -n "$1" ] && [ "$1" != "$said" ] || return 0
  echo "$me: $1: waiting for it, up to $timeout s in all (QFX_APT_LOCK_TIMEOUT)"
  said="$1"
}
apt_get() {
  local now status lock reported
  while :; do
    announce "$(held)"
    now=$(date +%s)
    status=0
    "${sudo[@]}" "${apt_env[@]}" apt-get -qq \
      -o "DPkg::Lock::Timeout=$((deadline > now ? deadline - now : 0))" "$@" >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] && return 0
    reported="$(reported_lock)"
    lock="$(held)"
    lock="${lock:-$reported}"
    if [ -n "$lock" ]; then
      if [ "$(date +%s)" -lt "$deadline" ]; then
        announce "$lock"
        sleep 1
        continue
      fi
      show_log
      reason="$lock, still after $timeout s (QFX_APT_LOCK_TIMEOUT)"
      return 1
    fi
    show_log
    reason="apt-get $1 failed (its output is above)"
    return 1
  done
}

if [ "$mode" = update ]; then
  apt_get update || fail "$reason"
  exit 0
fi

echo "$me: installing ${missing[*]}"
for arch in "${new_archs[@]}"; do
  "${sudo[@]}" dpkg --add-architecture "$arch" || fail "dpkg --add-architecture $arch failed"
  echo "$me: added the architecture $arch to dpkg"
done
# Every package with its state and version, before and after.
state() { dpkg-query -W -f='${db:Status-Abbrev}\t${binary:Package}\t${Version}\n' 2>/dev/null || true; }
state >"$scratch/before"
apt_get update || fail "$reason"
apt_get install -y --no-install-recommends "${missing[@]}" || fail "$reason"
state >"$scratch/after"
# new: "ii" after only; upgraded: "ii" before and after, another version;
# removed: "ii" before only.
changes() {
  awk -F'\t' -v want="$1" '
    NR == FNR { if (substr($1, 1, 2) == "ii") before[$2] = $3; next }
    substr($1, 1, 2) == "ii" { after[$2] = $3 }
    END {
      if (want == "removed") { for (p in before) if (!(p in after)) print p }
      else for (p in after) {
        if (want == "new" && !(p in before)) print p
        if (want == "upgraded" && (p in before) && before[p] != after[p]) print p
      }
    }' "$scratch/before" "$scratch/after" | sort
}
mapfile -t new < <(changes new)
mapfile -t upgraded < <(changes upgraded)
mapfile -t removed < <(changes removed)
say_list "installed $(plural ${#new[@]} package)" "${new[@]}"
[ ${#upgraded[@]} -eq 0 ] || say_list "upgraded $(plural ${#upgraded[@]} package)" "${upgraded[@]}"
[ ${#removed[@]} -eq 0 ] || say_list "removed $(plural ${#removed[@]} package)" "${removed[@]}"
# apt-get can succeed and leave a package unconfigured; check the end state.
not_installed "${missing[@]}"
[ ${#missing[@]} -eq 0 ] || fail "still not installed after apt-get install"
