#include "engine/xdg_home.h"

#include <cstdlib>
#include <utility>

namespace tavro {
namespace {

bool Absolute(const char* value) {
    return value != nullptr && value[0] == '/';
}

const char* VariableOf(XdgHome which) {
    return which == XdgHome::kData ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME";
}

const char* UnderHome(XdgHome which) {
    return which == XdgHome::kData ? "/.local/share" : "/.config";
}

} // namespace

std::optional<std::string> XdgHomeFrom(XdgHome which, const char* xdgValue, const char* homeValue) {
    if (Absolute(xdgValue)) {
        return std::string(xdgValue);
    }
    if (Absolute(homeValue)) {
        std::string home(homeValue);
        // "/" alone is a home, as HOME=/ says; "//.config" is no other place.
        while (home.size() > 1 && home.back() == '/') {
            home.pop_back();
        }
        return (home == "/" ? std::string() : home) + UnderHome(which);
    }
    return std::nullopt;
}

Result<std::string> XdgHomeFolder(XdgHome which) {
    const char* variable = VariableOf(which);
    std::optional<std::string> folder =
        XdgHomeFrom(which, std::getenv(variable), std::getenv("HOME"));
    if (!folder) {
        const char* home = std::getenv("HOME");
        const std::string why = home == nullptr || home[0] == '\0'
                                    ? "HOME is not set"
                                    : "HOME is not a full path: " + std::string(home);
        return Failure{.message = "there is no home folder (" + why + ")",
                       .detail = std::string(variable) + " and HOME give no absolute path"};
    }
    return std::move(*folder);
}

} // namespace tavro
