// Where the learner's own files go, as the XDG Base Directory rules say:
// $XDG_DATA_HOME or $XDG_CONFIG_HOME where it is an absolute path, else
// $HOME/.local/share or $HOME/.config. A relative value is ignored, as the
// rules ask; without an absolute HOME there is no place of the learner's
// (a relative one would put the files under the current folder, an empty
// one under the root folder), and nothing is written.
#pragma once

#include "engine/result.h"

#include <optional>
#include <string>

namespace tavro {

enum class XdgHome { kData, kConfig };

// The learner's two files, under the data and the configuration folder.
inline constexpr char kProgressFileInData[] = "/tavro/progress.sqlite";
inline constexpr char kSettingsFileInConfig[] = "/tavro/tavro.conf";

// The folder that the two values give (either may be null or empty), or
// nothing where neither gives an absolute path.
std::optional<std::string> XdgHomeFrom(XdgHome which, const char* xdgValue, const char* homeValue);

// The folder that the environment gives, read afresh at each call; a failure
// where there is none, whose message ends a sentence: "there is no home
// folder (HOME is not set)".
Result<std::string> XdgHomeFolder(XdgHome which);

} // namespace tavro
