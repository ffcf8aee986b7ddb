// The number of each question: raw draws taken in batches of nine, divided by
// a rotating divisor, every fifth number reversed to two digits, and the
// length capped by the language being asked.
#pragma once

#include "speller/bounded_text.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>

namespace tavro {

// The current question's number as digit text: one to five digits.
using NumberDigits = BoundedText<8>;

extern NumberDigits NumberText;
// The selected language + kLanguageModeOffset while questions are drawn; -1
// before the first.
extern int LanguageMode;
inline constexpr int kLanguageModeOffset = 2;

// Where the raw draws come from. The program seeds its generator from the
// clock; tests script all three.
struct DrawSource {
    std::function<std::time_t()> clock;
    std::function<void(std::uint32_t)> seed;
    std::function<int()> draw; // 0 to kLargestDraw
};
inline constexpr int kLargestDraw = 32767;

// The program's draw source: the calendar clock in whole seconds and a
// 15-bit linear congruential generator of its own.
DrawSource ClockSeededDrawSource();

// The first output of SplitMix64 from `state`: every bit of the state
// reaches every bit of the result.
constexpr std::uint64_t SplitMix64(std::uint64_t state) {
    std::uint64_t z = state + 0x9e3779b97f4a7c15U;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
}

// The seed of the draws of a second of the clock. The seconds are mixed
// first: the generator's first draw after the raw seconds climbs with the
// clock by three or four a second, so a start's first question would be
// much the one of the start before.
constexpr std::uint32_t SeedOfSecond(std::time_t seconds) {
    return static_cast<std::uint32_t>(SplitMix64(static_cast<std::uint64_t>(seconds)));
}

class NumberSource {
  public:
    explicit NumberSource(DrawSource source);

    // Draws the next number under the cap of the language mode into `out`.
    void Next(int languageMode, NumberDigits& out);

  private:
    static constexpr int kBatchSize = 9;
    static constexpr std::array<int, 5> kDivisors = {3, 1, 4, 5, 7};

    DrawSource source_;
    std::array<int, kBatchSize> batch_{};
    int batchReadIndex_ = kBatchSize;
    int divisorIndex_ = 0;
    int fifthCounter_ = 1;
};

// Digits kept under a language mode (the language table's digit cap), or 0
// for no cap.
int DigitCapOf(int languageMode);

// The program's number source: reads LanguageMode, stores NumberText.
void NextNumber();
// Brings the program's number source back to its state at start-up, drawing
// from `source` from then on.
void ResetNumberSource(DrawSource source = ClockSeededDrawSource());

} // namespace tavro
