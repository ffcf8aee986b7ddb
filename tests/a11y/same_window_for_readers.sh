#!/usr/bin/env bash
# The window looks the same whether a screen reader listens or not: the
# window tests save the window at start, after a right and after a wrong
# answer, once in a session with Qt's bridge to AT-SPI active and once in the
# same kind of session with no reader, and the images must be byte-identical.
# Usage: same_window_for_readers.sh <window test program>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tests=$1
images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT

for reader in listening none; do
    mkdir "$images/$reader"
    if [ "$reader" = none ]; then
        export TAVRO_NO_SCREEN_READER=1
    fi
    TAVRO_WINDOW_IMAGES="$images/$reader" "$here/accessibility_session.sh" 60 "$tests" \
        --gtest_filter=Accessibility.SavesTheWindowForComparison >/dev/null
    if [ "$(cat "$images/$reader/reader")" != "$reader" ]; then
        echo "expected a session with screen reader $reader, got $(cat "$images/$reader/reader")"
        exit 1
    fi
done

for image in start right wrong; do
    if ! cmp -s "$images/listening/$image.png" "$images/none/$image.png"; then
        echo "the window $image differs with a screen reader listening"
        exit 1
    fi
done
echo "the same window with and without a screen reader: start, right, wrong"
