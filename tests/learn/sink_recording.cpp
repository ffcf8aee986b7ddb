/*
 * Runs parec as a child process and gathers its raw 16-bit mono output into one growing buffer,
 * where amplitude tells sound from silence. Start comes first; samples then reach the buffer only
 * while ReadFor or ReadUntilSound runs, both through ReadSome. SoundingSeconds measures the buffer
 * as it stands.
 */
#include "tests/learn/sink_recording.h"

#include <QStringList>

#include <cstdlib>
#include <cstring>

namespace tavro::test {
namespace {

constexpr int kLoud = 1000; // of 32767: speech, not the null sink's silence

// The sample is widened to int first, so -32768 gives 32768 without overflow.
bool Loud(std::int16_t sample) {
    return std::abs(sample) > kLoud;
}

} // namespace

bool SinkRecording::Start() {
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=tavro.monitor"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=%1").arg(kSampleRate), QStringLiteral("--channels=1"),
                  QStringLiteral("--latency-msec=10")});
    return parec_.waitForStarted(30000);
}

SinkRecording::~SinkRecording() {
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
}

bool SinkRecording::ReadSome(int waitMs) {
    if (parec_.bytesAvailable() == 0 && !parec_.waitForReadyRead(waitMs)) {
        return false;
    }
    QByteArray bytes = parec_.readAll();
    // A read may end inside a sample: of 5 bytes, 4 make two samples and the fifth waits to lead
    // the next read. Dropping it would misalign all later samples.
    if (pendingOddByte_) {
        bytes.prepend(oddByte_);
        pendingOddByte_ = false;
    }
    if (bytes.size() % 2 != 0) {
        oddByte_ = bytes.back();
        pendingOddByte_ = true;
        bytes.chop(1);
    }
    const std::size_t start = samples_.size();
    samples_.resize(start + static_cast<std::size_t>(bytes.size()) / 2);
    std::memcpy(samples_.data() + start, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

void SinkRecording::ReadFor(std::chrono::milliseconds duration) {
    const Clock::time_point end = Clock::now() + duration;
    while (Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        // The cast cuts 0.4 ms to 0; the added one keeps the last wait from spinning.
        ReadSome(static_cast<int>(left.count()) + 1);
    }
}

std::optional<SinkRecording::Clock::time_point>
SinkRecording::ReadUntilSound(std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (Clock::now() < end) {
        // Sound recorded before this call does not count.
        const std::size_t before = samples_.size();
        if (!ReadSome(5)) {
            continue;
        }
        for (std::size_t index = before; index < samples_.size(); ++index) {
            if (Loud(samples_[index])) {
                return Clock::now();
            }
        }
    }
    return std::nullopt;
}

double SinkRecording::SoundingSeconds() const {
    // Silence leaves first at the end, so the result is 0. Loud samples at 100 and 22150 give 1 s,
    // quiet gaps included.
    std::size_t first = samples_.size();
    std::size_t last = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        if (Loud(samples_[index])) {
            first = std::min(first, index);
            last = index;
        }
    }
    return first < last ? static_cast<double>(last - first) / kSampleRate : 0.0;
}

} // namespace tavro::test
