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
