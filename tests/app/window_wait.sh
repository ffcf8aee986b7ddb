# Sourced by the tests that run the program on a display. Every wait here is
# on a condition (a window, a file, a program's end), polled, with a bound
# that a loaded machine never reaches: only a broken program waits that long,
# and the failure says what was awaited and for how long.

# Seconds before a wait gives up.
patience=60

fail() {
    echo "$*" >&2
    exit 1
}

# await <what> <command...>: polls the command until it succeeds; fails
# after `patience` seconds, naming what it waited for.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for $what"
        sleep 0.1
    done
}

# A shown window that `xdotool search` finds with the given arguments, polled
# for until it shows: fails at once if the program ends first.
await_search() {
    local pid=$1 what=$2 window deadline=$((SECONDS + patience))
    shift 2
    while [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended before showing $what"
        sleep 0.1
    done
    fail "waited $patience s for $what"
}

# The window of a started program named `title`.
await_window() {
    await_search "$1" "a window named '$2'" --name "$2"
}

# A shown window of the process.
await_window_of() {
    await_search "$1" "a window of process $1" --pid "$1"
}

# Waits for a process of this shell to end and returns its status.
await_end() {
    local pid=$1 what=$2 deadline=$((SECONDS + patience))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for $what to end"
        sleep 0.1
    done
    local status=0
    wait "$pid" || status=$?
    return "$status"
}

# settle <what> <file> <capture command...>: captures (the command gets the
# file to write as its last argument) until six looks in a row, 1.2 s, longer
# than a caret's blink, come out the same, and leaves that picture in the file.
settle() {
    local what=$1 file=$2 same=0 deadline=$((SECONDS + patience))
    shift 2
    "$@" "$file"
    while [ "$same" -lt 6 ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what kept changing for $patience s"
        sleep 0.2
        "$@" "$file.next"
        if cmp -s "$file" "$file.next"; then
            same=$((same + 1))
        else
            same=0
            mv "$file.next" "$file"
        fi
    done
    rm -f "$file.next"
}

# Starts Xvfb with a screen of `size` (e.g. 1280x1024) on a display it picks
# itself, noting the number in `folder`; sets `xvfb` to its id and exports
# DISPLAY. The caller ends it.
start_xvfb() {
    local size=$1 folder=$2
    # -noreset: a server that resets as its last client leaves refuses the
    # next connection for a moment.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
    xvfb=$!
    await "Xvfb to start" test -s "$folder/display"
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
}
