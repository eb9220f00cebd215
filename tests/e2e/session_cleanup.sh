#!/usr/bin/env bash
# The test session stops what it started and signals nothing else: every
# process it signals is one the session itself started (strace follows its
# forks), and nothing it started (an orphan of its own included) outlives it.
#
#   tests/e2e/session_cleanup.sh [TEST-SESSION OPTIONS...]
set -u
session=${KELVARO_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}/scripts/test-session
work=$(mktemp -d)
orphan=
finish() {
  # strace waits for every process it follows: an orphan left running is
  # stopped here, by the pid the session's command wrote down.
  [ -n "$orphan" ] && kill "$orphan" 2>/dev/null
  wait
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

strace -f -qq --seccomp-bpf -e trace=kill,fork,vfork,clone,clone3 -e signal=none -o "$work/trace" \
  "$session" "$@" sh -c '
    echo "$PPID $KELVARO_SESSION_DIR" >"'"$work"'/session"
    # Something the session started that left it: stopped all the same.
    setsid sh -c "sleep 120 & echo \$! >\"'"$work"'/orphan\""
    # A helper the session bus starts on demand.
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
      -m org.freedesktop.DBus.StartServiceByName ca.desrt.dconf 0 >/dev/null 2>&1
    true' &
until [ -s "$work/orphan" ] || ! kill -0 $! 2>/dev/null; do sleep 0.05; done
orphan=$(cat "$work/orphan" 2>/dev/null)
read -r session_pid dir <"$work/session" || fail "the session's command did not run"
while kill -0 "$session_pid" 2>/dev/null; do sleep 0.05; done

left=$(grep -lsxzF "KELVARO_SESSION_DIR=$dir" /proc/[0-9]*/environ)
[ -z "$left" ] || fail "left running: $(echo $left)"
# Stopped, it may stay a zombie a moment until strace, which follows it, has seen it end.
running() { local state; state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1); [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]; }
[ -n "$orphan" ] && ! running "$orphan" || fail "the session's orphan was left running ($(cat /proc/$orphan/stat 2>/dev/null))"
orphan=
wait
# Every process started below the session: the first one traced and every fork.
started=" $(head -1 "$work/trace" | cut -d' ' -f1) $(sed -n 's/^[0-9]\+ .*\(clone\|fork\).* = \([0-9]\+\)$/\2/p' "$work/trace" | tr '\n' ' ') "
signalled=$(sed -n 's/^[0-9]\+ \+kill(\(-\?[0-9]\+\), SIG[A-Z0-9]\+).*/\1/p' "$work/trace" | sort -u)
[ -n "$signalled" ] || fail "the session signalled nothing"
for pid in $signalled; do
  [[ "$started" == *" ${pid#-} "* ]] || fail "the session signalled process $pid, which it did not start"
done
echo "ok: $(echo $signalled | wc -w) processes signalled, each one the session started"
