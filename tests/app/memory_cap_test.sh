#!/bin/bash
# The real program under a table of address-space limits (ulimit -v), on
# Qt's offscreen platform and on a virtual X display: each run shows its
# window, or says one line naming the cause and ends with a failure status
# at once; never a hang, never a crash.
# Usage: memory_cap_test.sh <path of the program>
set -u

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$1
scratch=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
failures=0

# run <MiB> <platform> <display> [<stack MiB>]: prints "shown", or "exit
# <status>" and what was said. The desktop the tests were started from is
# left out: its theme (GTK's, and GL through it, on GNOME) would be loaded
# under the limit too, and the table is for the program on a bare display.
run() {
    local mib=$1 platform=$2 display=$3 stack=${4:-} out pid
    out=$(mktemp "$scratch/out.XXXXXX")
    (
        ulimit -v $((mib * 1024))
        [ -z "$stack" ] || ulimit -s $((stack * 1024))
        exec env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP \
            -u DESKTOP_SESSION -u XDG_SESSION_TYPE -u KDE_FULL_SESSION -u GTK_MODULES \
            -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE HOME="$scratch" \
            XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
            DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM="$platform" DISPLAY="$display" \
            "$program"
    ) >"$out" 2>&1 &
    pid=$!
    # On X the window is seen as it shows. Offscreen no window can be seen:
    # the start watchdog ends a run that has shown none after 10 s, with a
    # line, so a run still going and silent 20 s after its start (the
    # watchdog's line given 10 s more to come on a busy machine) showed its
    # window.
    local deadline=$((SECONDS + 20)) seen=
    [ "$platform" = offscreen ] || deadline=$((SECONDS + patience))
    while kill -0 "$pid" 2>/dev/null && [ ! -s "$out" ] && [ "$SECONDS" -lt "$deadline" ]; do
        if [ "$platform" = xcb ] &&
            DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            seen=yes
            break
        fi
        sleep 0.1
    done
    # A run that said its line is ending: on a busy machine its exit may
    # come a while after the line.
    if [ -s "$out" ]; then
        deadline=$((SECONDS + patience))
        while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.1
        done
    fi
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        if [ -s "$out" ]; then
            echo "running, said: $(cat "$out")"
        elif [ "$platform" = xcb ] && [ -z "$seen" ]; then
            echo "running, silent, no window within $patience s"
        else
            echo "shown"
        fi
        return
    fi
    wait "$pid"
    echo "exit $? $(cat "$out")"
}

# check <MiB> <platform> <display> <expected: shown | refused | one line |
# no thread> [<stack MiB>]
check() {
    local outcome expected=$4
    outcome=$(run "$1" "$2" "$3" "${5:-}")
    local ok=no
    case $expected in
    shown) [ "$outcome" = shown ] && ok=yes ;;
    refused)
        [ "$outcome" = "exit 1 Tavro cannot start: the address-space limit (ulimit -v) of $1 MiB is below the 128 MiB it needs." ] &&
            ok=yes
        ;;
    "one line")
        # Below what the dynamic loader needs the program never starts: the
        # loader's own line and status.
        status=$(echo "$outcome" | cut -d' ' -f2)
        [ "${outcome%% *}" = exit ] && [ "$status" -ne 0 ] && [ "$status" -lt 128 ] &&
            [ "$(printf '%s\n' "$outcome" | wc -l)" -eq 1 ] && ok=yes
        ;;
    "no thread")
        # Said at once, before the watchdog's 10 s, in one line with the
        # system's reason.
        case $outcome in
        "exit 1 Tavro cannot start: a thread could not be made ("*").")
            [ "$(printf '%s\n' "$outcome" | wc -l)" -eq 1 ] && ok=yes
            ;;
        esac
        ;;
    esac
    echo "ulimit -v $1 MiB${5:+, ulimit -s $5 MiB}, $2: $outcome"
    if [ "$ok" != yes ]; then
        echo "  expected: $expected"
        failures=$((failures + 1))
    fi
}

for row in "48 one line" "100 refused" "127 refused" "128 shown"; do
    check "${row%% *}" offscreen "" "${row#* }"
done

# -noreset: the server would reset when a killed run's connection closes, and
# refuse the next run's connection while it does.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null & echo $!)
read -r -t "$patience" xvfb <&3
read -r -t "$patience" number <&3
if [ -z "${number:-}" ]; then
    echo "Xvfb did not give its display number within $patience s"
    exit 1
fi
for row in "100 refused" "128 shown" "160 shown"; do
    check "${row%% *}" xcb ":$number" "${row#* }"
done
# Room for the program but not for a thread of Qt's: each asks for a stack
# of the stack limit, here more than the whole address space. The watchdog's
# own thread has a small stack of its own.
check 160 xcb ":$number" "no thread" 200
exit $((failures > 0))
