// Limits on the program's start: the address space it needs before it opens
// the display, and a watchdog over the time the window takes to come up.
#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace tavro::tk {

// The least address space (ulimit -v) the program starts in. Measured under
// Xvfb: the window came up from 110 MiB; at 106 to 108 MiB fontconfig and
// the text layout crash, below that Qt's threads or its session bus hang.
// The room above 110 MiB is for other fonts, themes and a session bus.
inline constexpr long long kLeastAddressSpaceMiB = 128;

// The cause to name where the address-space limit is below what the
// program needs; nothing where it is enough or there is none.
std::optional<std::string> AddressSpaceTooSmall();

// Under an address-space limit, every thread allocates from the one heap:
// otherwise a thread's first allocation may reserve a heap of its own
// (64 MiB, glibc's arena), and the next thread, depending on which of them
// allocated first, finds no room left for its stack. Before any thread.
void ShareOneHeapUnderALimit();

// The longest the window may take to come up.
inline constexpr std::chrono::seconds kLongestStart{10};

// Ends the program with one line and a failure status if it is not disarmed
// within kLongestStart. Its thread has a small stack, so that it can be made
// where memory is short.
class StartWatchdog {
  public:
    StartWatchdog();
    ~StartWatchdog();
    StartWatchdog(const StartWatchdog&) = delete;
    StartWatchdog& operator=(const StartWatchdog&) = delete;

    // Whether its thread runs; not where no thread could be made.
    [[nodiscard]] bool Armed() const { return started_; }
    void Disarm();

  private:
    static void* Watch(void* self);

    std::mutex mutex_;
    std::condition_variable disarmed_;
    bool done_ = false;
    bool started_ = false;
    pthread_t thread_{};
};

} // namespace tavro::tk
