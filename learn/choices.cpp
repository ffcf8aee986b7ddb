/*
 * Checks the tables of choices while compiling, and turns values into settings text and back at
 * run time. A broken row or a clash of menu commands stops the build, so the run-time code need
 * not test for either. Reads and stores by row or by bare key meet in ReadAt and StoreAt, which
 * carry every value as an int, a flag being 0 or 1.
 */
#include "learn/choices.h"

#include "learn/settings_file.h"

#include <string>
#include <vector>

namespace tavro::learn {
namespace {

// A row's type, field and default agree with the options' own start.
template <class Options, std::size_t N>
consteval bool RowsAgree(const std::array<Choice<Options>, N>& choices) {
    for (const Choice<Options>& choice : choices) {
        const bool isFlag = choice.stored.type == ChoiceType::Flag;
        // A flag row sets only `flag`, any other row only `limit`; ValueIn below relies on this,
        // since it follows `limit` whenever `flag` is null.
        if (isFlag != (choice.flag != nullptr) || isFlag == (choice.limit != nullptr)) {
            return false;
        }
        // The default's spelling is tested first because DefaultValue turns an unreadable one into
        // 0, which would pass for a field that starts at 0 or false.
        if (!StrictValue(choice.stored.type, choice.stored.byDefault) ||
            DefaultValue(choice.stored) != ValueIn(choice, Options{})) {
            return false;
        }
    }
    return true;
}
static_assert(RowsAgree(kLearnerChoices) && RowsAgree(kPracticeChoices));

// Every menu command of the choices, limits' items included.
consteval std::vector<unsigned> ChoiceCommands() {
    std::vector<unsigned> commands;
    const auto add = [&commands](const auto& choices) {
        for (const auto& choice : choices) {
            // A row without a menu command has no items and adds nothing. "upTo" at 0x0100 has
            // five values and takes 0x0100 to 0x0140.
            for (std::size_t index = 0; index < ItemCount(choice); ++index) {
                commands.push_back(LimitCommand(choice.menu, index));
            }
        }
    };
    add(kLearnerChoices);
    add(kPracticeChoices);
    return commands;
}

// Two items with one command would be one choice to the menu; the window
// manager's commands start at 0xF000 and leave the low four bits clear.
consteval bool CommandsApart() {
    const std::vector<unsigned> commands = ChoiceCommands();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if ((commands[index] & 0xFU) != 0 || commands[index] >= 0xF000U) {
            return false;
        }
        for (std::size_t other = index + 1; other < commands.size(); ++other) {
            if (commands[index] == commands[other]) {
                return false;
            }
        }
    }
    return true;
}
// A sixth limit in kUpToLimits would take 0x0150, the command of "steady", and fail here.
static_assert(CommandsApart());

// The type decides what a number means: 0 is "false" for a flag, "all" for a limit and "normal"
// for a rate.
std::string StoredText(ChoiceType type, int value) {
    if (type == ChoiceType::Flag) {
        return value != 0 ? "true" : "false";
    }
    for (const Limit& limit : ValuesOf(type)) {
        if (limit.value == value) {
            return std::string(limit.storedText);
        }
    }
    return std::to_string(value);
}

int ReadAt(std::string_view path, ChoiceType type, int fallback) {
    const std::optional<std::string> text = ReadSettingText(path);
    // A missing key and a misspelt value both end as `fallback`.
    return (text ? StrictValue(type, *text) : std::nullopt).value_or(fallback);
}

// Any strict spelling of the value counts as stored.
Status StoreAt(std::string_view path, ChoiceType type, int value, std::string_view absent) {
    // A flag stored as "1" thus already matches true, though StoredText would write "true".
    return StoreSettingText(
        path, StoredText(type, value), absent,
        [type, value](std::string_view text) { return StrictValue(type, text) == value; });
}

} // namespace

int ReadStored(const StoredAt& stored) {
    return ReadAt(stored.Path(), stored.type, DefaultValue(stored));
}

Status StoreValue(const StoredAt& stored, int value) {
    return StoreAt(stored.Path(), stored.type, value, stored.byDefault);
}

bool ReadSetting(std::string_view key, bool fallback) {
    return ReadAt(key, ChoiceType::Flag, fallback ? 1 : 0) != 0;
}

Status StoreSetting(std::string_view key, bool value, bool fallback) {
    return StoreAt(key, ChoiceType::Flag, value ? 1 : 0, fallback ? "true" : "false");
}

} // namespace tavro::learn
