// Compiled with one of the rows below added to the program's choices, the
// window menu's check must refuse it: each clashes with an item of its menu
// level, or has two mnemonics. TAVRO_CLASH chooses the row; the build is
// expected to fail with the check's message.
#include "ui/menu_items.h"

#include <algorithm>
#include <array>

namespace tavro::test {

template <class Choice, std::size_t N>
constexpr std::array<Choice, N + 1> With(const std::array<Choice, N>& rows, const Choice& added) {
    std::array<Choice, N + 1> all{};
    std::copy(rows.begin(), rows.end(), all.begin());
    all.back() = added;
    return all;
}

#if TAVRO_CLASH == 1
// "Show the &rules" against "My p&rogress", in the other case.
inline constexpr auto kPractice =
    With(learn::kPracticeChoices,
         learn::PracticeChoice{.stored = {"practice", "rules", learn::ChoiceType::Flag, "false"},
                               .flag = &learn::PracticeOptions::steady,
                               .menu = {0x0190, "Show the &rules"}});
static_assert(WindowMenuMnemonics<learn::kLearnerChoices, kPractice>::kChecked);
#elif TAVRO_CLASH == 2
// "&Numbers in full" against the toolkit's "Mi&nimize".
inline constexpr auto kLearner =
    With(learn::kLearnerChoices,
         learn::LearnerChoice{.stored = {"learner", "inFull", learn::ChoiceType::Flag, "false"},
                              .flag = &learn::LearnerOptions::speak,
                              .menu = {0x0260, "&Numbers in full"}});
static_assert(WindowMenuMnemonics<kLearner, learn::kPracticeChoices>::kChecked);
#elif TAVRO_CLASH == 3
// A letter no other item has, but two of them.
inline constexpr auto kLearner =
    With(learn::kLearnerChoices,
         learn::LearnerChoice{.stored = {"learner", "twice", learn::ChoiceType::Flag, "false"},
                              .flag = &learn::LearnerOptions::speak,
                              .menu = {0x0260, "&Whole &digits"}});
static_assert(WindowMenuMnemonics<kLearner, learn::kPracticeChoices>::kChecked);
#elif TAVRO_CLASH == 4
// "&&" is an ampersand, not a mnemonic: this row is accepted, and the build
// succeeds, so that the expected failures above are the check's and not
// the source's.
inline constexpr auto kLearner =
    With(learn::kLearnerChoices,
         learn::LearnerChoice{.stored = {"learner", "both", learn::ChoiceType::Flag, "false"},
                              .flag = &learn::LearnerOptions::speak,
                              .menu = {0x0260, "Words && digits, &both"}});
static_assert(WindowMenuMnemonics<kLearner, learn::kPracticeChoices>::kChecked);
#endif

} // namespace tavro::test
