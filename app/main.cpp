// Tavro: a drill for the numbers of eight languages.
#include "quiz_app.h"

namespace {

tavro::CQuizApp theApp;

} // namespace

int main(int argc, char** argv) {
    return tavro::tk::AfxWinMain(argc, argv);
}
