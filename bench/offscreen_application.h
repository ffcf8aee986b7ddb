// The one offscreen application of the window benchmarks.
#pragma once

namespace tavro::bench {

// Made on first need, not before: the start-up benchmark spawns its programs
// from this process, whose memory a spawned child's peak would otherwise
// include. The benchmarks' main ends it before the program exits.
void OpenOffscreenApplication();

} // namespace tavro::bench
