#!/usr/bin/env bash
# Tests scripts/install-packages.sh without touching the machine's packages:
# apt-get, apt-config, dpkg, dpkg-query and sudo are shims on PATH that keep
# a package state of their own in a scratch folder, and apt-get answers each
# call as the case says: done, or ended on a lock the way apt and dpkg
# report one. The lock files the script watches are the scratch folder's
# (through the apt-config shim), so a lock "released just before the script
# looks" is one that apt-get reported and nobody holds.
#
#   bash tests/setup/install_packages_test.sh [INSTALLER]
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
installer="${1:-$root/scripts/install-packages.sh}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
passed=0
failed=0

# The shims. $SHIM is the case's folder: state (STATUS<TAB>NAME<TAB>VERSION),
# archs (dpkg's foreign architectures), responses (one answer a real apt-get
# call, the last one repeated), deps and upgrades (what an install brings:
# NAME, and NAME<TAB>VERSION), calls (every call of apt-get and dpkg's
# changes, one a line).
mkdir -p "$work/bin"
cat >"$work/bin/apt-get" <<'SHIM'
#!/usr/bin/env bash
echo "apt-get $*" >>"$SHIM/calls"
simulate=0 command="" packages=()
while [ $# -gt 0 ]; do
  case "$1" in
    -o) shift ;;
    -s | --simulate) simulate=1 ;;
    -*) ;;
    *) if [ -z "$command" ]; then command="$1"; else packages+=("$1"); fi ;;
  esac
  shift
done
version_of() { awk -F'\t' -v p="$1" '$2 == p && substr($1, 1, 2) == "ii" { print $3 }' "$SHIM/state"; }
if [ "$simulate" = 1 ]; then
  for p in "${packages[@]}"; do
    case "$p" in nosuch*) echo "E: Unable to locate package $p"; exit 100 ;; esac
  done
  echo "NOTE: This is only a simulation!"
  for p in "${packages[@]}" $(cat "$SHIM/deps"); do echo "Inst $p (1.0 Debian:12/stable [amd64])"; done
  while IFS=$'\t' read -r p v; do echo "Inst $p [$(version_of "$p")] ($v Debian:12/stable [amd64]) []"; done <"$SHIM/upgrades"
  for p in "${packages[@]}"; do echo "Conf $p (1.0 Debian:12/stable [amd64])"; done
  exit 0
fi
n=$(($(grep -c '^apt-get' "$SHIM/calls") - $(grep -c '^apt-get.* -s ' "$SHIM/calls")))
answer="$(sed -n "${n}p" "$SHIM/responses")"
[ -n "$answer" ] || answer="$(tail -n 1 "$SHIM/responses")"
if [ "$answer" = held-lists ]; then
  if [ -e "$SHIM/held" ]; then answer=lists-lock; else answer=ok; fi
fi
case "$answer" in
  lists-lock)
    echo "E: Could not get lock $SHIM/lists/lock. It is held by process 4242 (apt-get)"
    echo "N: Be aware that removing the lock file is not a solution and may break your system."
    echo "E: Unable to lock directory $SHIM/lists/"
    exit 100 ;;
  archives-lock)
    echo "E: Could not get lock $SHIM/archives/lock. It is held by process 4243 (apt)"
    echo "E: Unable to lock directory $SHIM/archives/"
    exit 100 ;;
  frontend-lock)
    for i in 1 2 3; do echo "Waiting for cache lock: Could not get lock $SHIM/admin/lock-frontend. It is held by process 4244 (unattended-upgr)..."; done
    echo "E: Could not get lock $SHIM/admin/lock-frontend. It is held by process 4244 (unattended-upgr)"
    echo "E: Unable to acquire the dpkg frontend lock ($SHIM/admin/lock-frontend), is another process using it?"
    exit 100 ;;
  dpkg-lock)
    echo "dpkg: error: dpkg frontend lock was locked by another process with pid 4245"
    echo "Note: removing the lock file is always wrong, can damage the locked area"
    echo "E: Sub-process /usr/bin/dpkg returned an error code (2)"
    exit 100 ;;
  not-root)
    echo "E: Could not open lock file $SHIM/admin/lock-frontend - open (13: Permission denied)"
    echo "E: Unable to acquire the dpkg frontend lock ($SHIM/admin/lock-frontend), are you root?"
    exit 100 ;;
  no-package)
    echo "E: Unable to locate package ${packages[0]:-none}"
    exit 100 ;;
esac
[ "$command" = install ] || exit 0
for i in $(seq 0 5 100); do printf '(Reading database ... %d%%\r' "$i"; done
echo "(Reading database ... 1234 files and directories currently installed.)"
# installed NAME VERSION: NAME in state "ii" at VERSION, in place of any line it had.
installed() {
  grep -v -P "\t\Q$1\E\t" "$SHIM/state" >"$SHIM/state.new"
  printf 'ii \t%s\t%s\n' "$1" "$2" >>"$SHIM/state.new"
  mv "$SHIM/state.new" "$SHIM/state"
}
for p in "${packages[@]}" $(cat "$SHIM/deps"); do
  echo "Setting up $p (1.0) ..."
  installed "$p" 1.0
done
while IFS=$'\t' read -r p v; do
  echo "Unpacking $p ($v) over ($(version_of "$p")) ..."
  installed "$p" "$v"
done <"$SHIM/upgrades"
SHIM
cat >"$work/bin/apt-config" <<'SHIM'
#!/usr/bin/env bash
[ "$1" = shell ] || exit 1
shift
while [ $# -ge 2 ]; do
  case "$2" in
    Dir::State::lists/d) echo "$1='$SHIM/lists/'" ;;
    Dir::Cache::archives/d) echo "$1='$SHIM/archives/'" ;;
    Dir::State::status/f) echo "$1='$SHIM/admin/status'" ;;
  esac
  shift 2
done
SHIM
cat >"$work/bin/dpkg" <<'SHIM'
#!/usr/bin/env bash
case "$1" in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$SHIM/archs" ;;
  --add-architecture) echo "dpkg $*" >>"$SHIM/calls"; echo "$2" >>"$SHIM/archs" ;;
  *) exit 2 ;;
esac
SHIM
cat >"$work/bin/dpkg-query" <<'SHIM'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT [PACKAGE...]
[ "$1" = -W ] || exit 2
format="${2#-f=}"
shift 2
found=0
while IFS=$'\t' read -r status name version; do
  if [ $# -gt 0 ]; then
    case " $* " in *" $name "*) ;; *) continue ;; esac
  fi
  out="${format//'${db:Status-Abbrev}'/$status}"
  out="${out//'${binary:Package}'/$name}"
  out="${out//'${Version}'/$version}"
  printf '%b' "$out"
  found=1
done <"$SHIM/state"
[ $# -eq 0 ] || [ "$found" = 1 ] || { echo "dpkg-query: no packages found matching $*" >&2; exit 1; }
SHIM
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

n_case=0
# new_case STATE_LINES...: a fresh folder with that package state, which
# becomes $SHIM; each line "STATUS NAME VERSION".
new_case() {
  n_case=$((n_case + 1))
  SHIM="$work/case$n_case"
  mkdir -p "$SHIM/lists" "$SHIM/archives" "$SHIM/admin"
  : >"$SHIM/state"; : >"$SHIM/archs"; : >"$SHIM/calls"; : >"$SHIM/deps"; : >"$SHIM/upgrades"
  echo ok >"$SHIM/responses"
  local line
  for line in "$@"; do
    read -r s p v <<<"$line"
    printf '%s \t%s\t%s\n' "$s" "$p" "$v" >>"$SHIM/state"
  done
}
# run TIMEOUT ARGS...: the installer in the case's world; sets rc, out
# (stdout and stderr), last (its last line of stderr).
run() {
  local timeout="$1"
  shift
  env PATH="$work/bin:$PATH" SHIM="$SHIM" QFX_APT_LOCK_TIMEOUT="$timeout" \
    bash "$installer" "$@" >"$SHIM/out" 2>"$SHIM/err"
  rc=$?
  out="$(cat "$SHIM/out" "$SHIM/err")"
  last="$(tail -n 1 "$SHIM/err")"
}
check() {  # check NAME CONDITION-COMMAND...
  local name="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: case $n_case: $name"
    echo "  exit status $rc; output:"
    sed 's/^/    | /' <<<"$out"
    echo "  calls:"
    sed 's/^/    | /' "$SHIM/calls"
  fi
}
has() { grep -qE -- "$1" <<<"$out"; }
lacks() { ! grep -qE -- "$1" <<<"$out"; }
calls() { grep -cE -- "$1" "$SHIM/calls"; }
installed() { grep -qP "^ii \t\Q$1\E\t" "$SHIM/state"; }

# 1. apt-get ends on a lock whose holder is gone by the time the script
# looks: the run is tried again, in update and in install alike, and the
# packages get installed. Each row: the answers of the successive apt-get
# calls, what the script must say it waits for, and how many real calls.
lock_cases=(
  "lists-lock ok ok|/lists/lock is held by process 4242 \(apt-get\): waiting for it, up to 60 s|3"
  "lists-lock lists-lock archives-lock ok ok|/archives/lock is held by process 4243 \(apt\): waiting|5"
  "ok frontend-lock ok|/admin/lock-frontend is held by process 4244 \(unattended-upgr\): waiting|3"
  "ok archives-lock frontend-lock ok|/archives/lock is held by process 4243|4"
  "ok dpkg-lock ok|dpkg frontend lock was locked by another process with pid 4245: waiting|3"
)
for row in "${lock_cases[@]}"; do
  IFS='|' read -r answers says n <<<"$row"
  new_case "ii cmake 3.25"
  tr ' ' '\n' <<<"$answers" >"$SHIM/responses"
  run 60 cmake pkg-a
  check "lock reported then gone ($answers): exit 0" test "$rc" = 0
  check "lock reported then gone ($answers): says it waits" has "$says"
  check "lock reported then gone ($answers): $n real calls" test "$(calls '^apt-get -qq')" = "$n"
  check "lock reported then gone ($answers): installed" installed pkg-a
  check "lock reported then gone ($answers): no failure line" lacks "could not install"
done

# 2. A lock still reported at the deadline: one closing line naming the
# lock and its holder, after trying until then (update and install).
for answers in "lists-lock" "ok archives-lock"; do
  new_case
  tr ' ' '\n' <<<"$answers" >"$SHIM/responses"
  start=$(date +%s)
  run 3 pkg-a
  took=$(($(date +%s) - start))
  check "lock held past the deadline ($answers): exit 1" test "$rc" = 1
  check "lock held past the deadline ($answers): waited out the deadline" test "$took" -ge 3
  check "lock held past the deadline ($answers): tried more than once" test "$(calls '^apt-get -qq')" -ge 3
  check "lock held past the deadline ($answers): one closing line" \
    grep -qE "^install-packages.sh: could not install pkg-a: .*/(lists|archives)/lock is held by process 424[23] \(apt-?g?e?t?\), still after 3 s \(QFX_APT_LOCK_TIMEOUT\)$" <<<"$last"
  check "lock held past the deadline ($answers): not installed" test "$(grep -c pkg-a "$SHIM/state")" = 0
done

# 3. A lock a real process holds (a POSIX lock, as apt takes it): named
# with its holder before the run, waited for, and the install goes on once
# it is released.
if command -v python3 >/dev/null 2>&1; then
  new_case
  echo held-lists >"$SHIM/responses"
  touch "$SHIM/held"
  python3 -c '
import fcntl, os, sys, time
f = open(sys.argv[1] + "/lists/lock", "w")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[1] + "/locked", "w").close()
time.sleep(3)
os.remove(sys.argv[1] + "/held")
' "$SHIM" &
  holder_pid=$!
  while [ ! -e "$SHIM/locked" ]; do sleep 0.1; done
  run 60 pkg-a
  wait "$holder_pid"
  check "held lock: exit 0" test "$rc" = 0
  check "held lock: names the holder" has "/lists/lock is held by process $holder_pid \(python3\): waiting for it"
  check "held lock: installed" installed pkg-a
fi

# 4. Failures that are not a lock end at once, with apt's output and one
# closing line; so does a lock that is apt's "are you root?".
fail_cases=(
  "no-package|E: Unable to locate package pkg-a|apt-get install -y --no-install-recommends pkg-a failed"
  "not-root|are you root\?|apt-get install -y --no-install-recommends pkg-a failed"
)
for row in "${fail_cases[@]}"; do
  IFS='|' read -r answer shows reason <<<"$row"
  new_case
  printf 'ok\n%s\n' "$answer" >"$SHIM/responses"
  run 60 pkg-a
  check "$answer: exit 1" test "$rc" = 1
  check "$answer: shows apt's output" has "$shows"
  check "$answer: closing line" grep -qF "could not install pkg-a: apt-get install" <<<"$last"
  check "$answer: tried once" test "$(calls '^apt-get -qq.* install')" = 1
done

# 5. What is installed already is left alone; a package whose configuration
# alone remains ("rc") is missing; nothing missing means no apt-get at all.
new_case "ii cmake 3.25" "rc pkg-a 0.9"
run 60 cmake
check "nothing missing: exit 0, silent" test "$rc" = 0 -a -z "$out"
check "nothing missing: no apt-get" test "$(calls .)" = 0
run 60 cmake pkg-a
check "rc counts as missing: installed" installed pkg-a
check "rc counts as missing: only it asked for" has "^install-packages.sh: installing pkg-a$"

# 6. The summary: what was installed, upgraded; apt's own output is not
# shown on success.
new_case "ii cmake 3.25" "ii libc6 2.36-1"
echo libdep >"$SHIM/deps"
printf 'libc6\t2.36-2\n' >"$SHIM/upgrades"
run 60 cmake pkg-a
check "summary: exit 0" test "$rc" = 0
check "summary: installed" has "^install-packages.sh: installed 2 packages: libdep pkg-a$"
check "summary: upgraded" has "^install-packages.sh: upgraded 1 package: libc6$"
check "summary: no dpkg progress" lacks "Reading database|Setting up|Unpacking"
check "summary: no removal line" lacks "removed"

# 7. A package of another architecture adds it to dpkg first, once.
new_case
run 60 wine32:i386 libfoo:i386 libbar
check "foreign architecture: exit 0" test "$rc" = 0
check "foreign architecture: added before apt-get" test "$(head -n 1 "$SHIM/calls")" = "dpkg --add-architecture i386"
check "foreign architecture: once" test "$(calls '^dpkg --add-architecture')" = 1
check "foreign architecture: says so" has "added the architecture i386 to dpkg"
run 60 libbaz:i386
check "foreign architecture: not added again" test "$(calls '^dpkg --add-architecture')" = 1

# 8. --update alone waits for the lists' lock the same way.
new_case
printf 'lists-lock\nok\n' >"$SHIM/responses"
run 60 --update
check "--update: exit 0" test "$rc" = 0
check "--update: two runs of update" test "$(calls '^apt-get -qq .* update$')" = 2
printf 'lists-lock\n' >"$SHIM/responses"
run 2 --update
check "--update at the deadline: closing line" \
  grep -qE "could not update apt's package lists: .*/lists/lock is held by process 4242 \(apt-get\), still after 2 s" <<<"$last"

# 9. --dry-run changes nothing and says what apt-get would do: its
# simulation, with package lists fetched into a scratch folder for every
# architecture dpkg would have, the new one included.
new_case "ii cmake 3.25" "ii libc6 2.36-1"
echo libdep >"$SHIM/deps"
printf 'libc6\t2.36-2\n' >"$SHIM/upgrades"
cp "$SHIM/state" "$SHIM/state.at-start"
run 60 --dry-run cmake pkg-a wine32:i386
check "dry run: exit 0" test "$rc" = 0
check "dry run: names the missing" has "^install-packages.sh: not installed: pkg-a wine32:i386$"
check "dry run: would install" has "would install 3 packages: pkg-a wine32:i386 libdep$"
check "dry run: would upgrade" has "would upgrade 1 installed package: libc6$"
check "dry run: would remove" has "would remove 0 packages$"
check "dry run: the architecture" has "would add the architecture i386 to dpkg$"
check "dry run: an update and a simulation, in a folder of their own, with both architectures" \
  test "$(grep -cE "^apt-get .*-o Dir::State::Lists=[^ ]+ -o Dir::Cache=[^ ]+ .*-o APT::Architectures::=amd64 -o APT::Architectures::=i386( |$)" "$SHIM/calls")" = 2
check "dry run: the simulation of all three" \
  grep -qE "^apt-get -s .* install --no-install-recommends pkg-a wine32:i386$" "$SHIM/calls"
check "dry run: no other call" test "$(wc -l <"$SHIM/calls")" = 2
check "dry run: state unchanged" cmp -s "$SHIM/state" "$SHIM/state.at-start"
check "dry run: no architecture added" test ! -s "$SHIM/archs"
run 60 --dry-run cmake
check "dry run, nothing missing" has "nothing to install: 1 package asked for, each installed"
check "dry run, nothing missing: no apt-get" test "$(wc -l <"$SHIM/calls")" = 2
new_case
run 60 --dry-run pkg-a nosuch-pkg
check "dry run of an unknown package: exit 1" test "$rc" = 1
check "dry run of an unknown package: apt's message" has "E: Unable to locate package nosuch-pkg"
check "dry run of an unknown package: closing line" \
  grep -qF "could not simulate installing pkg-a nosuch-pkg: apt-get's simulation failed" <<<"$last"

# 10. QFX_APT_LOCK_TIMEOUT is decimal seconds, leading zeros or not; what
# is not a number of seconds, or too large to be one, is refused before
# anything is done. Each row: the value, the exit status, what it says.
timeout_cases=(
  "08|0|up to 8 s in all"
  "09|0|up to 9 s in all"
  "010|0|up to 10 s in all"
  "0000000000000000000030|0|up to 30 s in all"
  "999999999|0|up to 999999999 s in all"
  "1000000000|2|must be a whole number of seconds from 0 to 999999999, not '1000000000'"
  "18446744073709551617|2|not '18446744073709551617'"
  "abc|2|not 'abc'"
  "-5|2|not '-5'"
  "1.5|2|not '1.5'"
  " 7|2|not ' 7'"
)
for row in "${timeout_cases[@]}"; do
  IFS='|' read -r value status says <<<"$row"
  new_case
  printf 'lists-lock\nok\n' >"$SHIM/responses"
  run "$value" pkg-a
  check "QFX_APT_LOCK_TIMEOUT='$value': exit $status" test "$rc" = "$status"
  check "QFX_APT_LOCK_TIMEOUT='$value': says '$says'" has "$says"
  [ "$status" = 2 ] && check "QFX_APT_LOCK_TIMEOUT='$value': nothing done" test "$(calls .)" = 0
done
# 0: no waiting at all; a lock ends the run at once.
new_case
echo lists-lock >"$SHIM/responses"
run 0 pkg-a
check "QFX_APT_LOCK_TIMEOUT=0: still after 0 s" grep -qF "still after 0 s" <<<"$last"
check "QFX_APT_LOCK_TIMEOUT=0: one try" test "$(calls '^apt-get')" = 1

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
