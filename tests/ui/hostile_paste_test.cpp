// Texts no one types, pasted into the answer box of the running quiz: each
// keeps at most 20 characters, scores wrong unless it is the number, and
// leaves the box empty for the next answer.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/number_source.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace tavro::test {
namespace {

// The limit is checked twice after the run: on the UTF-16 units the box holds, and on the bytes of
// the same text in Windows-1252.
constexpr int kAnswerLimit = 20;

// The pasted text, made from the number being asked.
using Paste = std::function<QString(const QString& number)>;

// `right` is the verdict the quiz must give. `name` ends up in the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PasteRow {
    const char* name;
    Paste paste;
    bool right;
};

void PrintTo(const PasteRow& row, std::ostream* out) {
    *out << row.name;
}

// One character to the reader but two UTF-16 units, so its size() is 2.
const QString kGrinningFace = QString::fromUtf8("\xF0\x9F\x98\x80");

const PasteRow kPastes[] = {
    {"TheNumberItself", [](const QString& number) { return number; }, true},
    {"Cjk", [](const QString&) { return QString::fromUtf8("四万七千二百"); }, false},
    {"Emoji", [](const QString&) { return kGrinningFace.repeated(3); }, false},
    // 19 characters, then a character of two UTF-16 units: the limit falls
    // between them.
    {"EmojiCutByTheLimit",
     [](const QString& number) {
         // For "47200" this gives 5 digits, 14 times 'x' and the face: 21 units, one over the
         // limit. The number must not be longer than 19 digits.
         return number + QString(19 - number.size(), 'x') + kGrinningFace;
     },
     false},
    {"CombiningMarks", [](const QString& number) { return number + QChar(0x0301) + QChar(0x0308); },
     false},
    {"TenThousandCharacters", [](const QString&) { return QString(10000, QChar('7')); }, false},
    {"TheNumberThenTenThousandCharacters",
     [](const QString& number) { return number + QString(10000, QChar('x')); }, false},
    {"ControlCharacters",
     [](const QString& number) { return QStringLiteral("\x01\x02\x1b\t\x7f") + number; }, false},
    {"NulAfterTheNumber", [](const QString& number) { return number + QChar(0); }, false},
    {"C1Characters",
     [](const QString&) {
         QString text;
         // 32 characters, so this row also runs over the limit, and no digit is among them.
         for (char16_t character = 0x80; character <= 0x9F; ++character) {
             text += QChar(character);
         }
         return text;
     },
     false},
    {"BidiMarks",
     [](const QString& number) { return QChar(0x200F) + number + QChar(0x202E) + QChar(0x2066); },
     false},
    {"LineBreakInTheMiddle",
     [](const QString& number) { return number.left(1) + '\n' + number.mid(1) + 'x'; }, false},
    {"LoneSurrogates", [](const QString& number) { return QChar(0xD800) + number + QChar(0xDC00); },
     false},
};

class HostilePaste : public testing::TestWithParam<PasteRow> {
  protected:
    CQuizApp application;
    UiScript script;
};

TEST_P(HostilePaste, KeepsAtMostTwentyCharactersScoresItAndEmptiesTheBox) {
    const PasteRow row = GetParam();
    // Finds the box again at each call, since the steps are written before the dialog exists. The
    // cast is unchecked and relies on IDC_ANSWER being a line edit.
    const auto answerBox = [] { return static_cast<QLineEdit*>(Control(IDC_ANSWER)); };
    // The steps hold these by reference, so both must outlive RunWithScript.
    std::string asked;
    QString kept;
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_LANG_ENGLISH); });
    // The quiz window was already active in the step before, so the language is what shows that
    // the click took effect.
    script.Then(
        "the question", [] { return ActiveQuizWindow() && AskedLanguage() == kEnglish; },
        [&] {
            // Read before scoring, because the score click brings the next question and with it
            // another number.
            asked = CurrentNumber();
            QGuiApplication::clipboard()->setText(row.paste(QString::fromStdString(asked)));
            PressKey(answerBox(), Qt::Key_V, Qt::ControlModifier);
            // Noted between the paste and the score click, which empties the box.
            kept = answerBox()->text();
            ClickControl(IDC_SCORE);
        });
    // The attempt count tells that scoring is done. Waiting for exactly 1 needs a count that
    // starts at 0 for each row.
    script.Then(
        "the verdict", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [&] {
            const FeedbackState& feedback = TheDrill().LastFeedback();
            EXPECT_EQ(feedback.result, row.right ? FeedbackResult::Right : FeedbackResult::Wrong);
            EXPECT_EQ(TheDrill().Book().totalRight, row.right ? 1 : 0);
            // A right answer leaves this line empty. A wrong one names the number that was asked,
            // not the one now on the screen.
            EXPECT_EQ(feedback.correctAnswerLine.View(),
                      row.right ? std::string() : "The correct answer was " + asked);
            EXPECT_EQ(answerBox()->text(), QString());
            EXPECT_EQ(QApplication::focusWidget(), answerBox());
        });
    // Steps run in the order they were added, so the one that closes the quiz goes last.
    ThenEndWithEscape(script);

    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
    // An empty box would pass both limits below, so this shows that something of the paste
    // arrived.
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_LE(kept.size(), kAnswerLimit);
    EXPECT_LE(tk::EncodeCp1252(kept).size(), static_cast<std::size_t>(kAnswerLimit));
}

INSTANTIATE_TEST_SUITE_P(Pastes, HostilePaste, testing::ValuesIn(kPastes),
                         [](const testing::TestParamInfo<PasteRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::test
