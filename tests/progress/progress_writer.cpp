// tavro_progress_writer FILE open: opens the progress file and prints
// "opened" or the problem.
// tavro_progress_writer FILE write: stores answers one after the other and
// prints the number of each once its transaction has committed, until killed.
// tavro_progress_writer FILE write N: stores N answers and ends.
#include "progress/sqlite_progress.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fputs("usage: tavro_progress_writer FILE open|write [N]\n", stderr);
        return 2;
    }
    tavro::progress::OpenedStore opened =
        tavro::progress::OpenProgressStore(QString::fromLocal8Bit(argv[1]));
    if (opened.store == nullptr) {
        std::printf("%s\n", opened.problem.c_str());
        return 1;
    }
    std::printf("opened\n");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "write") != 0) {
        return 0;
    }
    const int count = argc == 4 ? std::atoi(argv[3]) : -1;
    for (int number = 0; number != count; ++number) {
        const tavro::progress::AnswerRecord answer{.language = tavro::kFrench,
                                                   .number = number,
                                                   .typed = std::to_string(number),
                                                   .right = number % 3 != 0,
                                                   .answeredAtMs = 1'765'000'000'000 + number,
                                                   .localDay = "2026-12-16",
                                                   .seconds = 1.5,
                                                   .upTo = 100,
                                                   .steady = true,
                                                   .review = false};
        const std::vector<tavro::ReviewItem> queue = {
            {.language = tavro::kFrench, .number = number, .questionsToWait = 3, .rightInARow = 0}};
        if (!opened.store->Record(answer, queue)) {
            std::printf("%s\n", opened.store->Problem().c_str());
            return 1;
        }
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
    return 0;
}
