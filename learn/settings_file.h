// The program's settings file, ~/.config/tavro/tavro.conf (or under an
// absolute $XDG_CONFIG_HOME: engine/xdg_home.h), in QSettings' INI format:
// texts read and stored one key at a time, through descriptors
// (engine/own_file.h), never through a link for the folder or the file, nor
// into anything but a regular file of the user's own. What the texts mean is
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

// Nothing where the stored choices are used (or there are none); where the
// file is there but too large to use (over 64 KiB), why, naming the path:
// the window says it once.
Status SettingsFileUsable();

// The stored text of `key` ("group/name"); nothing where the key is
// missing, is not text, or the file cannot be read. A file over 64 KiB is
// ignored, said once in the log.
std::optional<std::string> ReadSettingText(std::string_view key);
// Stores `value` as the text of `key` onto a fresh read of the file, under
// the lock QSettings takes too, so that what another window stored meanwhile
// is kept: only `key`'s line is written, every other line stays byte for
// byte, and only where `holdsValue` (by default, equality with `value`) says
// the stored text does not already stand for it; `absent` is the text a
// missing key stands for, which is not written where there is no file yet.
// The new file replaces the one read (RENAME_EXCHANGE); a file replaced
// meanwhile is given its place back and the store starts afresh. Nothing is
// written through a symbolic link, into a folder, a device, another user's
// file, a read-only file or folder, a file over 64 KiB (or one it would make
// larger), or anywhere at all without a home folder. A lock left behind by a
// dead writer, or older than 2 s, is cleared at once; a live writer's younger
// lock is waited for 5 s at most. Where it did not store, the failure says
// why, naming the path.
Status StoreSettingText(std::string_view key, std::string_view value, std::string_view absent,
                        const std::function<bool(std::string_view stored)>& holdsValue = {});

} // namespace tavro::learn
