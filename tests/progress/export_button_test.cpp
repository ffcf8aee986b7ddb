// The My progress window's Export CSV button over a real progress file,
// offscreen: its dialog asks before replacing a file, and the learner is told
// where the file went.
#include "progress/progress_module.h"
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tavro::progress {
namespace {

// What the answer to a modal window did.
enum class Answered { kNotYet, kThisOne, kAll };

// Answers each modal window once it is ready (the answer says whether it
// was), until an answer says it was the last or half a minute has passed
// (then every window left is closed and the test fails).
class ModalAnswers : public QObject {
  public:
    explicit ModalAnswers(std::function<Answered(QWidget* modal)> answer)
        : answer_(std::move(answer)) {
        clock_.start();
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(20);
    }
    [[nodiscard]] bool TimedOut() const { return timedOut_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > 30000) {
            timedOut_ = true;
            poll_.stop();
            while ((modal = QApplication::activeModalWidget()) != nullptr) {
                modal->close();
            }
            return;
        }
        if (modal != nullptr && modal != handled_ && modal->isVisible()) {
            const Answered answered = answer_(modal);
            if (answered != Answered::kNotYet) {
                handled_ = modal;
            }
            if (answered == Answered::kAll) {
                poll_.stop();
            }
        }
    }

    std::function<Answered(QWidget*)> answer_;
    QTimer poll_;
    QElapsedTimer clock_;
    QWidget* handled_ = nullptr;
    bool timedOut_ = false;
};

QPushButton* ButtonTitled(QWidget* window, const QString& title) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == title) {
            return button;
        }
    }
    return nullptr;
}

// A progress file holding one right answer.
void StoreOneAnswer(const QString& progress, Language language, int number) {
    auto opened = OpenProgressStore(progress);
    ASSERT_TRUE(opened) << opened.Error().message;
    AnswerRecord answer;
    answer.language = language;
    answer.number = number;
    answer.typed = std::to_string(number);
    answer.right = true;
    answer.localDay = "2026-12-16";
    ASSERT_TRUE((*opened)->Record(answer, {}));
}

TEST(ExportButton, AsksBeforeReplacingAFileAndSaysWhereItWent) {
    const QTemporaryDir folder;
    const QString progress = folder.filePath(QStringLiteral("tavro/progress.sqlite"));
    StoreOneAnswer(progress, kItalian, 42);
    if (HasFatalFailure()) {
        return;
    }
    const QString target = folder.filePath(QStringLiteral("older.csv"));
    {
        QFile older(target);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older export\n");
    }
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, progress);
    window->show();
    QPushButton* exportButton = ButtonTitled(window.get(), QStringLiteral("Export CSV\u2026"));
    ASSERT_NE(exportButton, nullptr);

    QString asked;
    const ModalAnswers answers([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name is typed once the dialog shows the one it offers,
            // which it fills in when its folder has been read.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr || name->text() != QStringLiteral("tavro-progress.csv")) {
                return Answered::kNotYet;
            }
            name->setText(target);
            // Its accept() is not public; as the Save button does, it asks
            // before replacing what is there.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return Answered::kThisOne;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || box->button(QMessageBox::Yes) == nullptr) {
            return Answered::kNotYet;
        }
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
        return Answered::kAll;
    });
    exportButton->click();
    EXPECT_FALSE(answers.TimedOut());
    EXPECT_TRUE(asked.contains(QStringLiteral("older.csv"))) << asked.toStdString();
    auto* told = window->findChild<QLabel*>(QStringLiteral("exportStatus"));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text().toStdString(),
              "Your progress was written to " + target.toStdString() + ".");
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains(",Italian,42,\"42\",right,"));
}

// The window the program shows through the module's table is given the
// places the export must never write: the settings file chosen in the
// dialog (and its replacing agreed to) is refused, said on the line, and
// left as it was, byte for byte.
TEST(ExportButton, NeverWritesOverThePlacesTheProgramGivesIt) {
    const QTemporaryDir folder;
    const QString progress = folder.filePath(QStringLiteral("data/tavro/progress.sqlite"));
    StoreOneAnswer(progress, kSpanish, 15);
    if (HasFatalFailure()) {
        return;
    }
    const QString settings = folder.filePath(QStringLiteral("config/tavro/tavro.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    const QByteArray choices = "[practice]\nreview=true\n";
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(choices);
    }
    const NeverWritten never{
        .files = {QFile::encodeName(settings).toStdString()},
        .folders = {QFile::encodeName(QFileInfo(settings).path()).toStdString()}};

    QString told;
    const ModalAnswers answers([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr || name->text() != QStringLiteral("tavro-progress.csv")) {
                return Answered::kNotYet;
            }
            name->setText(settings);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return Answered::kThisOne;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::Yes) == nullptr) {
                return Answered::kNotYet;
            }
            box->button(QMessageBox::Yes)->click();
            return Answered::kThisOne;
        }
        // The progress window itself: Export first, then what it said.
        auto* said = modal->findChild<QLabel*>(QStringLiteral("exportStatus"));
        if (said == nullptr) {
            return Answered::kNotYet;
        }
        if (said->isHidden()) {
            QPushButton* exportButton = ButtonTitled(modal, QStringLiteral("Export CSV\u2026"));
            if (exportButton != nullptr) {
                QMetaObject::invokeMethod(exportButton, "click", Qt::QueuedConnection);
            }
            return Answered::kNotYet;
        }
        told = said->text();
        modal->close();
        return Answered::kAll;
    });
    EXPECT_TRUE(tavro_progress_module()->showWindow(nullptr, progress, never, {}, nullptr).Ok());

    EXPECT_FALSE(answers.TimedOut());
    EXPECT_TRUE(told.startsWith(QDir::toNativeSeparators(settings) +
                                QStringLiteral(" is Tavro's own file")))
        << told.toStdString();
    QFile kept(settings);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), choices);
    EXPECT_EQ(QDir(QFileInfo(settings).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tavro.conf")});
}

} // namespace
} // namespace tavro::progress
