// The first question of a start: a fresh drill, as each start of the program
// makes one, asks its first English number. With no argument the drill draws
// from the running clock, as the program does; with SECONDS and COUNT it
// prints the first question of COUNT starts one second apart from SECONDS,
// the clock stopped at each.
#include "engine/drill.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>

namespace {

std::string_view FirstQuestion(tavro::DrawSource source) {
    // One drill at a time, as in the program.
    static std::unique_ptr<tavro::Drill> drill;
    drill.reset();
    drill = std::make_unique<tavro::Drill>(std::move(source));
    return drill->Ask(tavro::kEnglish).number.digits;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        const std::string_view digits = FirstQuestion(tavro::ClockSeededDrawSource());
        std::printf("%lld %.*s\n", static_cast<long long>(std::time(nullptr)),
                    static_cast<int>(digits.size()), digits.data());
        return EXIT_SUCCESS;
    }
    const long long first = std::atoll(argv[1]);
    const int count = std::atoi(argv[2]);
    for (int start = 0; start < count; ++start) {
        tavro::DrawSource source = tavro::ClockSeededDrawSource();
        const auto second = static_cast<std::time_t>(first + start);
        source.clock = [second] { return second; };
        const std::string_view digits = FirstQuestion(std::move(source));
        std::printf("%s%.*s", start > 0 ? " " : "", static_cast<int>(digits.size()), digits.data());
    }
    std::printf("\n");
    return EXIT_SUCCESS;
}
