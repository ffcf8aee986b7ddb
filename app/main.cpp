// Tavro: a drill for the numbers of eight languages.
#include "command_line.h"
#include "quiz_app.h"

#include <cstdlib>

namespace {

tavro::CQuizApp theApp;

} // namespace

int main(int argc, char** argv) {
    const auto learnerOptions = tavro::ReadCommandLine(argc, argv);
    if (!learnerOptions) {
        return EXIT_FAILURE;
    }
    theApp.m_learnerOptions = *learnerOptions;
    return tavro::tk::AfxWinMain(argc, argv);
}
