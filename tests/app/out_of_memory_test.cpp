// Memory that runs out while the quiz dialog builds its controls ends the
// program with one line and a failure status, not in std::terminate.
#include "app/quiz_app.h"
#include "res/module.h"
#include "tests/support/program_resources.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

// The program's resources, except that loading one named bitmap fails for
// want of memory, as an image allocation under a tight address-space limit
// does.
class OutOfMemoryModule final : public ProgramResources {
  public:
    explicit OutOfMemoryModule(std::string failing) : failing_(std::move(failing)) {}

    using ProgramResources::LoadBitmap;
    [[nodiscard]] QImage LoadBitmap(std::string_view name) const override {
        if (name == failing_) {
            throw std::bad_alloc();
        }
        return ProgramResources::LoadBitmap(name);
    }

  private:
    std::string failing_;
};

// The first picture the start-up loads, and the last.
class OutOfMemory : public testing::TestWithParam<const char*> {
  protected:
    OutOfMemory() {
        // Any window that does come up is noted and closed, so that a broken
        // start-up fails the test instead of waiting for a person.
        watcher_.setInterval(5);
        QObject::connect(&watcher_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                windowsShown.push_back(dialog->windowTitle().toStdString());
                dialog->done(0);
            }
        });
        watcher_.start();
    }

    OutOfMemoryModule module{GetParam()};
    CQuizApp application{module};
    std::vector<std::string> windowsShown;

  private:
    QTimer watcher_;
};

TEST_P(OutOfMemory, SaysSoInOneLineAndEndsWithAFailureStatus) {
    testing::internal::CaptureStderr();
    const int status = tk::AfxRunApplication();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_EQ(said, "Tavro cannot start: out of memory.\n");
    EXPECT_EQ(windowsShown, std::vector<std::string>{});
    EXPECT_EQ(tk::AfxGetApp()->m_pMainWnd, nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastPicture, OutOfMemory, testing::Values("UP", "DIREC"));

} // namespace
} // namespace tavro::test
