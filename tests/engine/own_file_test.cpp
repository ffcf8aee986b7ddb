// The learner's-own-file rule, on real files: by name and through
// descriptors, each kind of thing that may stand where a file is expected.
#include "engine/own_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tavro {
namespace {

namespace fs = std::filesystem;

class OwnFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "own-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Path(const char* name) const { return (root_ / name).string(); }
    std::string MakeFile(const char* name) const {
        std::ofstream(Path(name)) << "kept";
        return Path(name);
    }

    fs::path root_;
};

// What stands at the name, and what the rule says of it, by name and by
// descriptor alike.
struct Standing {
    const char* name;
    void (*make)(const std::string& path, const std::string& elsewhere);
    const char* refusal; // empty where the file is accepted
};

TEST_F(OwnFileTest, EachKindOfThingIsJudgedAlikeByNameAndThroughItsDescriptor) {
    const std::string elsewhere = MakeFile("elsewhere");
    const Standing cases[] = {
        {"own regular file",
         [](const std::string& p, const std::string&) { std::ofstream(p) << 1; }, ""},
        {"link to an own file",
         [](const std::string& p, const std::string& e) { fs::create_symlink(e, p); },
         " is a symbolic link"},
        {"link to nothing",
         [](const std::string& p, const std::string&) { fs::create_symlink("/nowhere/at/all", p); },
         " is a symbolic link"},
        {"folder", [](const std::string& p, const std::string&) { fs::create_directory(p); },
         " is a folder"},
        {"named pipe", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0600); },
         " is not a regular file"},
        // Another owner in the learner's own group: the owner is what counts.
        {"another user's file in the learner's group",
         [](const std::string& p, const std::string&) {
             std::ofstream(p) << 1;
             ASSERT_EQ(::chown(p.c_str(), 65534, ::getegid()), 0);
         },
         " belongs to another user"},
        // The learner's own file of another group is the learner's.
        {"own file of another group",
         [](const std::string& p, const std::string&) {
             std::ofstream(p) << 1;
             ASSERT_EQ(::chown(p.c_str(), ::geteuid(), 65534), 0);
         },
         ""},
    };
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    int serial = 0;
    for (const Standing& standing : cases) {
        SCOPED_TRACE(standing.name);
        const std::string name = "case-" + std::to_string(++serial);
        const std::string path = Path(name.c_str());
        standing.make(path, elsewhere);
        const Status byName = OwnRegularFileOrNone(path);
        Result<UniqueFd> folder = OpenOwnFolder(root_.string());
        ASSERT_TRUE(folder) << folder.Error().message;
        const Result<UniqueFd> opened = OpenOwnFileAt(folder->Get(), name, O_RDONLY, 0, path);
        if (*standing.refusal == '\0') {
            EXPECT_TRUE(byName) << byName.Error().message;
            EXPECT_TRUE(opened) << opened.Error().message;
        } else {
            ASSERT_FALSE(byName);
            ASSERT_FALSE(opened);
            EXPECT_EQ(byName.Error().message, path + standing.refusal);
            EXPECT_EQ(opened.Error().message, path + standing.refusal);
        }
    }
}

TEST_F(OwnFileTest, AFolderIsOpenedOnlyWhereItIsTheLearnersOwnAndNoLink) {
    fs::create_directory(Path("own"));
    fs::create_directory_symlink(Path("own"), Path("link"));
    MakeFile("file");
    ASSERT_TRUE(OpenOwnFolder(Path("own")));
    const Result<UniqueFd> link = OpenOwnFolder(Path("link"));
    ASSERT_FALSE(link);
    EXPECT_EQ(link.Error().message, Path("link") + " is a symbolic link");
    const Result<UniqueFd> file = OpenOwnFolder(Path("file"));
    ASSERT_FALSE(file);
    EXPECT_EQ(file.Error().message, Path("file") + " is not a folder");
    EXPECT_FALSE(OpenOwnFolder(Path("missing")));
}

TEST_F(OwnFileTest, AFileMadeThroughTheFolderIsTheOneTheDescriptorHolds) {
    Result<UniqueFd> folder = OpenOwnFolder(root_.string());
    ASSERT_TRUE(folder);
    const Result<UniqueFd> made =
        OpenOwnFileAt(folder->Get(), "new", O_RDWR | O_CREAT | O_EXCL, 0600, Path("new"));
    ASSERT_TRUE(made) << made.Error().message;
    struct stat info {};
    ASSERT_EQ(::lstat(Path("new").c_str(), &info), 0);
    EXPECT_EQ(IdentityOf(made->Get()), (FileIdentity{.device = info.st_dev, .inode = info.st_ino}));
    // Opened for blocking writes, as asked, though the open itself did not wait.
    EXPECT_EQ(::fcntl(made->Get(), F_GETFL) & O_NONBLOCK, 0);
    const Result<UniqueFd> missing =
        OpenOwnFileAt(folder->Get(), "absent", O_RDONLY, 0, Path("absent"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().message, Path("absent") + " is missing");
}

} // namespace
} // namespace tavro
