// The progress file as a hostile or careless environment leaves it, on real
// SQLite files: another program's lock, links into other files, another
// user's file, a journal that is a folder, a read-only medium, two windows
// and two first starts at once, a full disk. Each case checks that nothing
// of the learner's or anybody else's changed unless it was meant to, and the
// files' modes.
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "tests/support/file_snapshot.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

using test::Snapshot;
using test::Take;

constexpr uid_t kNobody = 65534;

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

AnswerRecord Answer(Language language, int number, bool right) {
    return {.language = language,
            .number = number,
            .typed = std::to_string(right ? number : number + 1),
            .right = right,
            .answeredAtMs = 1'765'843'200'000 + number,
            .localDay = "2026-12-16",
            .seconds = 1.5,
            .upTo = 0,
            .steady = false,
            .review = true};
}

mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(Native(path).c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A read of the file by a connection of the test's own, opened read-only.
QVariant Value(const QString& path, const QString& statement) {
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "look");
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next()) {
                value = query.value(0);
            }
        }
    }
    QSqlDatabase::removeDatabase("look");
    return value;
}

int StoredAnswers(const QString& path) {
    return Value(path, QStringLiteral("SELECT COUNT(*) FROM answers")).toInt();
}

QString Writer() {
    return QStringLiteral(TAVRO_PROGRESS_WRITER);
}

// A new mount namespace of this test's process alone (root only), where a
// file system mounted for the test is seen by nobody else.
bool InPrivateMountNamespace() {
    static const bool entered = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

class HostileFiles : public testing::Test {
  public:
    ~HostileFiles() override {
        for (QProcess* holder : holders_) {
            holder->closeWriteChannel();
            holder->waitForFinished(20000);
            delete holder;
        }
        // The folders must be removable whatever a test made of them.
        ::chmod(Native(Folder()).c_str(), 0700);
    }

    [[nodiscard]] QString Folder() const { return home.filePath(QStringLiteral("data/tavro")); }
    [[nodiscard]] QString Path() const { return Folder() + QStringLiteral("/progress.sqlite"); }
    [[nodiscard]] QString Other(const char* name) const {
        return home.filePath(QString::fromLatin1(name));
    }

    void StoreAnswers(int count) {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (int number = 0; number < count; ++number) {
            ASSERT_TRUE((*opened)->Record(Answer(kEnglish, number, number % 2 == 0), {}));
        }
    }

    [[nodiscard]] QStringList KeptAside() const {
        return QDir(Folder()).entryList({QStringLiteral("progress.sqlite.damaged-*")});
    }

    // Another program that takes the file for itself (or only its right to
    // write) until the test ends.
    void HoldTheFile(const QString& how = QStringLiteral("hold")) {
        auto* holder = new QProcess;
        holders_.push_back(holder);
        holder->start(Writer(), {Path(), how});
        ASSERT_TRUE(holder->waitForStarted(20000));
        QByteArray said;
        while (!said.contains("\n") && holder->state() == QProcess::Running) {
            holder->waitForReadyRead(20000);
            said += holder->readAllStandardOutput();
        }
        ASSERT_EQ(said, "held\n");
    }

    void ReleaseTheFile() {
        for (QProcess* holder : holders_) {
            holder->closeWriteChannel();
            ASSERT_TRUE(holder->waitForFinished(20000));
        }
    }

    QTemporaryDir home;

  private:
    std::vector<QProcess*> holders_;
};

// What spoils the file's place, the words that say so, the paths that must
// be left exactly as they were, and what must hold once the spoiler is gone.
struct HostileRow {
    const char* name;
    std::function<void(HostileFiles& test)> make;
    const char* says;
    std::function<QStringList(const HostileFiles& test)> guarded;
    bool needsRoot = false;
};

void PrintTo(const HostileRow& row, std::ostream* out) {
    *out << row.name;
}

class HostilePlace : public HostileFiles, public testing::WithParamInterface<HostileRow> {};

void MakeDatabase(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes(text TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO notes VALUES ('another program''s')"));
    }
    QSqlDatabase::removeDatabase("other");
}

void MakeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const HostileRow kHostile[] = {
    {"LockHeldByAnotherProgram",
     [](HostileFiles& test) {
         test.StoreAnswers(79);
         test.HoldTheFile();
     },
     "is in use by another program",
     [](const HostileFiles& test) { return QStringList{test.Path()}; }},
    {"LinkToAnotherProgramsDatabase",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         QDir().mkpath(place.Folder());
         MakeDatabase(place.Other("other-app.db"));
         QFile::link(place.Other("other-app.db"), place.Path());
     },
     "is a symbolic link",
     [](const HostileFiles& test) {
         const HostileFiles& place = test;
         return QStringList{place.Path(), place.Other("other-app.db"),
                            place.Other("other-app.db-wal"), place.Other("other-app.db-shm")};
     }},
    {"LinkToATextFile",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         QDir().mkpath(place.Folder());
         MakeFile(place.Other("notes.txt"), {});
         QFile::link(place.Other("notes.txt"), place.Path());
     },
     "is a symbolic link",
     [](const HostileFiles& test) {
         const HostileFiles& place = test;
         return QStringList{place.Path(), place.Other("notes.txt")};
     }},
    {"JournalLinkedToAnotherFile",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         place.StoreAnswers(3);
         MakeFile(place.Other("notes.txt"), "the learner's notes\n");
         QFile::link(place.Other("notes.txt"), place.Path() + QStringLiteral("-wal"));
     },
     "is a symbolic link",
     [](const HostileFiles& test) {
         const HostileFiles& place = test;
         return QStringList{place.Path(), place.Other("notes.txt")};
     }},
    {"FolderLinkedElsewhere",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         QDir().mkpath(place.Other("elsewhere"));
         QDir().mkpath(QFileInfo(place.Folder()).path());
         QFile::link(place.Other("elsewhere"), place.Folder());
     },
     "is a symbolic link",
     [](const HostileFiles& test) {
         const HostileFiles& place = test;
         return QStringList{place.Other("elsewhere"), place.Path()};
     }},
    {"AnotherUsersFile",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         place.StoreAnswers(4);
         [[maybe_unused]] const int given = ::chown(Native(place.Path()).c_str(), kNobody, kNobody);
     },
     "belongs to another user", [](const HostileFiles& test) { return QStringList{test.Path()}; },
     true},
    // The owner is what counts: another user's file in the learner's group.
    {"AnotherUsersFileInTheLearnersGroup",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         place.StoreAnswers(4);
         [[maybe_unused]] const int given =
             ::chown(Native(place.Path()).c_str(), kNobody, ::getegid());
     },
     "belongs to another user", [](const HostileFiles& test) { return QStringList{test.Path()}; },
     true},
    {"JournalIsAFolder",
     [](HostileFiles& test) {
         HostileFiles& place = test;
         place.StoreAnswers(5);
         QDir().mkpath(place.Path() + QStringLiteral("-wal"));
     },
     "is a folder",
     [](const HostileFiles& test) {
         const HostileFiles& place = test;
         return QStringList{place.Path(), place.Path() + QStringLiteral("-wal")};
     }},
};

// Nothing is written, renamed or tightened: the learner is told once why,
// and the quiz goes on.
TEST_P(HostilePlace, IsRefusedAndLeavesEveryFileAsItWas) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    GetParam().make(*this);
    if (HasFatalFailure()) {
        return;
    }
    std::vector<Snapshot> before;
    const QStringList guarded = GetParam().guarded(*this);
    for (const QString& path : guarded) {
        before.push_back(Take(path));
    }
    const int storedBefore = QFileInfo(Path()).isFile() ? StoredAnswers(Path()) : 0;

    auto opened = OpenProgressStore(Path());

    ASSERT_FALSE(opened);
    const std::string& said = opened.Error().message;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    EXPECT_NE(said.find("The quiz goes on without storing it."), std::string::npos) << said;
    EXPECT_EQ(said.find("SQLite"), std::string::npos) << said;
    for (qsizetype index = 0; index < guarded.size(); ++index) {
        EXPECT_EQ(Take(guarded[index]), before[static_cast<std::size_t>(index)])
            << guarded[index].toStdString();
    }
    EXPECT_TRUE(KeptAside().isEmpty()) << KeptAside().join(' ').toStdString();
    ReleaseTheFile();
    if (storedBefore > 0) {
        EXPECT_EQ(StoredAnswers(Path()), storedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, HostilePlace, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileRow>& info) {
                             return std::string(info.param.name);
                         });

// Once the other program lets go, the file is used again, all of it.
TEST_F(HostileFiles, AFileHeldByAnotherProgramIsUsedOnceItIsLetGo) {
    StoreAnswers(79);
    HoldTheFile();
    ASSERT_FALSE(OpenProgressStore(Path()));
    ReleaseTheFile();
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 80, true), {}));
    opened->reset();
    EXPECT_EQ(StoredAnswers(Path()), 80);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// A file of the older schema in the progress file's place, the learner's own.
void PutOldFile(const HostileFiles& test) {
    ASSERT_TRUE(QDir().mkpath(test.Folder()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_V1_FILE), test.Path()));
    ASSERT_TRUE(QFile::setPermissions(test.Path(), QFile::ReadOwner | QFile::WriteOwner));
}

// The older file is brought up only by a store that has it to itself: while
// another program holds it, it keeps every byte and its version; let go, it
// is brought up, private, and stores.
TEST_F(HostileFiles, AnOlderFileHeldByAnotherProgramIsBroughtUpOnceItIsLetGo) {
    PutOldFile(*this);
    const QByteArray before = Take(Path()).bytes;
    HoldTheFile();
    const auto refused = OpenProgressStore(Path());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().message.find("is in use by another program"), std::string::npos)
        << refused.Error().message;
    ReleaseTheFile();
    EXPECT_EQ(Take(Path()).bytes, before);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA user_version")).toInt(), 1);
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 80, true), {}));
    opened->reset();
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(ModeOf(Path()), 0600U);
    EXPECT_EQ(ModeOf(Folder()), 0700U);
}

// A full disk stops the bringing up: the file keeps every byte and its
// version, the learner reads that the disk is full, and once there is room
// the next start brings it up with every answer.
TEST_F(HostileFiles, AnOlderFileOnAFullDiskIsLeftWholeAndBroughtUpOnceThereIsRoom) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    QDir().mkpath(Folder());
    ASSERT_EQ(::mount("tmpfs", Native(Folder()).c_str(), "tmpfs", 0, "size=1m,mode=0700"), 0);
    PutOldFile(*this);
    const QByteArray before = Take(Path()).bytes;
    const int answersBefore = StoredAnswers(Path());
    const QString filler = Folder() + QStringLiteral("/filler");
    {
        QFile fill(filler);
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    const auto refused = OpenProgressStore(Path());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().message.find("the disk is full"), std::string::npos)
        << refused.Error().message;
    EXPECT_EQ(Take(Path()).bytes, before);
    EXPECT_TRUE(KeptAside().isEmpty());
    ASSERT_TRUE(QFile::remove(filler));
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 80, true), {}));
    }
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(StoredAnswers(Path()), answersBefore + 1);
    EXPECT_EQ(ModeOf(Path()), 0600U);
    ::umount(Native(Folder()).c_str());
}

// An answer while another program writes is waited for a while, then said
// in plain words; nothing is set aside, and the next answer is stored once
// the other program is done.
TEST_F(HostileFiles, AnAnswerWhileAnotherProgramWritesIsTriedAgainWithTheNext) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kDutch, 1, true), {}));
    HoldTheFile(QStringLiteral("hold-writes"));
    const Status held = (*opened)->Record(Answer(kDutch, 2, true), {});
    ASSERT_FALSE(held);
    EXPECT_NE(held.Error().message.find("in use by another program"), std::string::npos)
        << held.Error().message;
    EXPECT_NE(held.Error().message.find("The next answer will be tried again."), std::string::npos)
        << held.Error().message;
    EXPECT_TRUE(KeptAside().isEmpty());
    ReleaseTheFile();
    ASSERT_TRUE((*opened)->Record(Answer(kDutch, 3, true), {}));
    opened->reset();
    EXPECT_EQ(Value(Path(), QStringLiteral("SELECT group_concat(number) FROM answers")).toString(),
              QStringLiteral("1,3"));
}

// The folder 0700 and the files 0600 whatever the umask: another user
// cannot read the answers.
TEST_F(HostileFiles, NewFilesAreTheLearnersAloneWhateverTheUmask) {
    const mode_t umask = ::umask(0);
    auto opened = OpenProgressStore(Path());
    ::umask(umask);
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kFrench, 917, false), {}));
    EXPECT_EQ(ModeOf(Folder()), 0700U);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = Path() + QString::fromLatin1(suffix);
        ASSERT_TRUE(QFileInfo::exists(file)) << suffix;
        EXPECT_EQ(ModeOf(file), 0600U) << suffix;
    }
    if (::geteuid() == 0) {
        ::chmod(Native(home.path()).c_str(), 0755);
        ::chmod(Native(home.filePath(QStringLiteral("data"))).c_str(), 0755);
        QProcess reader;
        reader.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral("cat"), Path()});
        ASSERT_TRUE(reader.waitForFinished(20000));
        EXPECT_NE(reader.exitCode(), 0);
        EXPECT_TRUE(reader.readAllStandardOutput().isEmpty());
    }
}

// A looser file and folder of an earlier run are tightened, their answers
// kept: the group's access goes as well as others'.
TEST_F(HostileFiles, ALooserFileIsTightenedAndKept) {
    struct Looser {
        mode_t folder;
        mode_t file;
    };
    for (const Looser looser : {Looser{0755, 0644}, Looser{0750, 0640}, Looser{0705, 0604}}) {
        SCOPED_TRACE(testing::Message() << std::oct << looser.folder << " " << looser.file);
        StoreAnswers(6);
        ::chmod(Native(Folder()).c_str(), looser.folder);
        ::chmod(Native(Path()).c_str(), looser.file);
        ::chmod(Native(Path() + QStringLiteral("-wal")).c_str(), looser.file);
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        EXPECT_EQ(ModeOf(Folder()), 0700U);
        EXPECT_EQ(ModeOf(Path()), 0600U);
        EXPECT_EQ(ModeOf(Path() + QStringLiteral("-wal")), 0600U);
        opened->reset();
        EXPECT_EQ(StoredAnswers(Path()), 6);
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
    }
}

// An intact file whose journal holds answers not yet in the file, with no
// index of the journal beside it, on a medium mounted read-only: My progress
// and the export read all of it and write nothing there.
TEST_F(HostileFiles, AnIntactFileOnAReadOnlyMediumIsRead) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a read-only medium in a namespace of its own";
    }
    const QString medium = home.filePath(QStringLiteral("medium"));
    QDir().mkpath(medium);
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (int number = 1; number <= 6; ++number) {
            ASSERT_TRUE((*opened)->Record(Answer(kGerman, number, number != 3), {}));
        }
        // Copied while the store is open: the answers are in the journal.
        ASSERT_TRUE(QFile::copy(Path(), medium + QStringLiteral("/progress.sqlite")));
        ASSERT_TRUE(QFile::copy(Path() + QStringLiteral("-wal"),
                                medium + QStringLiteral("/progress.sqlite-wal")));
    }
    ASSERT_EQ(::mount(Native(medium).c_str(), Native(medium).c_str(), nullptr, MS_BIND, nullptr),
              0);
    ASSERT_EQ(::mount(nullptr, Native(medium).c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                      nullptr),
              0);
    const QString onMedium = medium + QStringLiteral("/progress.sqlite");
    const QStringList listed = QDir(medium).entryList(QDir::Files);

    const QString csv = home.filePath(QStringLiteral("progress.csv"));
    const Status exported = ExportProgressCsv(onMedium, csv);
    // The My progress window's own reader.
    Result<std::unique_ptr<ProgressReader>> reader = ProgressReader::Open(onMedium);
    const Result<RangeFigures> figures =
        reader ? (*reader)->Range(kGerman, Kind::Numbers, Span::kAll, QDate(2026, 12, 16))
               : Result<RangeFigures>(reader.Error());
    const Result<std::vector<MissedNumber>> missed =
        reader ? (*reader)->MostMissed(kGerman, Kind::Numbers)
               : Result<std::vector<MissedNumber>>(reader.Error());
    reader = Failure{};

    ::umount(Native(medium).c_str());
    ASSERT_TRUE(figures) << figures.Error().message;
    ASSERT_EQ(figures->periods.size(), 1U);
    EXPECT_EQ(figures->periods[0].answers, 6);
    EXPECT_EQ(figures->periods[0].right, 5);
    ASSERT_TRUE(exported) << exported.Error().message;
    EXPECT_EQ(Take(csv).bytes.count('\n'), 7);
    ASSERT_TRUE(missed) << missed.Error().message;
    ASSERT_EQ(missed->size(), 1U);
    EXPECT_EQ(missed->front().number, 3);
    EXPECT_EQ(QDir(medium).entryList(QDir::Files), listed);
}

// Two programs store at once, each answer in its own transaction: all are kept.
TEST_F(HostileFiles, TwoProgramsStoringAtOnceKeepEveryAnswer) {
    StoreAnswers(1);
    QProcess first, second;
    first.start(Writer(), {Path(), QStringLiteral("write"), QStringLiteral("150")});
    second.start(Writer(), {Path(), QStringLiteral("write"), QStringLiteral("150")});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().right(300).toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().right(300).toStdString();
    EXPECT_EQ(StoredAnswers(Path()), 301);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// Two windows started at the same moment on a missing file both store.
TEST_F(HostileFiles, TwoFirstStartsAtOnceBothStore) {
    for (int trial = 0; trial < 8; ++trial) {
        QDir(home.filePath(QStringLiteral("data"))).removeRecursively();
        QProcess first, second;
        first.start(Writer(), {Path(), QStringLiteral("write"), QStringLiteral("5")});
        second.start(Writer(), {Path(), QStringLiteral("write"), QStringLiteral("5")});
        ASSERT_TRUE(first.waitForFinished(60000));
        ASSERT_TRUE(second.waitForFinished(60000));
        ASSERT_EQ(first.exitCode(), 0)
            << trial << ": " << first.readAllStandardOutput().toStdString();
        ASSERT_EQ(second.exitCode(), 0)
            << trial << ": " << second.readAllStandardOutput().toStdString();
        ASSERT_EQ(StoredAnswers(Path()), 10) << trial;
        EXPECT_EQ(ModeOf(Path()), 0600U) << trial;
    }
}

// Window A misses English 854, window B then French 917, and A goes on: the
// stored queue holds both, each as its window last left it.
TEST_F(HostileFiles, TwoWindowsKeepEachOthersMissedNumbers) {
    auto windowA = OpenProgressStore(Path());
    auto windowB = OpenProgressStore(Path());
    ASSERT_TRUE(windowA && windowB);
    const ReviewItem missedInA{
        .language = kEnglish, .number = 854, .questionsToWait = 3, .rightInARow = 0};
    const ReviewItem missedInB{
        .language = kFrench, .number = 917, .questionsToWait = 3, .rightInARow = 0};
    ASSERT_TRUE((*windowA)->Record(Answer(kEnglish, 854, false), {missedInA}));
    ASSERT_TRUE((*windowB)->Record(Answer(kFrench, 917, false), {missedInB}));
    ReviewItem nearer = missedInA;
    nearer.questionsToWait = 2;
    ASSERT_TRUE((*windowA)->Record(Answer(kEnglish, 12, true), {nearer}));
    windowA->reset();
    windowB->reset();

    auto next = OpenProgressStore(Path());
    ASSERT_TRUE(next) << next.Error().message;
    const std::vector<ReviewItem> queue = (*next)->StoredReviewQueue().Value();
    ASSERT_EQ(queue.size(), 2U);
    EXPECT_EQ(queue[0].number, 854);
    EXPECT_EQ(queue[0].questionsToWait, 2);
    EXPECT_EQ(queue[1].number, 917);
    EXPECT_EQ(queue[1].language, kFrench);
    EXPECT_EQ(StoredAnswers(Path()), 3);
}

// A number that leaves one window's queue leaves the file's, and only it.
TEST_F(HostileFiles, ANumberLeavingTheQueueLeavesOnlyItself) {
    auto windowA = OpenProgressStore(Path());
    auto windowB = OpenProgressStore(Path());
    ASSERT_TRUE(windowA && windowB);
    const ReviewItem sixty{
        .language = kItalian, .number = 60, .questionsToWait = 3, .rightInARow = 0};
    const ReviewItem seventy{
        .language = kItalian, .number = 70, .questionsToWait = 3, .rightInARow = 0};
    ASSERT_TRUE((*windowA)->Record(Answer(kItalian, 60, false), {sixty}));
    ASSERT_TRUE((*windowB)->Record(Answer(kItalian, 70, false), {seventy}));
    ASSERT_TRUE((*windowA)->Record(Answer(kItalian, 60, true), {}));
    EXPECT_EQ(Value(Path(), QStringLiteral("SELECT group_concat(number) FROM review_queue"))
                  .toString()
                  .toStdString(),
              "70");
}

// The names a set-aside file could take in the next seconds are taken
// already: none of them is overwritten, and the damaged file is kept too.
TEST_F(HostileFiles, ADamagedFileNeverReplacesOneKeptAsideBefore) {
    QDir().mkpath(Folder());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList taken;
    for (int second = 0; second < 3; ++second) {
        taken.append(Path() + QStringLiteral(".damaged-") +
                     now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss")));
        MakeFile(taken.back(), "kept aside before " + QByteArray::number(second));
    }
    MakeFile(Path(), "not a database, but the learner's");
    const auto opened = OpenProgressStore(Path());
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Error().message.find("is damaged; it was kept as"), std::string::npos)
        << opened.Error().message;
    for (int second = 0; second < 3; ++second) {
        EXPECT_EQ(Take(taken[second]).bytes, "kept aside before " + QByteArray::number(second));
    }
    const QStringList aside = KeptAside();
    ASSERT_EQ(aside.size(), 4) << aside.join(' ').toStdString();
    QStringList newOnes = aside;
    for (const QString& before : taken) {
        newOnes.removeAll(QFileInfo(before).fileName());
    }
    ASSERT_EQ(newOnes.size(), 1);
    EXPECT_EQ(Take(Folder() + "/" + newOnes.front()).bytes, "not a database, but the learner's");
}

// A disk that fills: the answer is not stored, the learner is told so in
// plain words, nothing is set aside; once there is room the next answer is
// stored, with every one before it.
TEST_F(HostileFiles, AFullDiskStopsOneAnswerAndTheNextIsStoredOnceThereIsRoom) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    QDir().mkpath(Folder());
    ASSERT_EQ(::mount("tmpfs", Native(Folder()).c_str(), "tmpfs", 0, "size=1m,mode=0700"), 0);
    const QString filler = Folder() + QStringLiteral("/filler");
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        ASSERT_TRUE((*opened)->Record(Answer(kSwedish, 1, true), {}));
        {
            QFile fill(filler);
            ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        }
        Status recorded;
        int tried = 2;
        // The journal may hold a few answers more before the disk refuses.
        for (; tried < 200 && (recorded = (*opened)->Record(Answer(kSwedish, tried, true), {}));
             ++tried) {
        }
        ASSERT_FALSE(recorded) << "the disk never filled";
        EXPECT_NE(recorded.Error().message.find("the disk is full"), std::string::npos)
            << recorded.Error().message;
        EXPECT_NE(recorded.Error().message.find("the next answer will be tried again"),
                  std::string::npos)
            << recorded.Error().message;
        EXPECT_EQ(recorded.Error().message.find("SQLite"), std::string::npos);
        EXPECT_EQ(recorded.Error().message.find("database or disk is full"), std::string::npos);
        EXPECT_TRUE(KeptAside().isEmpty());
        ASSERT_TRUE(QFile::remove(filler));
        const Status again = (*opened)->Record(Answer(kSwedish, 500, true), {});
        EXPECT_TRUE(again) << again.Error().message;
        opened->reset();
        EXPECT_EQ(StoredAnswers(Path()), tried);
        EXPECT_EQ(Value(Path(), QStringLiteral("SELECT MAX(number) FROM answers")).toInt(), 500);
        EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    }
    ::umount(Native(Folder()).c_str());
}

// Another program swaps the progress file with a link to its own database,
// back and forth, while the quiz opens the store again and again: the link
// is never followed, the other database is never written, and every answer
// the store said it kept is in the learner's file.
TEST_F(HostileFiles, ALinkSwappedInAndOutOfTheFilesPlaceIsNeverWrittenThrough) {
    StoreAnswers(1);
    const QString other = Other("other-app.db");
    MakeDatabase(other);
    const QString link = Folder() + QStringLiteral("/swap");
    ASSERT_TRUE(QFile::link(other, link));
    const Snapshot otherBefore = Take(other);
    const std::string file = Native(Path());
    const std::string swapped = Native(link);
    std::array<int, 2> started{};
    ASSERT_EQ(::pipe(started.data()), 0);
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE);
        [[maybe_unused]] const ssize_t said = ::write(started[1], "s", 1);
        for (;;) {
            ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE);
        }
    }
    char swapping = 0;
    ASSERT_EQ(::read(started[0], &swapping, 1), 1);
    ::close(started[0]);
    ::close(started[1]);
    int kept = 1;
    int refused = 0;
    // At least 400 opens, and on a busy machine as many more as it takes
    // the swapper to be seen both ways.
    QElapsedTimer racing;
    racing.start();
    for (int open = 0; open < 400 || ((kept < 2 || refused < 1) && racing.elapsed() < 30000);
         ++open) {
        auto opened = OpenProgressStore(Path());
        if (opened && (*opened)->Record(Answer(kDutch, open, true), {})) {
            ++kept;
        } else {
            ++refused;
        }
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    // The file may have been left under the link's name, away from its
    // journal, which keeps to the file's name.
    if (QFileInfo(Path()).isSymLink()) {
        ASSERT_EQ(::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE),
                  0);
    }
    const QString learners = Path();
    EXPECT_EQ(Take(other), otherBefore);
    EXPECT_EQ(Value(other, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt(), 1);
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral("-wal")));
    EXPECT_EQ(StoredAnswers(learners), kept);
    EXPECT_EQ(Value(learners, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    // Both ways were taken: the race was run, not avoided.
    EXPECT_GT(kept, 1);
    EXPECT_GT(refused, 0);
}

// ---- A full disk at the first start, and the queue kept across a full disk.

// Fills the file system under `folder` with one file of blocks, then with
// empty files until no inode is left either: nothing more can be made.
void FillDisk(const QString& folder) {
    {
        QFile fill(folder + QStringLiteral("/filler"));
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    for (int made = 0; made < 100000; ++made) {
        QFile empty(folder + QStringLiteral("/empty-%1").arg(made));
        if (!empty.open(QIODevice::WriteOnly)) {
            return;
        }
    }
    FAIL() << "the disk never filled";
}

void FreeDisk(const QString& folder) {
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("filler"), QStringLiteral("empty-*")})) {
        QFile::remove(folder + QStringLiteral("/") + name);
    }
}

// Where the small disk is mounted, as the first start meets it: above the
// program's folder (which cannot be made), on the folder itself (where the
// empty file cannot be made), or on the folder with room for the files'
// names and `roomLeft` bytes: none for the first page, room for the first
// pages but not for the journal's index (SQLite says only "disk I/O
// error"), room for the index but not for the tables.
struct FullAtStart {
    const char* name;
    bool diskIsTheFolder;
    bool inodesLeft;
    qint64 roomLeft = 0;
};

void PrintTo(const FullAtStart& row, std::ostream* out) {
    *out << row.name;
}

class FullDiskAtStart : public HostileFiles, public testing::WithParamInterface<FullAtStart> {
  protected:
    ~FullDiskAtStart() override {
        if (!mounted_.isEmpty()) {
            ::umount(Native(mounted_).c_str());
        }
    }
    void Mount(const QString& at) {
        ASSERT_TRUE(QDir().mkpath(at));
        ASSERT_EQ(
            ::mount("tmpfs", Native(at).c_str(), "tmpfs", 0, "size=1m,nr_inodes=64,mode=0700"), 0);
        mounted_ = at;
    }

  private:
    QString mounted_;
};

// The learner is told that the disk is full, not that a file cannot be
// made or written; nothing is set aside, and once there is room the next
// start keeps the answers.
TEST_P(FullDiskAtStart, IsNamedAndTheNextStartKeepsTheAnswers) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    const FullAtStart& row = GetParam();
    const QString disk = row.diskIsTheFolder ? Folder() : QFileInfo(Folder()).path();
    Mount(disk);
    if (HasFatalFailure()) {
        return;
    }
    FillDisk(disk);
    if (row.inodesLeft) {
        QFile::remove(disk + QStringLiteral("/empty-0"));
        QFile::remove(disk + QStringLiteral("/empty-1"));
        QFile::remove(disk + QStringLiteral("/empty-2"));
        QFile::remove(disk + QStringLiteral("/empty-3"));
    }
    if (row.roomLeft > 0) {
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.resize(filler.size() - row.roomLeft));
    }

    const auto opened = OpenProgressStore(Path());

    ASSERT_FALSE(opened);
    const std::string& said = opened.Error().message;
    // The one reason given: "... cannot be made: the disk is full." or
    // "... cannot be written: the disk is full.", then what comes next.
    EXPECT_NE(said.find(": the disk is full.\nThe quiz goes on without storing it."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("SQLite"), std::string::npos) << said;
    EXPECT_EQ(said.find("I/O"), std::string::npos) << said;
    EXPECT_TRUE(KeptAside().isEmpty()) << KeptAside().join(' ').toStdString();

    FreeDisk(disk);
    auto again = OpenProgressStore(Path());
    ASSERT_TRUE(again) << again.Error().message;
    ASSERT_TRUE((*again)->Record(Answer(kPortuguese, 21, true), {}));
    again->reset();
    EXPECT_EQ(StoredAnswers(Path()), 1);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Places, FullDiskAtStart,
                         testing::Values(FullAtStart{"NoRoomForTheFolder", false, false},
                                         FullAtStart{"NoRoomForTheFile", true, false},
                                         FullAtStart{"NoRoomForTheFirstPages", true, true},
                                         FullAtStart{"NoRoomForTheJournalsIndex", true, true, 8192},
                                         FullAtStart{"NoRoomForTheTables", true, true, 40960}),
                         [](const testing::TestParamInfo<FullAtStart>& info) {
                             return std::string(info.param.name);
                         });

// A number missed while the disk is full goes into the queue with the next
// answer stored once there is room, though the queue the quiz hands over
// then is the same as the one that could not be stored: what the file
// holds is what the store knows to have committed, never what it only tried.
TEST_F(HostileFiles, ANumberMissedOnAFullDiskIsQueuedOnceThereIsRoom) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    QDir().mkpath(Folder());
    ASSERT_EQ(
        ::mount("tmpfs", Native(Folder()).c_str(), "tmpfs", 0, "size=1m,nr_inodes=64,mode=0700"),
        0);
    const ReviewItem earlier{
        .language = kDutch, .number = 13, .questionsToWait = 2, .rightInARow = 0};
    const ReviewItem missed{
        .language = kGerman, .number = 47, .questionsToWait = 3, .rightInARow = 0};
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        ASSERT_TRUE((*opened)->Record(Answer(kDutch, 13, false), {earlier}));
        FillDisk(Folder());
        // The journal may take a few answers more before the disk refuses.
        Status refused;
        for (int number = 100; number < 300 && refused; ++number) {
            refused = (*opened)->Record(Answer(kEnglish, number, true), {earlier});
        }
        ASSERT_FALSE(refused) << "the disk never filled";
        const Status recorded = (*opened)->Record(Answer(kGerman, 47, false), {earlier, missed});
        ASSERT_FALSE(recorded) << "the disk had room again";
        ASSERT_NE(recorded.Error().message.find("the disk is full"), std::string::npos)
            << recorded.Error().message;
        FreeDisk(Folder());
        // An answer of another language leaves the queue as it was.
        const Status again = (*opened)->Record(Answer(kEnglish, 5, true), {earlier, missed});
        ASSERT_TRUE(again) << again.Error().message;
    }
    auto next = OpenProgressStore(Path());
    ASSERT_TRUE(next) << next.Error().message;
    const Result<std::vector<ReviewItem>> queue = (*next)->StoredReviewQueue();
    ASSERT_TRUE(queue) << queue.Error().message;
    ASSERT_EQ(queue->size(), 2U);
    EXPECT_EQ((*queue)[0].language, kDutch);
    EXPECT_EQ((*queue)[0].number, 13);
    EXPECT_EQ((*queue)[1].language, kGerman);
    EXPECT_EQ((*queue)[1].number, 47);
    EXPECT_EQ((*queue)[1].questionsToWait, 3);
    next->reset();
    EXPECT_EQ(
        Value(Path(), QStringLiteral("SELECT COUNT(*) FROM answers WHERE number = 5")).toInt(), 1);
    EXPECT_EQ(
        Value(Path(), QStringLiteral("SELECT COUNT(*) FROM answers WHERE number = 13")).toInt(), 1);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    ::umount(Native(Folder()).c_str());
}

// Exports onto the program's own files and through links: the places the
// program gives the export, as app/ gives them (the progress file and its
// journals, the settings file and both folders), and a store left open, so
// that its journals are there.
class HostileExports : public HostileFiles {
  public:
    [[nodiscard]] QString SettingsFolder() const {
        return home.filePath(QStringLiteral("config/tavro"));
    }
    [[nodiscard]] QString Settings() const {
        return SettingsFolder() + QStringLiteral("/tavro.conf");
    }
    [[nodiscard]] QString Out(const QString& name = {}) const {
        return home.filePath(QStringLiteral("out/") + name);
    }

    [[nodiscard]] NeverWritten Never() const {
        NeverWritten never;
        for (const QString& file :
             {Path(), Path() + QStringLiteral("-wal"), Path() + QStringLiteral("-shm"),
              Path() + QStringLiteral("-journal"), Settings()}) {
            never.files.push_back(Native(file));
        }
        never.folders = {Native(Folder()), Native(SettingsFolder())};
        return never;
    }

    void MakeOwnFiles() {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        store_ = std::move(*opened);
        for (int number = 0; number < 20; ++number) {
            ASSERT_TRUE(store_->Record(Answer(kDutch, number, number % 4 != 0), {}));
        }
        ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
        MakeFile(Settings(), "[practice]\nreview=true\nup-to=100\n");
        ASSERT_TRUE(QDir().mkpath(Out()));
    }

    Status Export(const QString& target) const {
        return ExportProgressCsv(Path(), Native(target), Never());
    }

    // Every entry of the program's folders and of the folder written into
    // (the links among them not followed), with its kind, mode, owner and
    // bytes.
    [[nodiscard]] std::map<QString, Snapshot> Everything() const {
        std::map<QString, Snapshot> everything;
        for (const QString& folder : {Folder(), SettingsFolder(), Out()}) {
            const QDir listed(folder);
            for (const QString& name : listed.entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot)) {
                everything[listed.filePath(name)] = Take(listed.filePath(name));
            }
            for (const QString& name : listed.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir inner(listed.filePath(name));
                for (const QString& within :
                     inner.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                    everything[inner.filePath(within)] = Take(inner.filePath(within));
                }
            }
        }
        return everything;
    }

    void CloseTheStore() { store_.reset(); }

  private:
    std::unique_ptr<ProgressStore> store_;
};

bool MadeLink(const QString& to, const QString& link) {
    return ::symlink(Native(to).c_str(), Native(link).c_str()) == 0;
}

bool MadeHardLink(const QString& to, const QString& link) {
    return ::link(Native(to).c_str(), Native(link).c_str()) == 0;
}

// A world-writable sticky folder, as the system's temporary one, owned by
// `owner`, and in it a link `name` of `linkOwner` to `to`.
QString SharedFolderLink(const HostileExports& test, uid_t owner, uid_t linkOwner,
                         const QString& name, const QString& to) {
    const QString shared = test.Out(QStringLiteral("shared"));
    QDir().mkpath(shared);
    ::chmod(Native(shared).c_str(), 01777);
    [[maybe_unused]] const int given = ::chown(Native(shared).c_str(), owner, owner);
    const QString link = shared + QStringLiteral("/") + name;
    MadeLink(to, link);
    [[maybe_unused]] const int linked = ::lchown(Native(link).c_str(), linkOwner, linkOwner);
    return link;
}

struct RefusedExportRow {
    const char* name;
    // Makes what the row needs beside the own files; returns the target.
    std::function<QString(HostileExports& test)> target;
    const char* says;
    bool needsRoot = false;
};

void PrintTo(const RefusedExportRow& row, std::ostream* out) {
    *out << row.name;
}

class RefusedExport : public HostileExports,
                      public testing::WithParamInterface<RefusedExportRow> {};

const RefusedExportRow kRefusedExports[] = {
    {"TheProgressFile", [](HostileExports& test) { return test.Path(); }, "is Tavro's own file"},
    {"ItsJournal", [](HostileExports& test) { return test.Path() + QStringLiteral("-wal"); },
     "is Tavro's own file"},
    {"ItsJournalsIndex", [](HostileExports& test) { return test.Path() + QStringLiteral("-shm"); },
     "is Tavro's own file"},
    {"TheSettingsFile", [](HostileExports& test) { return test.Settings(); },
     "is Tavro's own file"},
    {"ANewFileInTheProgressFolder",
     [](HostileExports& test) { return test.Folder() + QStringLiteral("/progress.csv"); },
     "is in Tavro's own folder"},
    {"ARollbackJournalsNameInTheProgressFolder",
     [](HostileExports& test) { return test.Path() + QStringLiteral("-journal"); },
     "is in Tavro's own folder"},
    {"ANewFileInTheSettingsFolder",
     [](HostileExports& test) { return test.SettingsFolder() + QStringLiteral("/choices.csv"); },
     "is in Tavro's own folder"},
    {"TheProgressFileByWayOfDotDot",
     [](HostileExports& test) {
         return test.Out(QStringLiteral("../data/./tavro/progress.sqlite"));
     },
     "is Tavro's own file"},
    {"ALinkToTheProgressFile",
     [](HostileExports& test) {
         MadeLink(test.Path(), test.Out(QStringLiteral("progress.csv")));
         return test.Out(QStringLiteral("progress.csv"));
     },
     "is Tavro's own file"},
    {"ALinkToItsJournal",
     [](HostileExports& test) {
         MadeLink(test.Path() + QStringLiteral("-wal"), test.Out(QStringLiteral("progress.csv")));
         return test.Out(QStringLiteral("progress.csv"));
     },
     "is Tavro's own file"},
    {"ALinkToTheSettingsFile",
     [](HostileExports& test) {
         MadeLink(test.Settings(), test.Out(QStringLiteral("choices.csv")));
         return test.Out(QStringLiteral("choices.csv"));
     },
     "is Tavro's own file"},
    {"ARelativeLinkToALinkToTheProgressFile",
     [](HostileExports& test) {
         MadeLink(test.Path(), test.Out(QStringLiteral("first")));
         MadeLink(QStringLiteral("first"), test.Out(QStringLiteral("second.csv")));
         return test.Out(QStringLiteral("second.csv"));
     },
     "is Tavro's own file"},
    {"AHardLinkToTheProgressFile",
     [](HostileExports& test) {
         MadeHardLink(test.Path(), test.Out(QStringLiteral("hard.csv")));
         return test.Out(QStringLiteral("hard.csv"));
     },
     "is Tavro's own file"},
    {"AHardLinkToAFileKeptAside",
     [](HostileExports& test) {
         const QString aside = test.Path() + QStringLiteral(".damaged-20261216-101010");
         MakeFile(aside, "an older history");
         MadeHardLink(aside, test.Out(QStringLiteral("aside.csv")));
         return test.Out(QStringLiteral("aside.csv"));
     },
     "is Tavro's own file"},
    {"ANewFileThroughALinkToTheProgressFolder",
     [](HostileExports& test) {
         MadeLink(test.Folder(), test.Out(QStringLiteral("kept")));
         return test.Out(QStringLiteral("kept/progress.csv"));
     },
     "is in Tavro's own folder"},
    {"TheSettingsFileThroughALinkToItsFolder",
     [](HostileExports& test) {
         MadeLink(test.SettingsFolder(), test.Out(QStringLiteral("choices")));
         return test.Out(QStringLiteral("choices/tavro.conf"));
     },
     "is Tavro's own file"},
    {"AnotherUsersLinkInASharedFolder",
     [](HostileExports& test) {
         MakeFile(test.Out(QStringLiteral("notes.txt")), "the learner's notes\n");
         return SharedFolderLink(test, 0, kNobody, QStringLiteral("planted.csv"),
                                 test.Out(QStringLiteral("notes.txt")));
     },
     "leads through another user's symbolic link in a shared folder", true},
    {"AnotherUsersLinkToNothingInASharedFolder",
     [](HostileExports& test) {
         return SharedFolderLink(test, 0, kNobody, QStringLiteral("planted.csv"),
                                 test.Out(QStringLiteral("made.csv")));
     },
     "leads through another user's symbolic link in a shared folder", true},
    {"AnotherUsersFolderLinkInASharedFolder",
     [](HostileExports& test) {
         QDir().mkpath(test.Out(QStringLiteral("elsewhere")));
         return SharedFolderLink(test, 0, kNobody, QStringLiteral("planted"),
                                 test.Out(QStringLiteral("elsewhere"))) +
                QStringLiteral("/progress.csv");
     },
     "leads through another user's symbolic link in a shared folder", true},
};

// Refused in one line naming why; not a byte, mode or name of the
// program's files or of the folder written into changes, and every answer
// is still there.
TEST_P(RefusedExport, SaysWhyAndChangesNothing) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a link to another user";
    }
    MakeOwnFiles();
    if (HasFatalFailure()) {
        return;
    }
    const QString target = GetParam().target(*this);
    const std::map<QString, Snapshot> before = Everything();

    const Status exported = Export(target);

    ASSERT_FALSE(exported);
    const std::string& said = exported.Error().message;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    EXPECT_EQ(said.rfind(QDir::toNativeSeparators(target).toStdString(), 0), 0U) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    EXPECT_EQ(said.back(), '.') << said;
    EXPECT_EQ(Everything(), before);
    CloseTheStore();
    EXPECT_EQ(StoredAnswers(Path()), 20);
    EXPECT_EQ(Take(Settings()).bytes, "[practice]\nreview=true\nup-to=100\n");
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedExport, testing::ValuesIn(kRefusedExports),
                         [](const testing::TestParamInfo<RefusedExportRow>& info) {
                             return std::string(info.param.name);
                         });

struct FollowedExportRow {
    const char* name;
    // Makes a link to `file`; returns the link.
    std::function<QString(HostileExports& test, const QString& file)> link;
    bool needsRoot = false;
};

void PrintTo(const FollowedExportRow& row, std::ostream* out) {
    *out << row.name;
}

class FollowedExport : public HostileExports,
                       public testing::WithParamInterface<FollowedExportRow> {};

const FollowedExportRow kFollowedExports[] = {
    {"ALinkToAFileElsewhere",
     [](HostileExports& test, const QString& file) {
         MadeLink(file, test.Out(QStringLiteral("progress.csv")));
         return test.Out(QStringLiteral("progress.csv"));
     }},
    {"TheLearnersOwnLinkInASharedFolder",
     [](HostileExports& test, const QString& file) {
         return SharedFolderLink(test, kNobody, ::geteuid(), QStringLiteral("mine.csv"), file);
     }},
    {"TheFolderOwnersLinkInASharedFolder",
     [](HostileExports& test, const QString& file) {
         return SharedFolderLink(test, kNobody, kNobody, QStringLiteral("theirs.csv"), file);
     },
     true},
};

// The kernel's rule for links in shared folders, no stricter: the link stays
// as it was, and the file it names is replaced whole, keeping its mode.
TEST_P(FollowedExport, ReplacesTheFileTheLinkNames) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a link to another user";
    }
    MakeOwnFiles();
    if (HasFatalFailure()) {
        return;
    }
    const QString file = Out(QStringLiteral("older.csv"));
    MakeFile(file, "an older export\n");
    ::chmod(Native(file).c_str(), 0640);
    const QString link = GetParam().link(*this, file);
    const Snapshot linkBefore = Take(link);
    ASSERT_TRUE(S_ISLNK(linkBefore.mode));

    const Status exported = Export(link);

    ASSERT_TRUE(exported) << exported.Error().message;
    EXPECT_EQ(Take(link), linkBefore);
    const Snapshot written = Take(file);
    EXPECT_TRUE(written.bytes.startsWith("answered_at,language,"))
        << written.bytes.left(80).toStdString();
    EXPECT_EQ(written.bytes.count('\n'), 21);
    EXPECT_EQ(written.mode & 07777, 0640U);
}

INSTANTIATE_TEST_SUITE_P(Links, FollowedExport, testing::ValuesIn(kFollowedExports),
                         [](const testing::TestParamInfo<FollowedExportRow>& info) {
                             return std::string(info.param.name);
                         });

// Another program stores answer after answer while exports onto its journal
// (by name and through a link) are refused: every answer it committed is in
// the file afterwards, and the file is whole.
TEST_F(HostileExports, OntoTheJournalWhileAnotherProgramStoresEveryAnswerStays) {
    MakeOwnFiles();
    if (HasFatalFailure()) {
        return;
    }
    MadeLink(Path() + QStringLiteral("-wal"), Out(QStringLiteral("journal.csv")));
    QProcess writer;
    writer.start(Writer(), {Path(), QStringLiteral("write")});
    ASSERT_TRUE(writer.waitForStarted(60000));
    QByteArray said;
    const auto readUntil = [&](int lines) {
        while (said.count('\n') < lines && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(60000);
            said += writer.readAllStandardOutput();
        }
    };
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        readUntil(2 + 5 * round);
        for (const QString& target : {Path() + QStringLiteral("-wal"), Out("journal.csv")}) {
            refused += Export(target) ? 0 : 1;
        }
    }
    ASSERT_EQ(writer.state(), QProcess::Running) << said.toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(60000));
    said += writer.readAllStandardOutput();
    CloseTheStore();
    EXPECT_EQ(refused, 80);
    const QList<QByteArray> lines = said.trimmed().split('\n');
    ASSERT_EQ(lines.front(), "opened");
    const int committed = static_cast<int>(lines.size()) - 1;
    ASSERT_GE(committed, 196);
    // The fixture's 20 and the writer's, of which at most one was committed
    // without being reported.
    EXPECT_GE(StoredAnswers(Path()), 20 + committed);
    EXPECT_LE(StoredAnswers(Path()), 20 + committed + 1);
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_TRUE(S_ISLNK(Take(Out("journal.csv")).mode));
}

// Whether the process has a copy open in `folder`: a file there that is not
// `target` (which the export holds open too, to know what it replaces).
bool HasACopyOpenIn(qint64 pid, const QString& folder, const QString& target) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString open = QFileInfo(descriptors.filePath(fd)).symLinkTarget();
        if (open.startsWith(folder + "/") && open != target) {
            return true;
        }
    }
    return false;
}

// A store big enough for its export to take a while, as one transaction.
void FillStore(const QString& path, int answers) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery fill(db);
        ASSERT_TRUE(fill.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                           "< %1) INSERT INTO answers(language, number, typed, right, "
                           "answered_at_ms, local_day, seconds, up_to, steady, review) SELECT i %% "
                           "8, i, 'typed ' || i, i %% 3 != 0, 1765843200000 + i * 1000, "
                           "'2026-12-16', 1.25, 0, 0, 1 FROM n")
                .arg(answers)
                .replace(QStringLiteral("%%"), QStringLiteral("%"))))
            << fill.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("fill");
}

// An export killed (SIGKILL) at a different moment each time, over a file
// that was there and where there was none: nothing is left beside the
// target, and the target is either as it was or the whole export.
TEST_F(HostileExports, AnExportKilledAtAnyMomentLeavesNoCopy) {
    StoreAnswers(1);
    FillStore(Path(), 100'000);
    if (HasFatalFailure()) {
        return;
    }
    const QString reference = home.filePath(QStringLiteral("reference.csv"));
    QElapsedTimer exporting;
    exporting.start();
    ASSERT_TRUE(ExportProgressCsv(Path(), reference));
    // The kills are spread over as long as an export takes on this machine.
    const qint64 takes = exporting.nsecsElapsed() / 1000;
    const QByteArray whole = Take(reference).bytes;
    ASSERT_EQ(whole.count('\n'), 100'002);
    const QString folder = Out(QStringLiteral("kills"));
    const QString target = folder + QStringLiteral("/progress.csv");
    ASSERT_TRUE(QDir().mkpath(folder));
    int killedWriting = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const bool older = kill % 2 == 0;
        QFile::remove(target);
        if (older) {
            MakeFile(target, "an older export\n");
        }
        QProcess exporter;
        exporter.start(Writer(), {Path(), QStringLiteral("export"), target});
        ASSERT_TRUE(exporter.waitForStarted(60000));
        QElapsedTimer waited;
        waited.start();
        while (!HasACopyOpenIn(exporter.processId(), folder, target) &&
               exporter.state() == QProcess::Running && waited.elapsed() < 60000) {
            QThread::usleep(200);
        }
        // From the copy's first moment on, a little later each time.
        QThread::usleep(static_cast<unsigned long>(takes * kill / 30));
        killedWriting += exporter.state() == QProcess::Running ? 1 : 0;
        exporter.kill();
        ASSERT_TRUE(exporter.waitForFinished(60000));
        const QStringList left =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray bytes = Take(target).bytes;
        if (older) {
            EXPECT_EQ(left, QStringList{QStringLiteral("progress.csv")}) << kill;
            EXPECT_TRUE(bytes == "an older export\n" || bytes == whole) << kill;
        } else {
            EXPECT_TRUE(left.isEmpty() || (left == QStringList{"progress.csv"} && bytes == whole))
                << kill << ": " << left.join(' ').toStdString();
        }
    }
    EXPECT_GE(killedWriting, 15);
    std::printf("30 kills of an export of 100,000 answers, %d while writing, no copy left\n",
                killedWriting);
}

// The entries of a folder, hidden ones included.
QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Where the file system has no files without a name (the exporter's kernel
// refuses O_TMPFILE): the copy has a hidden name until it is whole, and is
// removed where the export fails or is stopped by a signal it can catch.
TEST_F(HostileExports, WithoutUnnamedFilesNoCopyIsLeftWhereItCanBeRemoved) {
    StoreAnswers(1);
    FillStore(Path(), 100'000);
    if (HasFatalFailure()) {
        return;
    }
    const QString reference = home.filePath(QStringLiteral("reference.csv"));
    ASSERT_TRUE(ExportProgressCsv(Path(), reference));
    const QByteArray whole = Take(reference).bytes;
    const QString folder = Out(QStringLiteral("plain"));
    const QString target = folder + QStringLiteral("/progress.csv");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto start = [&](QProcess& exporter) {
        exporter.start(Writer(), {Path(), QStringLiteral("export-without-tmpfile"), target});
        return exporter.waitForStarted(60000);
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const bool older : {false, true}) {
        QFile::remove(target);
        if (older) {
            MakeFile(target, "an older export\n");
            ::chmod(Native(target).c_str(), 0604);
        }
        QProcess exporter;
        ASSERT_TRUE(start(exporter));
        ASSERT_TRUE(exporter.waitForFinished(60000));
        EXPECT_EQ(exporter.readAllStandardOutput(), "exported\n");
        EXPECT_EQ(EntriesOf(folder), QStringList{QStringLiteral("progress.csv")});
        EXPECT_EQ(Take(target).bytes, whole);
        EXPECT_EQ(ModeOf(target), older ? 0604U : 0666U & ~mask);
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        MakeFile(target, "an older export\n");
        QProcess exporter;
        ASSERT_TRUE(start(exporter));
        QElapsedTimer waited;
        waited.start();
        while (!HasACopyOpenIn(exporter.processId(), folder, target) &&
               exporter.state() == QProcess::Running && waited.elapsed() < 60000) {
            QThread::usleep(200);
        }
        ASSERT_EQ(exporter.state(), QProcess::Running) << exporter.readAll().toStdString();
        ::kill(static_cast<pid_t>(exporter.processId()), signal);
        ASSERT_TRUE(exporter.waitForFinished(60000));
        EXPECT_EQ(exporter.exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(EntriesOf(folder), QStringList{QStringLiteral("progress.csv")}) << signal;
        EXPECT_EQ(Take(target).bytes, "an older export\n") << signal;
    }
}

// A disk that fills during the export, with and without files of no name:
// the export says so, and nothing of it is left, not even the space.
TEST_F(HostileExports, AFullDiskDuringTheExportLeavesNothing) {
    if (!InPrivateMountNamespace()) {
        GTEST_SKIP() << "needs root, to mount a small disk in a namespace of its own";
    }
    StoreAnswers(1);
    FillStore(Path(), 100'000);
    if (HasFatalFailure()) {
        return;
    }
    const QString small = Out(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    ASSERT_EQ(::mount("tmpfs", Native(small).c_str(), "tmpfs", 0, "size=1m,mode=0755"), 0);
    const QString target = small + QStringLiteral("/progress.csv");
    MakeFile(target, "an older export\n");
    const qint64 free = QStorageInfo(small).bytesFree();
    for (const char* how : {"export", "export-without-tmpfile"}) {
        QProcess exporter;
        exporter.start(Writer(), {Path(), QString::fromLatin1(how), target});
        ASSERT_TRUE(exporter.waitForFinished(60000));
        EXPECT_EQ(exporter.exitCode(), 1) << how;
        EXPECT_EQ(exporter.readAllStandardOutput().toStdString(),
                  target.toStdString() + " cannot be written: No space left on device.\n")
            << how;
        EXPECT_EQ(EntriesOf(small), QStringList{QStringLiteral("progress.csv")}) << how;
        EXPECT_EQ(Take(target).bytes, "an older export\n") << how;
        EXPECT_EQ(QStorageInfo(small).bytesFree(), free) << how;
    }
    ::umount(Native(small).c_str());
}

// The file the quiz stores into is taken from under it: removed, moved
// away, or replaced by a fresh file, as another window does with a damaged
// one. The next answers go to the file at the progress file's name, never
// into one nobody reads again, and the moved file keeps what it had.
TEST_F(HostileFiles, AFileTakenAwayWhileTheQuizRunsIsFollowedToItsPlace) {
    struct Taking {
        const char* name;
        std::function<void(HostileFiles& test)> take;
        int answersThere; // in the file at the name once the quiz went on
    };
    // The other window of the last case, which stores on meanwhile.
    std::unique_ptr<ProgressStore> other;
    const Taking takings[] = {
        {"removed",
         [](HostileFiles& test) {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 QFile::remove(test.Path() + QString::fromLatin1(suffix));
             }
         },
         2},
        {"moved away with its journals",
         [](HostileFiles& test) {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 const QString suffixed = QString::fromLatin1(suffix);
                 QFile::rename(test.Path() + suffixed, test.Other("moved.sqlite") + suffixed);
             }
         },
         2},
        // As another window does with a damaged file: the file and its
        // journals set aside, and a fresh file, here with one answer, made
        // in its place.
        {"set aside for a fresh file",
         [&other](HostileFiles& test) {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 const QString suffixed = QString::fromLatin1(suffix);
                 QFile::rename(test.Path() + suffixed, test.Other("moved.sqlite") + suffixed);
             }
             auto opened = OpenProgressStore(test.Path());
             ASSERT_TRUE(opened) << opened.Error().message;
             other = std::move(*opened);
             ASSERT_TRUE(other->Record(Answer(kItalian, 900, false), {}));
         },
         4},
    };
    for (const Taking& taking : takings) {
        SCOPED_TRACE(taking.name);
        ASSERT_TRUE(QDir(home.path()).removeRecursively() && QDir().mkpath(home.path()));
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (int number = 1; number <= 3; ++number) {
            ASSERT_TRUE((*opened)->Record(Answer(kEnglish, number, true), {}));
        }
        taking.take(*this);
        const auto walInode = [this] {
            struct stat info {};
            return ::lstat(Native(Path() + QStringLiteral("-wal")).c_str(), &info) == 0
                       ? info.st_ino
                       : 0;
        };
        const ino_t othersJournal = walInode();
        const ReviewItem missed{
            .language = kEnglish, .number = 7, .questionsToWait = 3, .rightInARow = 0};
        for (int number = 7; number <= 8; ++number) {
            const Status stored = (*opened)->Record(Answer(kEnglish, number, false), {missed});
            EXPECT_TRUE(stored) << stored.Error().message;
        }
        // The file this window left was closed without taking the other
        // window's journal with it.
        if (other != nullptr) {
            EXPECT_NE(othersJournal, 0U);
            EXPECT_EQ(walInode(), othersJournal);
            EXPECT_TRUE(other->Record(Answer(kItalian, 901, true), {}));
            other.reset();
        }
        opened->reset();
        EXPECT_EQ(StoredAnswers(Path()), taking.answersThere);
        EXPECT_EQ(
            Value(Path(), QStringLiteral("SELECT COUNT(*) FROM answers WHERE number = 8")).toInt(),
            1);
        EXPECT_EQ(Value(Path(), QStringLiteral("SELECT number FROM review_queue")).toInt(), 7);
        EXPECT_EQ(ModeOf(Path()), 0600U);
        if (QFileInfo::exists(Other("moved.sqlite"))) {
            EXPECT_EQ(StoredAnswers(Other("moved.sqlite")), 3);
        }
    }
}

// The file put in the place of the one the quiz stores into is followed
// only as the start would open it: one of a newer Tavro is not written.
TEST_F(HostileFiles, AFileOfANewerTavroPutInThePlaceIsNotWritten) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 1, true), {}));
    const QString newer = Other("newer.sqlite");
    MakeDatabase(newer);
    ASSERT_EQ(QProcess::execute(
                  Writer(), {newer, QStringLiteral("sql"),
                             QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)}),
              0);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::rename(Path() + QString::fromLatin1(suffix), Other("aside.sqlite") + suffix);
    }
    ASSERT_TRUE(QFile::rename(newer, Path()));
    // Its bytes: its mode is made the learner's alone, as at any start.
    const QByteArray before = Take(Path()).bytes;
    for (int number = 2; number <= 3; ++number) {
        const Status stored = (*opened)->Record(Answer(kEnglish, number, true), {});
        EXPECT_FALSE(stored);
    }
    opened->reset();
    EXPECT_TRUE(Take(Path()).bytes == before);
    EXPECT_EQ(StoredAnswers(Other("aside.sqlite")), 1);
}

// Another program goes on storing into the fresh file that took the place
// of the one this window had, and is killed: this window, going over to the
// fresh file, leaves the other's journal alone, so every answer the other
// committed is there.
TEST_F(HostileFiles, AWindowGoingOverToAFreshFileKeepsAnotherProgramsJournal) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 1, true), {}));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString suffixed = QString::fromLatin1(suffix);
        ASSERT_TRUE(QFile::rename(Path() + suffixed, Other("aside.sqlite") + suffixed));
    }
    QProcess other;
    other.start(Writer(), {Path(), QStringLiteral("write")});
    QByteArray said;
    // Until the other has committed a few answers into its journal.
    while (said.count('\n') < 5 && other.state() != QProcess::NotRunning) {
        other.waitForReadyRead(20000);
        said += other.readAllStandardOutput();
    }
    ASSERT_GE(said.count('\n'), 5) << said.toStdString();
    // The other stores without a pause, so this window may find the file
    // busy for a while: each answer is tried again, as the quiz does.
    for (int number = 2; number <= 3; ++number) {
        Status stored = (*opened)->Record(Answer(kEnglish, number, true), {});
        for (int tried = 1; !stored && tried < 20; ++tried) {
            stored = (*opened)->Record(Answer(kEnglish, number, true), {});
        }
        EXPECT_TRUE(stored) << stored.Error().message;
    }
    opened->reset();
    other.kill();
    ASSERT_TRUE(other.waitForFinished(20000));
    said += other.readAllStandardOutput();
    // The other's lines: "opened", then each answer's number once committed;
    // killed, it may have committed one more than it could say.
    const int committed = static_cast<int>(said.count('\n')) - 1;
    const int stored = StoredAnswers(Path()) - 2;
    EXPECT_TRUE(stored == committed || stored == committed + 1)
        << stored << " stored, " << committed << " said to be";
    EXPECT_EQ(Value(Path(), QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(StoredAnswers(Other("aside.sqlite")), 1);
}

} // namespace
} // namespace tavro::progress
