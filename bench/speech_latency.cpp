// Speech latency: from the moment a question asks to be said to its first
// sound on a real sound server's null sink, recorded from its monitor. Run
// by `make bench` inside tests/learn/sound_server.sh; prints one line.
#include "learn/espeak_speaker.h"
#include "tests/learn/sink_recording.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tavro::test::SinkRecording;

constexpr int kRuns = 20;

} // namespace

int main() {
    tavro::Result<std::unique_ptr<tavro::learn::Speaker>> opened =
        tavro::learn::OpenEspeakSpeaker();
    SinkRecording recording;
    if (!opened || !recording.Start()) {
        std::printf("speech latency: no sound output or no recording\n");
        return EXIT_FAILURE;
    }
    const std::unique_ptr<tavro::learn::Speaker> speaker = std::move(*opened);
    // The speaker gets its output going as it opens, as it does while the
    // window appears.
    recording.ReadFor(1500ms);
    std::vector<double> latencies;
    for (int run = 0; run < kRuns; ++run) {
        const int language = run % 8;
        const std::string digits = std::to_string(17 + run * 37);
        const auto asked = SinkRecording::Clock::now();
        speaker->Speak(language, digits);
        const auto heard = recording.ReadUntilSound(2s);
        if (!heard) {
            std::printf("speech latency: run %d was never heard\n", run);
            return EXIT_FAILURE;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(*heard - asked).count());
        speaker->Stop();
        recording.ReadFor(500ms);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("speech latency, question to first sound on a null sink: median %.0f ms, "
                "worst %.0f ms of %d\n",
                latencies[latencies.size() / 2], latencies.back(), kRuns);
    return EXIT_SUCCESS;
}
