#include "ui/practice.h"

#include "engine/kind_answer.h"
#include "engine/mistakes.h"
#include "engine/patterns.h"
#include "toolkit/cp1252.h"
#include "toolkit/menu.h"
#include "toolkit/wnd.h"
#include "ui/choice_menu.h"
#include "ui/menu_items.h"

#include <QDateTime>

#include <utility>

namespace tavro {
namespace {

constexpr std::string_view kCaption = "Tavro";

static_assert(!learn::IsChoiceCommand(IDM_MY_PROGRESS) &&
              !learn::IsChoiceCommand(IDM_LEARNER_STEP));

} // namespace

PracticeSession::PracticeSession(learn::PracticeOptions stored, learn::PracticeOptions commandLine,
                                 PracticeParts parts, std::uint64_t seed)
    : stored_(stored), options_(learn::CombinedPractice(stored, commandLine)),
      parts_(std::move(parts)), draw_(seed), weakSpots_(seed ^ 0x9E3779B97F4A7C15ULL),
      askedAt_(std::chrono::steady_clock::now()) {}

PracticeSession::~PracticeSession() = default;

void PracticeSession::Start(tk::CWnd& dialog) {
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        tk::CMenu& practice = menu->AppendPopup(kPracticeMenu);
        for (const learn::PracticeChoice& choice : learn::kPracticeChoices) {
            AppendChoiceItem(practice, choice.menu, choice.stored.type);
        }
        practice.AppendMenu(tk::MF_SEPARATOR);
        practice.AppendMenu(tk::MF_STRING, IDM_LEARNER_STEP, kLearnerStepItem);
        practice.AppendMenu(tk::MF_STRING, IDM_MY_PROGRESS, kMyProgressItem);
    }
    if (options_.keepProgress) {
        OpenStore(dialog);
    }
    ShowChecks(dialog);
}

bool PracticeSession::OnMenuCommand(tk::UINT id, tk::CWnd& dialog) {
    if (id == IDM_MY_PROGRESS) {
        if (parts_.showProgress) {
            parts_.showProgress(dialog);
        }
        return true;
    }
    const learn::PracticeChoice* choice = learn::ChoiceWithCommand(learn::kPracticeChoices, id);
    if (choice == nullptr) {
        return false;
    }
    // A flag's item turns it over; a limit's item chooses that limit.
    const int value = choice->flag != nullptr
                          ? static_cast<int>(!(options_.*choice->flag))
                          : LimitChosen(choice->menu, id, choice->stored.type).value_or(0);
    Choose(*choice, value, dialog);
    return true;
}

// Only what the menu changes is stored; the question on the screen stays
// until the next one is asked, but for a kind or a way of answering chosen
// anew: its question takes the place of the other at once (the dialog asks
// anew where the question on the screen is not of the chosen kind or way).
void PracticeSession::Choose(const learn::PracticeChoice& choice, int value, tk::CWnd& dialog) {
    learn::SetIn(choice, options_, value);
    learn::SetIn(choice, stored_, value);
    if (choice.limit == &learn::PracticeOptions::kind ||
        choice.limit == &learn::PracticeOptions::answerIn) {
        dialog.Invalidate(false);
    }
    const Status remembered = learn::StoreChoice(choice, stored_);
    if (choice.flag != &learn::PracticeOptions::keepProgress) {
        notRemembered_.Tell(remembered, dialog);
    } else if (!options_.keepProgress) {
        notRemembered_.Tell(remembered, dialog);
        store_.reset();
    } else {
        Opening opening = TryOpenStore();
        // Where the progress cannot be kept for the very reason the choice
        // cannot be remembered (no home folder), one message says both.
        const bool saidWithIt =
            !remembered && opening.refused &&
            opening.refused->message.find(remembered.Error().message) != std::string::npos;
        if (!saidWithIt) {
            notRemembered_.Tell(remembered, dialog);
        }
        UseStore(std::move(opening), dialog);
    }
    ShowChecks(dialog);
}

PracticeSession::Opening PracticeSession::TryOpenStore() {
    Opening opening;
    if (store_ != nullptr || !parts_.openStore) {
        return opening;
    }
    Result<std::unique_ptr<progress::ProgressStore>> opened = parts_.openStore();
    Result<std::vector<ReviewItem>> stored =
        opened ? (*opened)->StoredReviewQueue() : Result<std::vector<ReviewItem>>(opened.Error());
    if (!stored) {
        opening.refused = stored.Error();
        return opening;
    }
    opening.store = std::move(*opened);
    opening.queue = std::move(*stored);
    return opening;
}

// A file that cannot be used is reported once, and the quiz goes on without
// storing; what the menu stored is kept for the next run.
void PracticeSession::OpenStore(tk::CWnd& dialog) {
    UseStore(TryOpenStore(), dialog);
}

void PracticeSession::UseStore(Opening opening, tk::CWnd& dialog) {
    if (opening.refused) {
        options_.keepProgress = false;
        dialog.MessageBox(opening.refused->message, kCaption, tk::MB_OK | tk::MB_ICONEXCLAMATION);
        return;
    }
    if (opening.store == nullptr) {
        return;
    }
    store_ = std::move(opening.store);
    if (queue_.Items().empty()) {
        queue_.Restore(std::move(opening.queue));
    }
    SayNotice(dialog);
}

// A damaged file repaired: what it kept, said once.
void PracticeSession::SayNotice(tk::CWnd& dialog) {
    if (const std::string notice = store_->TakeNotice(); !notice.empty()) {
        dialog.MessageBox(notice, kCaption, tk::MB_OK | tk::MB_ICONEXCLAMATION);
    }
}

// A missed number that is due comes first, in the kind asked; the queue then
// hears what was asked, whichever way it came.
Question PracticeSession::Ask(Drill& drill, Language language, bool heardOnly) {
    askedAt_ = std::chrono::steady_clock::now();
    const Kind kind = options_.AskedKind();
    std::optional<int> due;
    if (options_.review) {
        due = queue_.Due(language, kind);
    }
    if (options_.adaptive) {
        due = WeakSpot(language, kind, due, heardOnly);
    }
    Question question = kind == Kind::Numbers ? AskNumber(drill, language, due)
                                              : AskKind(drill, language, kind, due);
    if (options_.AnswersInWords()) {
        question = InWords(drill, question);
    }
    if (options_.review) {
        queue_.Asked(language, question.number.value, question.number.kind);
    }
    return question;
}

const PatternMemory& PracticeSession::Patterns() const {
    const PatternMemory* kept = store_ != nullptr ? store_->Patterns() : nullptr;
    return kept != nullptr ? *kept : runPatterns_;
}

// A kind without patterns (a date, a price) has none to draw by: its own
// draw. A missed number that is due comes between a pair's two numbers; the
// second follows it.
std::optional<int> PracticeSession::WeakSpot(Language language, Kind kind, std::optional<int> due,
                                             bool heardOnly) {
    if (due || !KindHasPatterns(kind)) {
        return due;
    }
    const std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch();
    const DrawnValue drawn =
        heardOnly ? weakSpots_.NextHeard(language, kind, options_.upTo, Patterns(), nowMs)
                  : weakSpots_.Next(language, kind, options_.upTo, Patterns(), nowMs);
    return static_cast<int>(drawn.value);
}

// The due number, else one up to the limit, else the program's own draw.
Question PracticeSession::AskNumber(Drill& drill, Language language, std::optional<int> number) {
    if (!number && options_.upTo > 0) {
        number = draw_.Next(language, options_.upTo);
    }
    return number ? drill.AskNumber(language, *number) : drill.Ask(language);
}

// A value where none of the kind's words can be had (no spell-out rules for
// the language) is asked as the original's number instead.
Question PracticeSession::AskKind(Drill& drill, Language language, Kind kind,
                                  std::optional<int> value) {
    if (!value) {
        value = draw_.NextOf(kind, language, options_.upTo);
    }
    const std::string words = Speller().Words(kind, language, *value);
    return words.empty() ? drill.Ask(language) : drill.AskKind(language, kind, *value, words);
}

const learn::KindSpeller& PracticeSession::Speller() {
    if (kindSpeller_ == nullptr) {
        kindSpeller_ = std::make_unique<learn::KindSpeller>();
    }
    return *kindSpeller_;
}

// The mistake's words are the standard spelling's, never the word tables'.
void PracticeSession::Explain(const AskedNumber& number, std::string_view typed,
                              CheckOutcome outcome) {
    if (outcome != CheckOutcome::Wrong) {
        explained_ = ExplainedAnswer{};
        return;
    }
    // Words typed for a number are read word by word against the words it
    // was asked with; digits place by place.
    explained_ =
        number.inWords
            ? ExplainAnswer(DiagnoseWords(number.language, askedWords_, typed, Speller()))
            : ExplainAnswer(Diagnose(number.language, number.kind, number.value, typed, Speller()));
}

const ExplainedAnswer* PracticeSession::Explaining() const {
    return options_.explain ? &explained_ : nullptr;
}

// The question drawn, asked again to be answered in words; a number without
// standard words (no spell-out rules for the language) stays in digits.
Question PracticeSession::InWords(Drill& drill, const Question& question) {
    const AskedNumber& number = question.number;
    std::string words;
    if (number.kind == Kind::Numbers) {
        if (standardSpeller_ == nullptr) {
            standardSpeller_ = std::make_unique<learn::StandardSpeller>();
        }
        words = standardSpeller_->Spell(number.language, number.digits);
    } else {
        words = std::string(question.words);
    }
    if (words.empty()) {
        return question;
    }
    askedWords_ = words;
    const std::string written = WrittenAnswer(number.kind, number.language, number.value);
    return drill.AskInWords(number.language, number.kind, number.value, written, words);
}

void PracticeSession::Scored(const AskedNumber& number, std::string_view typed,
                             CheckOutcome outcome, tk::CWnd& dialog) {
    typed_.Assign(typed);
    if (options_.explain) {
        Explain(number, typed, outcome);
    }
    if (options_.review) {
        queue_.Scored(number.language, number.value, outcome == CheckOutcome::Right, number.kind);
    }
    if (store_ == nullptr && !options_.adaptive) {
        return;
    }
    const Answered answered = AnsweredNow(askedAt_);
    if (store_ != nullptr) {
        StoreAnswer(number, typed, outcome, answered, dialog);
    } else {
        runPatterns_.Apply({.language = number.language,
                            .kind = number.kind,
                            .asked = number.value,
                            .right = outcome == CheckOutcome::Right,
                            .answered = AnsweredValue(number.language, number.kind, typed),
                            .seconds = answered.seconds,
                            .atMs = answered.atMs,
                            .day = DayNumber(answered.localDay).value_or(0)});
    }
}

// One moment: its calendar day is the one of the zone the answer is given
// in, which the figures place by (progress/progress_queries.h).
PracticeSession::Answered
PracticeSession::AnsweredNow(std::chrono::steady_clock::time_point askedAt) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - askedAt;
    const QDateTime answeredAt = QDateTime::currentDateTime();
    return {taken.count(), answeredAt.toMSecsSinceEpoch(),
            answeredAt.date().toString(Qt::ISODate).toStdString()};
}

// One transaction per answer. Where one fails (a full disk, another
// program holding the file) the learner is told once, and each next answer
// tries again with the queue as it then stands; the learner is told when
// answers are stored again.
void PracticeSession::StoreAnswer(const AskedNumber& number, std::string_view typed,
                                  CheckOutcome outcome, const Answered& answered,
                                  tk::CWnd& dialog) {
    const progress::AnswerRecord record{
        .language = number.language,
        .number = number.value,
        .typed = tk::DecodeCp1252(typed).toStdString(),
        .right = outcome == CheckOutcome::Right,
        .answeredAtMs = answered.atMs,
        .localDay = answered.localDay,
        .seconds = answered.seconds,
        .upTo = options_.upTo,
        .steady = options_.steady,
        .review = options_.review,
        .kind = number.kind,
    };
    const Status recorded = store_->Record(record, queue_.Items());
    ShowChecks(dialog);
    SayNotice(dialog);
    if (recorded.Ok() == !storingFailed_) {
        return;
    }
    storingFailed_ = !recorded.Ok();
    if (storingFailed_) {
        dialog.MessageBox(recorded.Error().message, kCaption, tk::MB_OK | tk::MB_ICONEXCLAMATION);
    } else {
        dialog.MessageBox("Your answers are being stored again.", kCaption, tk::MB_OK);
    }
}

std::string_view PracticeSession::CorrectAnswerLine(const FeedbackState& feedback) const {
    // An explained answer shows what was typed on a line of its own.
    if (!options_.steady || options_.explain || feedback.result != FeedbackResult::Wrong) {
        return feedback.correctAnswerLine.View();
    }
    correctAnswerLine_.Assign(feedback.correctAnswerLine.View());
    correctAnswerLine_.Append("   You typed ");
    correctAnswerLine_.Append(typed_.View());
    return correctAnswerLine_.View();
}

// Each choice is stored as its own item stores it; where they cannot be
// stored the learner is told once.
void PracticeSession::TakeLearnerStep(tk::CWnd& dialog) {
    options_ = learn::WithLearnerStep(options_);
    stored_ = learn::WithLearnerStep(stored_);
    Status remembered;
    for (const learn::PracticeChoice& choice : learn::kPracticeChoices) {
        if (Status stored = learn::StoreChoice(choice, stored_); !stored && remembered) {
            remembered = stored;
        }
    }
    ShowChecks(dialog);
    notRemembered_.Tell(remembered, dialog);
}

std::optional<Language> PracticeSession::StartingLanguage() const {
    if (!options_.rememberLanguage) {
        return std::nullopt;
    }
    const int language = learn::ReadStored(learn::kLastLanguage);
    if (FactsOf(language) == nullptr) {
        return std::nullopt;
    }
    return static_cast<Language>(language);
}

void PracticeSession::LanguageChosen(int language, tk::CWnd& dialog) {
    if (options_.rememberLanguage && FactsOf(language) != nullptr) {
        notRemembered_.Tell(learn::StoreValue(learn::kLastLanguage, language), dialog);
    }
}

void PracticeSession::ShowChecks(tk::CWnd& dialog) const {
    tk::CMenu* menu = dialog.GetSystemMenu(false);
    if (menu == nullptr) {
        return;
    }
    for (const learn::PracticeChoice& choice : learn::kPracticeChoices) {
        CheckChoiceItem(*menu, choice.menu, choice.stored.type, learn::ValueIn(choice, options_));
    }
    const bool progressKept =
        store_ != nullptr || (parts_.progressExists && parts_.progressExists());
    menu->EnableMenuItem(IDM_MY_PROGRESS, progressKept ? tk::MF_ENABLED : tk::MF_GRAYED);
}

} // namespace tavro
