# Sourced by the tests that run the program on a virtual display.

fail() {
    echo "$*" >&2
    exit 1
}

# The window of a started program, polled for until it shows: fails at once
# if the program ends first, and after 20 s.
await_window() {
    local pid=$1 title=$2 window
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended before showing '$title'"
        sleep 0.1
    done
    fail "no window named '$title' within 20 s"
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
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    [ -s "$folder/display" ] || fail "Xvfb did not start"
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
}
