// The benchmarks' main where they paint and open windows. The application
// ends before the program's own exit, while Qt SQL's connections still exist
// to be closed: ended among the static objects, it would find them gone.
#include "bench/offscreen_application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QApplication> application;

} // namespace

namespace tavro::bench {

void OpenOffscreenApplication() {
    static int argumentCount = 1;
    static char name[] = "tavro_bench";
    static char* arguments[] = {name, nullptr};
    if (application == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argumentCount, arguments);
    }
}

} // namespace tavro::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    application.reset();
    return 0;
}
