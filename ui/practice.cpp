#include "ui/practice.h"

#include "toolkit/cp1252.h"
#include "toolkit/menu.h"
#include "toolkit/wnd.h"
#include "ui/learner.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <utility>

namespace tavro {
namespace {

struct UpToItem {
    tk::UINT id;
    int upTo;
    std::string_view text;
};

constexpr std::array<UpToItem, 5> kUpToItems = {{
    {IDM_UP_TO_10, 10, "10"},
    {IDM_UP_TO_100, 100, "100"},
    {IDM_UP_TO_1000, 1000, "1,000"},
    {IDM_UP_TO_10000, 10000, "10,000"},
    {IDM_UP_TO_ALL, 0, "&All"},
}};

tk::UINT CheckOf(bool on) {
    return on ? tk::MF_CHECKED : tk::MF_UNCHECKED;
}

constexpr std::string_view kCaption = "Tavro";

} // namespace

PracticeSession::PracticeSession(learn::PracticeOptions stored, learn::PracticeOptions commandLine,
                                 PracticeParts parts, std::uint64_t seed)
    : stored_(stored), options_(learn::CombinedPractice(stored, commandLine)),
      parts_(std::move(parts)), draw_(seed), askedAt_(std::chrono::steady_clock::now()) {}

PracticeSession::~PracticeSession() = default;

void PracticeSession::Start(tk::CWnd& dialog) {
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        tk::CMenu& practice = menu->AppendPopup("&Practice");
        tk::CMenu& upTo = practice.AppendPopup("&Numbers up to");
        for (const UpToItem& item : kUpToItems) {
            upTo.AppendMenu(tk::MF_STRING, item.id, item.text);
        }
        practice.AppendMenu(tk::MF_STRING, IDM_STEADY, "Keep the &question until it is scored");
        practice.AppendMenu(tk::MF_STRING, IDM_REVIEW, "Ask my &mistakes again");
        practice.AppendMenu(tk::MF_STRING, IDM_KEEP_PROGRESS, "&Keep my progress");
        practice.AppendMenu(tk::MF_SEPARATOR);
        practice.AppendMenu(tk::MF_STRING, IDM_MY_PROGRESS, "My p&rogress\x85");
    }
    if (options_.keepProgress) {
        OpenStore(dialog);
    }
    ShowChecks(dialog);
}

bool PracticeSession::OnMenuCommand(tk::UINT id, tk::CWnd& dialog) {
    for (const UpToItem& item : kUpToItems) {
        if (item.id == id) {
            ChooseUpTo(item.upTo, dialog);
            return true;
        }
    }
    switch (id) {
    case IDM_STEADY:
        Toggle(&learn::PracticeOptions::steady, learn::PracticeKey::Steady, dialog);
        return true;
    case IDM_REVIEW:
        Toggle(&learn::PracticeOptions::review, learn::PracticeKey::Review, dialog);
        return true;
    case IDM_KEEP_PROGRESS:
        Toggle(&learn::PracticeOptions::keepProgress, learn::PracticeKey::KeepProgress, dialog);
        return true;
    case IDM_MY_PROGRESS:
        if (parts_.showProgress) {
            parts_.showProgress(dialog);
        }
        return true;
    default:
        return false;
    }
}

void PracticeSession::ChooseUpTo(int upTo, tk::CWnd& dialog) {
    options_.upTo = upTo;
    stored_.upTo = upTo;
    TellNotRememberedOnce(learn::StorePracticeOption(learn::PracticeKey::UpTo, stored_), dialog,
                          toldNotRemembered_);
    ShowChecks(dialog);
}

// Only what the menu changes is stored; the question on the screen stays
// until the next one is asked.
void PracticeSession::Toggle(bool learn::PracticeOptions::*option, learn::PracticeKey key,
                             tk::CWnd& dialog) {
    const bool on = !(options_.*option);
    options_.*option = on;
    stored_.*option = on;
    TellNotRememberedOnce(learn::StorePracticeOption(key, stored_), dialog, toldNotRemembered_);
    if (option == &learn::PracticeOptions::keepProgress) {
        if (on) {
            OpenStore(dialog);
        } else {
            store_.reset();
        }
    }
    ShowChecks(dialog);
}

// A file that cannot be used is reported once, and the quiz goes on without
// storing; what the menu stored is kept for the next run.
void PracticeSession::OpenStore(tk::CWnd& dialog) {
    if (store_ != nullptr || !parts_.openStore) {
        return;
    }
    Result<std::unique_ptr<progress::ProgressStore>> opened = parts_.openStore();
    Result<std::vector<ReviewItem>> stored =
        opened ? (*opened)->StoredReviewQueue() : Result<std::vector<ReviewItem>>(opened.Error());
    if (!stored) {
        options_.keepProgress = false;
        dialog.MessageBox(stored.Error().message, kCaption, tk::MB_OK | tk::MB_ICONEXCLAMATION);
        return;
    }
    store_ = std::move(*opened);
    if (queue_.Items().empty()) {
        queue_.Restore(std::move(*stored));
    }
}

Question PracticeSession::Ask(Drill& drill, Language language) {
    askedAt_ = std::chrono::steady_clock::now();
    std::optional<int> number;
    if (options_.review) {
        number = queue_.Due(language);
    }
    if (!number && options_.upTo > 0) {
        number = draw_.Next(language, options_.upTo);
    }
    const Question question = number ? drill.AskNumber(language, *number) : drill.Ask(language);
    if (options_.review) {
        queue_.Asked(language, std::stoi(std::string(question.number.digits)));
    }
    return question;
}

void PracticeSession::Scored(const AskedNumber& number, std::string_view typed,
                             CheckOutcome outcome, tk::CWnd& dialog) {
    typed_.Assign(typed);
    if (options_.review) {
        queue_.Scored(number.language, std::stoi(std::string(number.digits)),
                      outcome == CheckOutcome::Right);
    }
    if (store_ != nullptr) {
        StoreAnswer(number, typed, outcome, dialog);
    }
}

// One transaction per answer; where one fails, the learner is told once and
// nothing more is stored in this run.
void PracticeSession::StoreAnswer(const AskedNumber& number, std::string_view typed,
                                  CheckOutcome outcome, tk::CWnd& dialog) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - askedAt_;
    const progress::AnswerRecord record{
        .language = number.language,
        .number = std::stoi(std::string(number.digits)),
        .typed = tk::DecodeCp1252(typed).toStdString(),
        .right = outcome == CheckOutcome::Right,
        .answeredAtMs = QDateTime::currentMSecsSinceEpoch(),
        .localDay = QDate::currentDate().toString(Qt::ISODate).toStdString(),
        .seconds = taken.count(),
        .upTo = options_.upTo,
        .steady = options_.steady,
        .review = options_.review,
    };
    if (const Status recorded = store_->Record(record, queue_.Items()); !recorded) {
        const std::string problem = recorded.Error().message;
        store_.reset();
        options_.keepProgress = false;
        ShowChecks(dialog);
        dialog.MessageBox(problem + "\nThe quiz goes on without storing it.", kCaption,
                          tk::MB_OK | tk::MB_ICONEXCLAMATION);
        return;
    }
    ShowChecks(dialog);
}

std::string_view PracticeSession::CorrectAnswerLine(const FeedbackState& feedback) const {
    if (!options_.steady || feedback.result != FeedbackResult::Wrong) {
        return feedback.correctAnswerLine.View();
    }
    correctAnswerLine_.Assign(feedback.correctAnswerLine.View());
    correctAnswerLine_.Append("   You typed ");
    correctAnswerLine_.Append(typed_.View());
    return correctAnswerLine_.View();
}

void PracticeSession::ShowChecks(tk::CWnd& dialog) const {
    tk::CMenu* menu = dialog.GetSystemMenu(false);
    if (menu == nullptr) {
        return;
    }
    for (const UpToItem& item : kUpToItems) {
        menu->CheckMenuItem(item.id, CheckOf(item.upTo == options_.upTo));
    }
    menu->CheckMenuItem(IDM_STEADY, CheckOf(options_.steady));
    menu->CheckMenuItem(IDM_REVIEW, CheckOf(options_.review));
    menu->CheckMenuItem(IDM_KEEP_PROGRESS, CheckOf(options_.keepProgress));
    const bool progressKept =
        store_ != nullptr || (parts_.progressExists && parts_.progressExists());
    menu->EnableMenuItem(IDM_MY_PROGRESS, progressKept ? tk::MF_ENABLED : tk::MF_GRAYED);
}

} // namespace tavro
