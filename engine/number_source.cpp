#include "engine/number_source.h"

#include "speller/languages.h"

#include <cstdio>
#include <utility>

namespace tavro {

NumberDigits NumberText;
int LanguageMode = -1;

namespace {

// The classic 15-bit linear congruential generator of the C library.
class LinearCongruential {
  public:
    void Seed(std::uint32_t seed) { state_ = seed; }
    int Draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

  private:
    std::uint32_t state_ = 1;
};

// Two digits ab become ba; a single digit stays as it is.
int ReverseLastTwoDigits(int value) {
    if (value < 10) {
        return value;
    }
    return (value % 10) * 10 + (value / 10) % 10;
}

} // namespace

DrawSource ClockSeededDrawSource() {
    static LinearCongruential generator;
    return {
        .clock = [] { return std::time(nullptr); },
        .seed = [](std::uint32_t seed) { generator.Seed(seed); },
        .draw = [] { return generator.Draw(); },
    };
}

NumberSource::NumberSource(DrawSource source) : source_(std::move(source)) {}

int DigitCapOf(int languageMode) {
    const LanguageFacts* facts = FactsOf(languageMode - kLanguageModeOffset);
    return facts != nullptr ? facts->digitCap : 0;
}

void NumberSource::Next(int languageMode, NumberDigits& out) {
    // The generator is seeded on every call, so two refills within the same
    // second draw the same nine values.
    source_.seed(SeedOfSecond(source_.clock()));
    if (batchReadIndex_ == kBatchSize) {
        for (int& draw : batch_) {
            draw = source_.draw();
        }
        batchReadIndex_ = 0;
    }
    int value = batch_[batchReadIndex_++] / kDivisors[divisorIndex_];
    divisorIndex_ = (divisorIndex_ + 1) % static_cast<int>(kDivisors.size());

    if (fifthCounter_ == 5) {
        value = ReverseLastTwoDigits(value);
        fifthCounter_ = 0;
    }
    ++fifthCounter_;

    std::array<char, 16> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%d", value);
    std::string_view text(digits.data(), static_cast<std::size_t>(length > 0 ? length : 0));
    const int cap = DigitCapOf(languageMode);
    if (cap > 0 && text.size() > static_cast<std::size_t>(cap)) {
        text = text.substr(0, cap);
    }
    out.Assign(text);
}

namespace {

NumberSource& ProgramNumberSource() {
    static NumberSource source(ClockSeededDrawSource());
    return source;
}

} // namespace

void NextNumber() {
    ProgramNumberSource().Next(LanguageMode, NumberText);
}

void ResetNumberSource(DrawSource source) {
    ProgramNumberSource() = NumberSource(std::move(source));
}

} // namespace tavro
