// The program's settings file, ~/.config/tavro/tavro.conf (or under an
// absolute $XDG_CONFIG_HOME: engine/xdg_home.h), through QSettings: texts read and stored one key
// at a time, never through anything but a regular file of the user's own. What the texts mean is
// the choices' rows' business (learn/choices.h).
#pragma once

#include "engine/result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::learn {

// A file larger than this is not ours: it is neither read nor overwritten.
inline constexpr long long kLargestSettingsFile = 64 * 1024;

// Where the settings are kept; empty where there is no home folder.
std::string SettingsPath();

// The stored text of `key` ("group/name"); nothing where the key is
// missing, is not text, or the file cannot be read. A file over 64 KiB is
// ignored, said once in the log.
std::optional<std::string> ReadSettingText(std::string_view key);
// Stores `value` as the text of `key` onto a fresh read of the file, so that
// what another window stored meanwhile is kept: only `key` is written, and
// only where `holdsValue` (by default, equality with `value`) says the stored
// text does not already stand for it; `absent` is the text a missing key
// stands for, which is not written where there is no file yet. Nothing is
// written through a symbolic link, into a folder, a device, another user's
// file, a read-only file or folder, a file over 64 KiB, or anywhere at all
// without a home folder. A lock left behind by a dead writer, or older than
// 2 s, is cleared at once; a live writer's younger lock is waited for 5 s at
// most. Where it did not store, the failure says why, naming the path.
Status StoreSettingText(std::string_view key, std::string_view value, std::string_view absent,
                        const std::function<bool(std::string_view stored)>& holdsValue = {});

} // namespace tavro::learn
