// What the sound server's null sink plays, recorded live from its monitor
// with parec (run inside tests/learn/sound_server.sh).
#pragma once

#include <QProcess>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavro::test {

class SinkRecording {
  public:
    static constexpr int kSampleRate = 22050;
    using Clock = std::chrono::steady_clock;

    // Starts recording; false where parec does not start.
    bool Start();
    // Stops parec by its id.
    ~SinkRecording();

    // Reads what arrives for the time given.
    void ReadFor(std::chrono::milliseconds duration);
    // Reads until a loud sample arrives or the time is up; when it arrived.
    std::optional<Clock::time_point> ReadUntilSound(std::chrono::milliseconds limit);
    // Forgets what was recorded so far.
    void Clear() { samples_.clear(); }

    // The seconds from the first to the last loud sample; 0 without sound.
    [[nodiscard]] double SoundingSeconds() const;

  private:
    bool ReadSome(int waitMs);

    QProcess parec_;
    std::vector<std::int16_t> samples_;
    bool pendingOddByte_ = false;
    char oddByte_ = 0;
};

} // namespace tavro::test
