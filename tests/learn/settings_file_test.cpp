// The settings file as a hostile or careless environment leaves it: values
// read strictly, nothing written through a link or into anything but the
// user's own regular file, the folder never followed through a link, a
// stale lock cleared, two writers at once keeping each other's choices, and
// a second process swapping the file while choices are stored.
#include "learn/choices.h"
#include "learn/learner_options.h"
#include "learn/practice_options.h"
#include "learn/settings_file.h"
#include "tests/support/file_snapshot.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

namespace tavro::learn {
namespace {

using test::Snapshot;
using test::Take;

// Why a store failed, if it did.
std::optional<std::string> ProblemOf(const Status& stored) {
    return stored ? std::nullopt : std::optional<std::string>(stored.Error().message);
}

const QByteArray kOtherUsersText = "root:x:0:0:root:/root:/bin/bash\n# not key=value\n";

// Everything under `root`, links not followed: what a refused store must
// leave as it was, however the place was spoilt.
std::map<std::string, Snapshot> TakeTree(const QString& root) {
    std::map<std::string, Snapshot> tree;
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        tree.emplace(path.toStdString(), Take(path));
    }
    return tree;
}

// A private XDG_CONFIG_HOME, HOME beside it, for each test.
class SettingsFile : public testing::Test {
  protected:
    SettingsFile() {
        qputenv("XDG_CONFIG_HOME", Config().toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
    }
    ~SettingsFile() override {
        // The folders must be removable whatever a test made read-only.
        ::chmod(Folder().toLocal8Bit().constData(), 0700);
        ::chmod(File().toLocal8Bit().constData(), 0600);
    }

    [[nodiscard]] QString Config() const { return home.path() + QStringLiteral("/config"); }
    [[nodiscard]] QString Folder() const { return Config() + QStringLiteral("/tavro"); }
    [[nodiscard]] QString File() const { return Folder() + QStringLiteral("/tavro.conf"); }

    void Write(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir home;
};

TEST_F(SettingsFile, PathFollowsXdgConfigHome) {
    EXPECT_EQ(SettingsPath(), File().toStdString());
}

// Dates the file `seconds` before now, to the nanosecond: a lock kept just
// below an age stays below it.
void Age(const QString& path, int seconds) {
    struct timespec then {};
    ::clock_gettime(CLOCK_REALTIME, &then);
    then.tv_sec -= seconds;
    const struct timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0);
}

struct ValueRow {
    const char* stored;
    std::optional<bool> meaning; // nothing: not a value, the default holds
};

// Only the four spellings QSettings itself writes or a person would; the
// rest, which QVariant::toBool() would read as on, are the default.
const ValueRow kValues[] = {
    {"true", true},
    {"false", false},
    {"1", true},
    {"0", false},
    {"banana", std::nullopt},
    {"no", std::nullopt},
    {"off", std::nullopt},
    {"2", std::nullopt},
    {"TRUE", std::nullopt},
    {"yes", std::nullopt},
    {"", std::nullopt},
    {"true, false", std::nullopt},
    {"@Invalid()", std::nullopt},
};

TEST_F(SettingsFile, OnlyTrueFalseOneAndZeroAreRead) {
    int age = 0;
    for (const ValueRow& row : kValues) {
        Write(File(), QByteArray("[learner]\nspeak=") + row.stored + "\n");
        // Another time, as another writer's file would have.
        Age(File(), ++age);
        for (const bool fallback : {false, true}) {
            EXPECT_EQ(ReadSetting("learner/speak", fallback), row.meaning.value_or(fallback))
                << "speak=" << row.stored << ", default " << fallback;
        }
    }
}

TEST_F(SettingsFile, AMisreadValueIsRepairedByTheNextWriteAndOtherKeysKept) {
    Write(File(), "[learner]\nspeak=banana\nlistenOnly=1\n[practice]\nsteady=true\n");
    EXPECT_EQ(StoredLearnerOptions(), (LearnerOptions{.listenOnly = true}));
    EXPECT_EQ(ProblemOf(StoreSetting("learner/speak", false)), std::nullopt);
    const QByteArray after = Read(File());
    EXPECT_TRUE(after.contains("speak=false")) << after.constData();
    EXPECT_TRUE(after.contains("listenOnly=1")) << after.constData();
    EXPECT_TRUE(after.contains("steady=true")) << after.constData();
}

// How the file's place is spoilt, and the words that say so.
struct HostileRow {
    const char* name;
    std::function<void(const QString& file, const QString& folder)> make;
    const char* why;
    bool needsRoot = false;
};

const HostileRow kHostile[] = {
    {"SymbolicLinkToAnotherFile",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile::link(folder + QStringLiteral("/../passwd"), file);
     },
     "is a symbolic link"},
    {"DanglingSymbolicLink",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile::link(folder + QStringLiteral("/../nowhere"), file);
     },
     "is a symbolic link"},
    {"FolderInPlaceOfTheFile", [](const QString& file, const QString&) { QDir().mkpath(file); },
     "is a folder"},
    {"NamedPipeInPlaceOfTheFile",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         ::mkfifo(file.toLocal8Bit().constData(), 0600);
     },
     "is not a regular file"},
    {"FileInPlaceOfTheFolder",
     [](const QString&, const QString& folder) {
         QDir().mkpath(QFileInfo(folder).path());
         QFile placeholder(folder);
         placeholder.open(QIODevice::WriteOnly);
     },
     "is not a folder"},
    {"ReadOnlyFile",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write("[learner]\nlistenOnly=true\n");
         existing.close();
         ::chmod(file.toLocal8Bit().constData(), 0444);
     },
     "is read-only"},
    {"ReadOnlyFolder",
     [](const QString&, const QString& folder) {
         QDir().mkpath(folder);
         ::chmod(folder.toLocal8Bit().constData(), 0555);
     },
     "is read-only"},
    {"OtherUsersFile",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write(kOtherUsersText);
         existing.close();
         // nobody
         [[maybe_unused]] const int changed = ::chown(file.toLocal8Bit().constData(), 65534, 65534);
     },
     "belongs to another user", true},
    {"LinkInPlaceOfTheFolder",
     [](const QString&, const QString& folder) {
         const QString elsewhere = QFileInfo(folder).path() + QStringLiteral("/elsewhere");
         QDir().mkpath(elsewhere);
         QFile::link(elsewhere, folder);
     },
     "is a symbolic link"},
    // The folder linked to holds another program's settings of the same
    // name: they are neither read nor written.
    {"LinkInPlaceOfTheFolderToAnotherSettingsFile",
     [](const QString& file, const QString& folder) {
         const QString elsewhere = QFileInfo(folder).path() + QStringLiteral("/elsewhere");
         QDir().mkpath(elsewhere);
         QFile existing(elsewhere + QStringLiteral("/") + QFileInfo(file).fileName());
         existing.open(QIODevice::WriteOnly);
         existing.write("[learner]\nspeak=true\nlistenOnly=true\n");
         existing.close();
         QFile::link(elsewhere, folder);
     },
     "is a symbolic link"},
    {"FileOver64KiB",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write("[learner]\nstandardSpelling=true\n");
         existing.write(QByteArray(70 * 1024, '#'));
     },
     "is larger than 64 KiB"},
    // Just under 64 KiB: one more key would make the whole file one that is
    // not read.
    {"FileThatAStoreWouldGrowPast64KiB",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QByteArray bytes = "[learner]\nlistenOnly=true\n\n[notes]\n";
         for (int line = 0; bytes.size() < kLargestSettingsFile - 40; ++line) {
             bytes += "n" + QByteArray::number(line) + "=x\n";
         }
         bytes += "last=" + QByteArray(kLargestSettingsFile - 5 - bytes.size() - 6, 'x') + "\n";
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write(bytes);
     },
     "larger than 64 KiB"},
    {"NotReadableAsSettings",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write("[learner]\n\x01\x02=\n[[[\nspeak=true\n");
     },
     "holds lines that are not settings"},
    {"LineThatQSettingsDropsOnlyWhenWriting",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write("[learner]\nlistenOnly=true\nst\"=t\\\"x\n");
     },
     "holds lines that are not settings"},
    {"CommentsThatARewriteWouldDrop",
     [](const QString& file, const QString& folder) {
         QDir().mkpath(folder);
         QFile existing(file);
         existing.open(QIODevice::WriteOnly);
         existing.write("; my notes\n[learner]\nspeak=false\n");
     },
     "holds lines that are not settings"},
};

void PrintTo(const HostileRow& row, std::ostream* out) {
    *out << row.name;
}

// A snapshot of whatever is at a path, link not followed, and of what a
// link points to.
class HostilePlace : public SettingsFile, public testing::WithParamInterface<HostileRow> {};

TEST_P(HostilePlace, NothingIsWrittenAndTheProblemNamesThePath) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    Write(home.path() + QStringLiteral("/config/passwd"), kOtherUsersText);
    GetParam().make(File(), Folder());
    const Snapshot file = Take(File());
    const Snapshot folder = Take(Folder());
    const Snapshot target = Take(home.path() + QStringLiteral("/config/passwd"));
    const std::map<std::string, Snapshot> tree = TakeTree(home.path());

    const std::optional<std::string> problem =
        ProblemOf(StoreLearnerOptions({.speak = true, .standardSpelling = true}));

    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(GetParam().why), std::string::npos) << *problem;
    EXPECT_NE(problem->find(Folder().toStdString()), std::string::npos) << *problem;
    EXPECT_EQ(Take(File()), file);
    EXPECT_EQ(Take(Folder()), folder);
    EXPECT_EQ(Take(home.path() + QStringLiteral("/config/passwd")), target);
    EXPECT_EQ(TakeTree(home.path()), tree);
    EXPECT_FALSE(QFileInfo::exists(File() + QStringLiteral(".lock")));
    // Reading such a place ends, and gives no option that is not there.
    EXPECT_FALSE(StoredLearnerOptions().speak);
}

INSTANTIATE_TEST_SUITE_P(Places, HostilePlace, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsFile, AFileOver64KiBIsNotReadAndSaidOnceOnStandardError) {
    Write(File(), "[learner]\nspeak=true\n" + QByteArray(70 * 1024, ';'));
    const std::string line =
        "tavro: " + File().toStdString() + " is larger than 64 KiB and is ignored.\n";
    testing::internal::CaptureStderr();
    const LearnerOptions first = StoredLearnerOptions();
    const LearnerOptions second = StoredLearnerOptions();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, LearnerOptions{});
    EXPECT_EQ(second, LearnerOptions{});
    // Said at most once for the whole run: another test may have said it.
    EXPECT_TRUE(said.empty() || said == line) << said;

    // A run of its own, which reads the file and then refuses to write it,
    // says it once.
    QProcess writer;
    writer.start(QStringLiteral(TAVRO_STORE_SETTING_TOOL),
                 {QStringLiteral("learner/listenOnly"), QStringLiteral("1")});
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 1);
    const std::string written = writer.readAllStandardError().toStdString();
    EXPECT_EQ(written.find(line), 0U) << written;
    EXPECT_EQ(written.find(line, 1), std::string::npos) << written;
}

// The window says at start why stored choices are not used: of the files
// that are there, only one too large to read. What is used is read.
TEST_F(SettingsFile, OnlyAFileOver64KiBIsSaidToLeaveTheStoredChoicesUnused) {
    const QByteArray kept = "[practice]\nkeepProgress=true\n";
    const struct {
        const char* name;
        long long size; // 0: no file
        bool used;
    } rows[] = {
        {"no file", 0, true},
        {"a small file", kept.size(), true},
        {"exactly 64 KiB", kLargestSettingsFile, true},
        {"64 KiB and a byte", kLargestSettingsFile + 1, false},
        {"70 KiB", 70 * 1024, false},
    };
    for (const auto& row : rows) {
        QFile::remove(File());
        if (row.size > 0) {
            Write(File(), kept + QByteArray(row.size - kept.size(), '\n'));
        }
        const Snapshot before = Take(File());
        const Status usable = SettingsFileUsable();
        EXPECT_EQ(usable.Ok(), row.used) << row.name;
        if (!usable) {
            EXPECT_EQ(usable.Error().message, File().toStdString() + " is larger than 64 KiB")
                << row.name;
        }
        EXPECT_EQ(StoredPracticeOptions().keepProgress, row.used && row.size > 0) << row.name;
        EXPECT_EQ(Take(File()), before) << row.name;
    }
}

TEST_F(SettingsFile, WithoutAHomeFolderNothingIsWritten) {
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const bool rootConfigBefore = QFileInfo::exists(QStringLiteral("/.config/tavro"));
    const std::optional<std::string> problem = ProblemOf(StoreSetting("learner/speak", true));
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("no home folder"), std::string::npos) << *problem;
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/tavro")), rootConfigBefore);
}

// Where the file goes as HOME and XDG_CONFIG_HOME say, by the XDG rules:
// a relative XDG_CONFIG_HOME is ignored, and without an absolute HOME or
// XDG_CONFIG_HOME nothing is written, neither under the current folder nor
// under the root folder. "@" stands for the test's home folder.
struct PlaceRow {
    const char* name;
    const char* home;   // nullptr: unset
    const char* config; // nullptr: unset
    const char* stored; // where the file is then written; nullptr: nowhere
};

void PrintTo(const PlaceRow& row, std::ostream* out) {
    *out << row.name;
}

class SettingsPlace : public SettingsFile, public testing::WithParamInterface<PlaceRow> {
  protected:
    // Into the environment, "@" replaced by the home folder.
    void Put(const char* name, const char* value) const {
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, QByteArray(value).replace('@', home.path().toLocal8Bit()));
        }
    }
};

TEST_P(SettingsPlace, IsTheXdgOneOrNone) {
    const PlaceRow& row = GetParam();
    const QString current = home.path() + QStringLiteral("/current");
    ASSERT_TRUE(QDir().mkpath(current));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current));
    Put("HOME", row.home);
    Put("XDG_CONFIG_HOME", row.config);
    const bool rootConfigBefore = QFileInfo::exists(QStringLiteral("/.config/tavro"));

    const std::optional<std::string> problem = ProblemOf(StoreSetting("learner/speak", true));
    const std::optional<std::string> read = ReadSettingText("learner/speak");
    const std::string path = SettingsPath();
    QDir::setCurrent(before);

    if (row.stored == nullptr) {
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("no home folder"), std::string::npos) << *problem;
        EXPECT_EQ(path, "");
        EXPECT_FALSE(read.has_value());
    } else {
        EXPECT_FALSE(problem.has_value()) << *problem;
        const QString stored = QString::fromLatin1(row.stored).replace('@', home.path());
        EXPECT_EQ(path, stored.toStdString());
        EXPECT_TRUE(Read(stored).contains("speak=true")) << Read(stored).toStdString();
        EXPECT_EQ(read, std::optional<std::string>("true"));
    }
    EXPECT_TRUE(QDir(current).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << QDir(current)
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
               .join(' ')
               .toStdString();
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/tavro")), rootConfigBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsPlace,
    testing::Values(
        PlaceRow{"HomeAlone", "@", nullptr, "@/.config/tavro/tavro.conf"},
        PlaceRow{"AbsoluteXdgConfigHome", "@", "@/elsewhere", "@/elsewhere/tavro/tavro.conf"},
        PlaceRow{"AbsoluteXdgConfigHomeWithoutHome", nullptr, "@/elsewhere",
                 "@/elsewhere/tavro/tavro.conf"},
        PlaceRow{"RelativeXdgConfigHomeIsIgnored", "@", "config", "@/.config/tavro/tavro.conf"},
        PlaceRow{"RelativeXdgConfigHomeWithoutHome", nullptr, "config", nullptr},
        PlaceRow{"EmptyHome", "", "", nullptr}, PlaceRow{"RelativeHome", "home", nullptr, nullptr}),
    [](const testing::TestParamInfo<PlaceRow>& info) { return std::string(info.param.name); });

// A killed writer leaves its lock, which QSettings alone would wait for
// half a minute: the store ends well before that.
TEST_F(SettingsFile, ALockLeftBehindIsCleared) {
    const QString lock = File() + QStringLiteral(".lock");
    const std::pair<const char*, QByteArray> locks[] = {
        {"empty, a minute old", ""},
        {"of a process that is gone",
         "2147483646\ntavro\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const auto& [name, content] : locks) {
        QFile::remove(File());
        Write(lock, content);
        Age(lock, content.isEmpty() ? 60 : 0);
        auto store = std::async(std::launch::async,
                                [] { return ProblemOf(StoreSetting("learner/speak", true)); });
        ASSERT_EQ(store.wait_for(std::chrono::seconds(60)), std::future_status::ready) << name;
        EXPECT_EQ(store.get(), std::nullopt) << name;
        EXPECT_TRUE(ReadSetting("learner/speak", false)) << name;
        EXPECT_FALSE(QFileInfo::exists(lock)) << name;
    }
}

// A lock of a live writer, dated `age` seconds ago: the lock file Qt writes
// for a running `sleep`, which holds no lock itself.
struct LiveLockRow {
    const char* name;
    int age;
    bool keptYoung; // the writer keeps touching it, so it never ages
    bool cleared;   // the store clears it and stores
};

void PrintTo(const LiveLockRow& row, std::ostream* out) {
    *out << row.name;
}

class LiveLock : public SettingsFile, public testing::WithParamInterface<LiveLockRow> {};

// Past the stale age a lock is cleared even though its process still runs
// (a hung writer must not hold the choice up); below it the store waits,
// and gives up with the reason while the writer keeps at work.
TEST_P(LiveLock, IsClearedOnlyOnceOlderThanTheStaleAge) {
    QProcess writer;
    writer.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    ASSERT_TRUE(writer.waitForStarted(60000));
    const QString lock = File() + QStringLiteral(".lock");
    // As Qt writes it: process, program, host, machine and boot.
    const QByteArray content = QByteArray::number(writer.processId()) + "\nsleep\n" +
                               QSysInfo::machineHostName().toUtf8() + "\n" +
                               QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    Write(lock, content);
    Age(lock, GetParam().age);
    auto store = std::async(std::launch::async,
                            [] { return ProblemOf(StoreSetting("learner/speak", true)); });
    while (store.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (GetParam().keptYoung) {
            Age(lock, GetParam().age);
        }
    }
    const std::optional<std::string> problem = store.get();
    writer.kill();
    writer.waitForFinished(10000);
    if (GetParam().cleared) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_TRUE(ReadSetting("learner/speak", false));
        EXPECT_FALSE(QFileInfo::exists(lock));
    } else {
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("is being written by another program"), std::string::npos)
            << *problem;
        EXPECT_EQ(Read(lock), content);
        EXPECT_FALSE(ReadSetting("learner/speak", false));
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, LiveLock,
                         testing::Values(LiveLockRow{"ThreeSecondsOld", 3, false, true},
                                         LiveLockRow{"OneSecondOldAndKeptSo", 1, true, false}),
                         [](const testing::TestParamInfo<LiveLockRow>& info) {
                             return std::string(info.param.name);
                         });

// Two processes storing different keys over and over: the last choice of
// each is kept, and the file is always whole.
TEST_F(SettingsFile, TwoWritersAtOnceKeepEachOthersChoices) {
    const QString tool = QStringLiteral(TAVRO_STORE_SETTING_TOOL);
    QProcess speak;
    QProcess spelling;
    speak.start(tool, {QStringLiteral("learner/speak"), QStringLiteral("40")});
    spelling.start(tool, {QStringLiteral("learner/standardSpelling"), QStringLiteral("40")});
    for (QProcess* writer : {&speak, &spelling}) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().constData();
    }
    EXPECT_EQ(StoredLearnerOptions(), (LearnerOptions{.speak = true, .standardSpelling = true}));
}

// Killed at any moment while storing, a writer leaves the old file or the
// new, never an empty or broken one, and its lock holds up no one.
TEST_F(SettingsFile, AWriterKilledWhileStoringLeavesAWholeFile) {
    ASSERT_EQ(ProblemOf(StoreSetting("learner/listenOnly", true)), std::nullopt);
    const QString tool = QStringLiteral(TAVRO_STORE_SETTING_TOOL);
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(tool, {QStringLiteral("learner/speak"), QStringLiteral("100000")});
        ASSERT_TRUE(writer.waitForStarted(60000));
        writer.waitForFinished(5 + round * 3);
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished(10000);
        const QByteArray bytes = Read(File());
        ASSERT_TRUE(bytes.startsWith("[learner]\n")) << "round " << round << ": " << bytes.data();
        ASSERT_TRUE(ReadSetting("learner/listenOnly", false)) << "round " << round;
    }
    EXPECT_EQ(ProblemOf(StoreSetting("learner/standardSpelling", true)), std::nullopt);
    EXPECT_TRUE(StoredLearnerOptions().listenOnly);
}

// What the settings file is swapped with, over and over, while choices are
// stored: a link to another program's file, or another user's file beside
// it. `make` puts it at `partner` and names the file whose bytes are
// foreign, if it is not the partner itself.
struct SwapRow {
    const char* name;
    std::function<QString(const QString& partner, const QString& config)> make;
    bool needsRoot = false;
};

void PrintTo(const SwapRow& row, std::ostream* out) {
    *out << row.name;
}

const QByteArray kForeignSettings = "[other]\nsecret=42\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const SwapRow kSwaps[] = {
    {"LinkToAnotherProgramsFile",
     [](const QString& partner, const QString& config) {
         const QString other = config + QStringLiteral("/other.conf");
         WriteFile(other, kForeignSettings);
         QFile::link(other, partner);
         return other;
     }},
    {"AnotherUsersFile",
     [](const QString& partner, const QString&) {
         WriteFile(partner, kForeignSettings);
         // nobody
         [[maybe_unused]] const int changed =
             ::chown(partner.toLocal8Bit().constData(), 65534, 65534);
         return QString();
     },
     true},
};

// Shared with the swapping process.
struct Swapper {
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
};

// A second process that swaps the two names with renameat2(RENAME_EXCHANGE)
// as fast as it can until told to stop.
pid_t StartSwapping(const std::string& one, const std::string& other, Swapper* swapper) {
    const pid_t child = ::fork();
    if (child == 0) {
        while (!swapper->stop.load()) {
            if (::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0) {
                swapper->swaps.fetch_add(1);
            }
        }
        ::_exit(0);
    }
    return child;
}

bool Ended(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) == child;
}

// Waits for `holds`, at most a minute.
bool WaitFor(const std::function<bool()>& holds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

ino_t InodeAt(const QString& path) {
    struct stat info {};
    return ::lstat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

class SwappedWhileStoring : public SettingsFile, public testing::WithParamInterface<SwapRow> {};

// Whatever the name holds at each moment, nothing is written through a link
// or into the other file, not a byte of it is lost, none of its lines get
// into the learner's file, and every key the learner had is still there.
TEST_P(SwappedWhileStoring, NoForeignByteChangesAndNoKeyOfTheLearnersIsLost) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const QByteArray learners = "[learner]\nspeak=false\n\n[practice]\nreview=true\nupTo=100\n";
    Write(File(), learners);
    const QString partner = Folder() + QStringLiteral("/swapped");
    const QString foreign = GetParam().make(partner, Config());
    const Snapshot foreignBefore = Take(foreign);
    const Snapshot partnerBefore = Take(partner);
    const ino_t partnerInode = InodeAt(partner);

    void* shared =
        ::mmap(nullptr, sizeof(Swapper), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* swapper = new (shared) Swapper;
    const pid_t child = StartSwapping(File().toStdString(), partner.toStdString(), swapper);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitFor([swapper] { return swapper->swaps.load() > 0; }));

    // Until 200 choices were written, each onto a fresh read of the file;
    // a store that meets the partner in the file's place is refused.
    constexpr int kStored = 200;
    constexpr int kMostTries = 20000;
    int stored = 0;
    int tries = 0;
    for (; stored < kStored && tries < kMostTries; ++tries) {
        // The swapper is at work at each store, not waiting for a processor.
        const long seen = swapper->swaps.load();
        ASSERT_TRUE(WaitFor([swapper, seen] { return swapper->swaps.load() > seen; }));
        const Status store = StoreSetting("learner/speak", tries % 2 == 0);
        if (store) {
            ++stored;
        } else {
            EXPECT_NE(store.Error().message.find(Folder().toStdString()), std::string::npos)
                << store.Error().message;
        }
    }
    const long swaps = swapper->swaps.load();
    RecordProperty("tries", tries);
    RecordProperty("swaps", static_cast<int>(swaps));
    swapper->stop = true;
    ASSERT_TRUE(WaitFor([child] { return Ended(child); }));
    ::munmap(shared, sizeof(Swapper));

    // Both names hold what they held between them: the foreign one as it was.
    EXPECT_EQ(stored, kStored) << "in " << tries << " tries, with " << swaps << " swaps";
    const QStringList names = QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    ASSERT_EQ(names, (QStringList{QStringLiteral("swapped"), QStringLiteral("tavro.conf")}));
    const bool swappedLast = InodeAt(File()) == partnerInode;
    const QString foreignNow = swappedLast ? File() : partner;
    const QString learnersNow = swappedLast ? partner : File();
    EXPECT_EQ(InodeAt(foreignNow), partnerInode);
    EXPECT_EQ(Take(foreignNow), partnerBefore);
    if (!foreign.isEmpty()) {
        EXPECT_EQ(Take(foreign), foreignBefore);
    }

    const Snapshot mine = Take(learnersNow);
    EXPECT_TRUE(S_ISREG(mine.mode));
    EXPECT_EQ(mine.owner, ::geteuid());
    for (const char* line : {"[learner]\n", "[practice]\n", "review=true\n", "upTo=100\n"}) {
        EXPECT_TRUE(mine.bytes.contains(line)) << line << " in " << mine.bytes.constData();
    }
    EXPECT_TRUE(mine.bytes.contains("speak=true\n") || mine.bytes.contains("speak=false\n"))
        << mine.bytes.constData();
    EXPECT_FALSE(mine.bytes.contains("secret")) << mine.bytes.constData();
}

INSTANTIATE_TEST_SUITE_P(Partners, SwappedWhileStoring, testing::ValuesIn(kSwaps),
                         [](const testing::TestParamInfo<SwapRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::learn
