// The place of the learner's files as the XDG Base Directory rules give it,
// from the values themselves and from the real environment.
#include "engine/xdg_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tavro {
namespace {

struct PlaceCase {
    const char* name;
    const char* xdg;
    const char* home;
    std::optional<std::string> data;
    std::optional<std::string> config;
};

void PrintTo(const PlaceCase& place, std::ostream* out) {
    *out << place.name;
}

class XdgPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(XdgPlaces, FollowTheRules) {
    const PlaceCase& place = GetParam();
    EXPECT_EQ(XdgHomeFrom(XdgHome::kData, place.xdg, place.home), place.data);
    EXPECT_EQ(XdgHomeFrom(XdgHome::kConfig, place.xdg, place.home), place.config);
}

INSTANTIATE_TEST_SUITE_P(
    Values, XdgPlaces,
    testing::Values(
        PlaceCase{"HomeOnly", nullptr, "/home/ana", "/home/ana/.local/share", "/home/ana/.config"},
        PlaceCase{"AbsoluteXdgWins", "/srv/ana", "/home/ana", "/srv/ana", "/srv/ana"},
        PlaceCase{"AbsoluteXdgWithoutHome", "/srv/ana", nullptr, "/srv/ana", "/srv/ana"},
        PlaceCase{"EmptyXdgIsHome", "", "/home/ana", "/home/ana/.local/share", "/home/ana/.config"},
        // The rules: a relative path is invalid and is ignored.
        PlaceCase{"RelativeXdgIsIgnored", "data", "/home/ana", "/home/ana/.local/share",
                  "/home/ana/.config"},
        PlaceCase{"DotXdgIsIgnored", "./data", "/home/ana", "/home/ana/.local/share",
                  "/home/ana/.config"},
        PlaceCase{"TrailingSlashesOfHome", nullptr, "/home/ana//", "/home/ana/.local/share",
                  "/home/ana/.config"},
        PlaceCase{"RootAsHome", nullptr, "/", "/.local/share", "/.config"},
        // No place of the learner's: not the root folder, not the current one.
        PlaceCase{"NoHome", nullptr, nullptr, std::nullopt, std::nullopt},
        PlaceCase{"EmptyHome", nullptr, "", std::nullopt, std::nullopt},
        PlaceCase{"RelativeHome", nullptr, "ana", std::nullopt, std::nullopt},
        PlaceCase{"RelativeXdgAndNoHome", "data", nullptr, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The real environment, set and restored by each case.
class XdgEnvironment : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) {
                saved_.emplace_back(name, value);
            }
        }
    }
    void TearDown() override {
        for (const char* name : kNames) {
            ::unsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    }

    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(XdgEnvironment, EachFolderIsReadAfreshFromItsOwnVariable) {
    Set("HOME", "/home/ana");
    Set("XDG_DATA_HOME", "/srv/data");
    Set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(XdgHomeFolder(XdgHome::kData).Value(), "/srv/data");
    EXPECT_EQ(XdgHomeFolder(XdgHome::kConfig).Value(), "/home/ana/.config");
    Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(XdgHomeFolder(XdgHome::kData).Value(), "/home/ana/.local/share");
}

TEST_F(XdgEnvironment, WithoutHomeTheFailureSaysWhy) {
    Set("HOME", nullptr);
    Set("XDG_DATA_HOME", "data");
    Set("XDG_CONFIG_HOME", "/srv/config");
    const Result<std::string> data = XdgHomeFolder(XdgHome::kData);
    ASSERT_FALSE(data);
    EXPECT_EQ(data.Error().message, "there is no home folder (HOME is not set)");
    EXPECT_EQ(XdgHomeFolder(XdgHome::kConfig).Value(), "/srv/config");
    Set("HOME", "ana");
    const Result<std::string> relative = XdgHomeFolder(XdgHome::kData);
    ASSERT_FALSE(relative);
    EXPECT_EQ(relative.Error().message, "there is no home folder (HOME is not a full path: ana)");
}

} // namespace
} // namespace tavro
