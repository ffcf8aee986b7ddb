// Measuring a program's start-up, offscreen, as the start-up benchmarks do:
// its time from exec to the first painted frame (which the linked-in probe
// reports), its peak memory, and the instructions callgrind counts up to
// that frame (the same count on every run whatever the machine's load).
// The program inherits this process's environment.
#pragma once

#include <vector>

namespace tavro::bench {

struct StartUp {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// A zero result means the run failed.
StartUp MeasureStartUp(const char* program);
// 0 where valgrind is missing or the run failed.
double CountStartUpInstructions(const char* program);
double Median(std::vector<double> values);

} // namespace tavro::bench
