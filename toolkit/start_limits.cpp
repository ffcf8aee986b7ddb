#include "toolkit/start_limits.h"

#include "toolkit/start_failure.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace tavro::tk {
namespace {

constexpr long long kMiB = 1024 * 1024;
constexpr std::size_t kWatchdogStack = 64 * 1024;

} // namespace

std::optional<std::string> AddressSpaceTooSmall() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    const auto limitMiB = static_cast<long long>(limit.rlim_cur) / kMiB;
    if (limitMiB >= kLeastAddressSpaceMiB) {
        return std::nullopt;
    }
    return "the address-space limit (ulimit -v) of " + std::to_string(limitMiB) +
           " MiB is below the " + std::to_string(kLeastAddressSpaceMiB) + " MiB it needs";
}

void ShareOneHeapUnderALimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        ::mallopt(M_ARENA_MAX, 1);
    }
}

StartWatchdog::StartWatchdog() {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) {
        return;
    }
    ::pthread_attr_setstacksize(&attributes, kWatchdogStack);
    started_ = ::pthread_create(&thread_, &attributes, &StartWatchdog::Watch, this) == 0;
    ::pthread_attr_destroy(&attributes);
}

StartWatchdog::~StartWatchdog() {
    Disarm();
    if (started_) {
        ::pthread_join(thread_, nullptr);
    }
}

void StartWatchdog::Disarm() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    disarmed_.notify_all();
}

void* StartWatchdog::Watch(void* self) {
    auto& watchdog = *static_cast<StartWatchdog*>(self);
    std::unique_lock lock(watchdog.mutex_);
    if (!watchdog.disarmed_.wait_for(lock, kLongestStart, [&watchdog] { return watchdog.done_; })) {
        std::fputs(CannotStartLine("the window did not come up within " +
                                   std::to_string(kLongestStart.count()) +
                                   " seconds (the display or the D-Bus session bus did not answer)")
                       .c_str(),
                   stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return nullptr;
}

} // namespace tavro::tk
