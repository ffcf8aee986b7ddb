#include "ui/learner_help.h"

#include "learn/choices.h"
#include "res/resource.h"
#include "ui/menu_items.h"

#include <string_view>

namespace tavro {
namespace {

constexpr std::string_view kOpening =
    "Tavro's choices are in the window menu. To open it, right-click\n"
    "the window's background, or press Shift+F10 or the Menu key.\n"
    "Each choice is kept for the next start.\n\n"
    "The window menu holds:\n";
constexpr std::string_view kClosing = "\nType the number in digits, then click Score.";
constexpr std::string_view kIndent = "   ";

// An item's text as the menu shows it: without its mnemonic's mark, the key
// after a tab, or the ellipsis.
std::string Shown(std::string_view item) {
    std::string shown;
    for (std::size_t at = 0; at < item.size() && item[at] != '\t'; ++at) {
        if (item[at] == '&' && at + 1 < item.size() && item[at + 1] != '&') {
            continue;
        }
        if (item[at] != '\x85') {
            shown += item[at];
        }
    }
    return shown;
}

template <class Choices>
void AddItems(std::string& text, const Choices& choices, std::string_view indent) {
    for (const auto& choice : choices) {
        if (choice.menu.command != 0) {
            text += std::string(indent) + Shown(choice.menu.text) + "\n";
        }
    }
}

} // namespace

std::string LearnerHelpText() {
    std::string text(kOpening);
    // As the menu shows them: Say it again after speaking.
    for (const learn::LearnerChoice& choice : learn::kLearnerChoices) {
        text += std::string(kIndent) + Shown(choice.menu.text) + "\n";
        if (choice.flag == &learn::LearnerOptions::speak) {
            text += std::string(kIndent) + Shown(kSayAgainItem) + "\n";
        }
    }
    text += std::string(kIndent) + Shown(kPracticeMenu) + ":\n";
    const std::string inner = std::string(kIndent) + std::string(kIndent);
    AddItems(text, learn::kPracticeChoices, inner);
    text += inner + Shown(kLearnerStepItem) + "\n";
    text += inner + Shown(kMyProgressItem) + "\n";
    text += std::string(kIndent) + Shown(kAboutItem) + "\n";
    text += kClosing;
    return text;
}

} // namespace tavro
