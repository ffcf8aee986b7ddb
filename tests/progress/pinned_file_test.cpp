// SQLite opens the progress file through its pinned folder: what it opens is
// the file that was checked, or nothing. Each case changes the folder between
// the check and SQLite's open, as another program could.
#include "progress/pinned_file.h"
#include "progress/sqlite_connection.h"
#include "tests/support/file_snapshot.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>

namespace tavro::progress {
namespace {

using test::Take;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Opens the pinned file read-write with Qt SQL and writes one table; the
// driver's error where any step fails.
QString OpenAndWrite(const PinnedFile& pinned) {
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "pinned");
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(QString::fromStdString(pinned.SqliteUri()));
        QSqlQuery query(db);
        if (!db.open()) {
            error = db.lastError().text();
        } else if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
                   !query.exec(QStringLiteral("CREATE TABLE kept(x)"))) {
            error = query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase("pinned");
    return error;
}

struct Meddling {
    const char* name;
    // Done to the folder after the check and before SQLite opens.
    std::function<void(const QString& file, const QString& elsewhere)> meddle;
    // What the pinned file says was refused; none where SQLite may remove
    // the link and make its journal afresh, which is as safe.
    const char* refusal;
};

class PinnedFileTest : public testing::Test {
  public:
    QTemporaryDir home;
    QString File() const { return home.filePath(QStringLiteral("data/progress.sqlite")); }
    QString Elsewhere() const { return home.filePath(QStringLiteral("elsewhere.db")); }

  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data"))));
        WriteFile(File(), {});
        WriteFile(Elsewhere(), "another program's own bytes");
    }
};

TEST_F(PinnedFileTest, WhatChangesAfterTheCheckIsNeitherOpenedNorWritten) {
    const Meddling cases[] = {
        {"the file replaced by another regular file",
         [](const QString& file, const QString& elsewhere) {
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QFile::copy(elsewhere, file));
         },
         " was replaced by another file"},
        {"the file replaced by a link",
         [](const QString& file, const QString& elsewhere) {
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QFile::link(elsewhere, file));
         },
         " is a symbolic link"},
        {"the journal made a link",
         [](const QString& file, const QString& elsewhere) {
             ASSERT_TRUE(QFile::link(elsewhere, file + QStringLiteral("-journal")));
         },
         nullptr},
        {"the write-ahead journal made a link",
         [](const QString& file, const QString& elsewhere) {
             ASSERT_TRUE(QFile::link(elsewhere, file + QStringLiteral("-wal")));
         },
         nullptr},
    };
    for (const Meddling& meddling : cases) {
        SCOPED_TRACE(meddling.name);
        const test::Snapshot elsewhere = Take(Elsewhere());
        Result<std::unique_ptr<PinnedFile>> pinned = PinPath(File());
        ASSERT_TRUE(pinned) << pinned.Error().message;
        meddling.meddle(File(), Elsewhere());
        const QString error = OpenAndWrite(**pinned);
        if (meddling.refusal != nullptr) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ((*pinned)->Refusal(), File().toStdString() + meddling.refusal);
        } else if (!error.isEmpty()) {
            EXPECT_NE((*pinned)->Refusal().find(" is a symbolic link"), std::string::npos);
        }
        EXPECT_EQ(Take(Elsewhere()), elsewhere);
        // As the test found the folder, for the next case.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            QFile::remove(File() + QString::fromLatin1(suffix));
        }
        WriteFile(File(), {});
    }
}

TEST_F(PinnedFileTest, TheCheckedFileIsWrittenWhereverTheFolderIsMovedMeanwhile) {
    Result<std::unique_ptr<PinnedFile>> pinned = PinPath(File());
    ASSERT_TRUE(pinned) << pinned.Error().message;
    const QString moved = home.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(home.filePath(QStringLiteral("data")), moved));
    // A folder of another's in the old place is not where SQLite writes.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data"))));
    EXPECT_EQ(OpenAndWrite(**pinned), QString());
    EXPECT_EQ((*pinned)->Refusal(), "");
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("data"))).isEmpty());
    EXPECT_GT(QFile(moved + QStringLiteral("/progress.sqlite")).size(), 0);
}

TEST_F(PinnedFileTest, APlaceThatIsNotTheLearnersOwnIsNotPinned) {
    struct Place {
        const char* name;
        std::function<void(const PinnedFileTest&)> make;
        const char* says;
    };
    const Place places[] = {
        {"a missing file", [](const PinnedFileTest& t) { QFile::remove(t.File()); }, " is missing"},
        {"a link for the file",
         [](const PinnedFileTest& t) {
             QFile::remove(t.File());
             QFile::link(t.Elsewhere(), t.File());
         },
         " is a symbolic link"},
        {"a folder for the file",
         [](const PinnedFileTest& t) {
             QFile::remove(t.File());
             QDir().mkpath(t.File());
         },
         " is a folder"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.make(*this);
        const Result<std::unique_ptr<PinnedFile>> pinned = PinPath(File());
        ASSERT_FALSE(pinned);
        EXPECT_EQ(pinned.Error().message, File().toStdString() + place.says);
        QDir(File()).removeRecursively();
        QFile::remove(File());
        WriteFile(File(), {});
    }
    const QString data = home.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir(data).removeRecursively());
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral(".")), data));
    const Result<std::unique_ptr<PinnedFile>> throughLink = PinPath(File());
    ASSERT_FALSE(throughLink);
    EXPECT_EQ(throughLink.Error().message, data.toStdString() + " is a symbolic link");
}

} // namespace
} // namespace tavro::progress
