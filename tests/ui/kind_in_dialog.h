// Questions of every kind but the original's numbers in every language,
// asked as the learner asks them: the kind chosen in the Practice submenu,
// then each language clicked. The question is the dialog's own, with the
// words it shows for it.
#pragma once

#include "engine/kinds.h"
#include "learn/choices.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/menu_items.h"

#include <functional>
#include <vector>

namespace tavro::test {

// The menu's path to a kind: Practice, Kind of number, the kind.
inline std::vector<QString> KindMenuPath(Kind kind) {
    constexpr const learn::PracticeChoice& row =
        learn::ChoiceOf(learn::kPracticeChoices, &learn::PracticeOptions::kind);
    return {tk::DecodeCp1252(kPracticeMenu), tk::DecodeCp1252(row.menu.text),
            tk::DecodeCp1252(FactsOf(kind).menuText)};
}

// Chooses `kind` in the menu, waits for a question of it in the language on
// the screen, and hands it to `check`.
inline void ThenAskKind(UiScript& script, Kind kind, std::function<void(const Question&)> check) {
    ThenChooseMenuPath(script, KindMenuPath(kind));
    script.Then(
        "a question of the kind",
        [kind] { return TheDrill().Current() && TheDrill().Current()->number.kind == kind; },
        [check] { check(*TheDrill().Current()); });
}

// Every kind but Numbers in every language, each question handed to
// `check` once it is on the screen.
inline void ThenAskEveryKindInEveryLanguage(UiScript& script,
                                            std::function<void(const Question&)> check) {
    for (const KindFacts& facts : kKinds) {
        const auto kind = static_cast<Kind>(&facts - kKinds.data());
        if (kind == Kind::Numbers) {
            continue;
        }
        ThenChooseMenuPath(script, KindMenuPath(kind));
        for (int language = 0; language < kLanguageCount; ++language) {
            ThenChooseLanguage(script, language);
            script.Then(
                "a question of the kind in the language",
                [kind, language] {
                    const std::optional<Question> question = TheDrill().Current();
                    return question && question->number.kind == kind &&
                           question->number.language == language;
                },
                [check] { check(*TheDrill().Current()); });
        }
    }
}

} // namespace tavro::test
