// The answer box chain under arbitrary input, through the real edit box: any
// UTF-16 text typed, pasted or set in a QLineEdit limited as the quiz limits
// its answer box, then the dialog's exchange (the box's text as Windows-1252,
// refused over the limit) and the drill's score. The text stays within the
// limit, encodes to one byte per character, and is scored right exactly
// when it is the number asked.
#include "engine/drill.h"
#include "toolkit/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

// The quiz dialog's answer limit (CQuizDlg::kMaxAnswerLength).
constexpr int kAnswerLimit = 20;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

QString ConsumeText(FuzzedDataProvider& input) {
    const std::size_t units = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    QString text;
    for (std::size_t index = 0; index < units && input.remaining_bytes() > 0; ++index) {
        text.append(QChar(input.ConsumeIntegral<char16_t>()));
    }
    return text;
}

QLineEdit& AnswerBox() {
    static QLineEdit box;
    return box;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    AnswerBox().setMaxLength(kAnswerLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Numbers of their own, the same for every run of an input.
    static tavro::Drill drill(tavro::DrawSource{.clock = [] { return std::time_t{0}; },
                                                .seed = [](std::uint32_t) {},
                                                .draw = [] { return 4747; }});
    FuzzedDataProvider input(data, size);
    QLineEdit& box = AnswerBox();
    box.clear();
    const tavro::Question question = drill.Ask(tavro::Language(input.ConsumeIntegralInRange(0, 7)));
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            box.insert(ConsumeText(input)); // typed
            break;
        case 1:
            QApplication::clipboard()->setText(ConsumeText(input));
            box.paste();
            break;
        case 2:
            box.setText(ConsumeText(input));
            break;
        case 3:
            box.setCursorPosition(input.ConsumeIntegralInRange(-2, 42));
            box.backspace();
            break;
        default:
            box.insert(QString::fromLatin1(question.number.digits.data(),
                                           static_cast<qsizetype>(question.number.digits.size())));
            break;
        }
        Require(box.text().size() <= kAnswerLimit, "the box holds at most its limit");
    }
    const std::string answer = tavro::tk::EncodeCp1252(box.text());
    Require(answer.size() <= static_cast<std::size_t>(box.text().size()), "one byte a character");
    Require(answer.size() <= static_cast<std::size_t>(kAnswerLimit), "the limit holds in bytes");
    const bool right = drill.Score(answer) == tavro::CheckOutcome::Right;
    Require(right == (answer == question.number.digits), "right only for the number asked");
    return 0;
}
