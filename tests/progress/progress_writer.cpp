// tavro_progress_writer FILE open: opens the progress file and prints
// "opened" or the problem.
// tavro_progress_writer FILE rebuild: the same, printing "applied N of M"
// after each step of bringing the patterns' memory up to date.
// tavro_progress_writer FILE write: stores answers one after the other and
// prints the number of each once its transaction has committed, until killed.
// tavro_progress_writer FILE write N: stores N answers and ends.
// tavro_progress_writer FILE sql STATEMENT...: runs the statements on the
// file, each on its own, as another program could (the tests break files
// with it).
// tavro_progress_writer FILE hold: takes the file for itself, as another
// program may (exclusive locking mode, an exclusive transaction that has
// read it), prints "held", and keeps it until its standard input ends.
// tavro_progress_writer FILE hold-writes: the same with only the right to
// write, as a program in the middle of a long write holds it.
// tavro_progress_writer FILE export CSV: exports the file to CSV (its name
// taken byte for byte) and prints "exported" or the problem.
// tavro_progress_writer FILE export-without-tmpfile CSV: the same where the
// kernel refuses every file of no name (O_TMPFILE), as a file system without
// them does.
#include "progress/sqlite_progress.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int RunStatements(const QString& path, int count, char** statements) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    if (!db.open()) {
        std::printf("%s\n", db.lastError().text().toLocal8Bit().constData());
        return 1;
    }
    for (int at = 0; at < count; ++at) {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLocal8Bit(statements[at]))) {
            std::printf("%s: %s\n", statements[at],
                        query.lastError().text().toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}

// From here on, openat with O_TMPFILE fails with EOPNOTSUPP, as on a file
// system that has no files without a name.
bool RefuseUnnamedFiles() {
    constexpr unsigned kFlagsLow =
        offsetof(seccomp_data, args[2]) + (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsLow),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_TMPFILE),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_TMPFILE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program = {.len = sizeof(filter) / sizeof(filter[0]), .filter = filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

int Export(const QString& path, const char* csv, bool withoutTmpfile) {
    if (withoutTmpfile && !RefuseUnnamedFiles()) {
        std::printf("cannot refuse files of no name\n");
        return 2;
    }
    const tavro::Status exported = tavro::progress::ExportProgressCsv(path, csv, {});
    std::printf("%s\n", exported ? "exported" : exported.Error().message.c_str());
    return exported ? 0 : 1;
}

int Hold(const QString& path, bool exclusive) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    if (!db.open()) {
        std::printf("%s\n", db.lastError().text().toLocal8Bit().constData());
        return 1;
    }
    const std::vector<const char*> statements =
        exclusive ? std::vector<const char*>{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE",
                                             "SELECT COUNT(*) FROM sqlite_schema"}
                  : std::vector<const char*>{"BEGIN IMMEDIATE"};
    for (const char* statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(statement))) {
            std::printf("%s: %s\n", statement, query.lastError().text().toLocal8Bit().constData());
            return 1;
        }
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

int Write(tavro::progress::ProgressStore& store, int count) {
    for (int number = 0; number != count; ++number) {
        const tavro::progress::AnswerRecord answer{.language = tavro::kFrench,
                                                   .number = number,
                                                   .typed = std::to_string(number),
                                                   .right = number % 3 != 0,
                                                   .answeredAtMs = 1'765'000'000'000 + number,
                                                   .localDay = "2026-12-16",
                                                   .seconds = 1.5,
                                                   .upTo = 100,
                                                   .steady = true,
                                                   .review = false};
        const std::vector<tavro::ReviewItem> queue = {
            {.language = tavro::kFrench, .number = number, .questionsToWait = 3, .rightInARow = 0}};
        if (const tavro::Status recorded = store.Record(answer, queue); !recorded) {
            std::printf("%s\n", recorded.Error().message.c_str());
            return 1;
        }
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const bool sql = argc >= 3 && std::strcmp(argv[2], "sql") == 0;
    if (argc != 3 && argc != 4 && !sql) {
        std::fputs("usage: tavro_progress_writer FILE open|rebuild|write "
                   "[N]|hold|hold-writes|export[-without-tmpfile] CSV | sql "
                   "STATEMENT...\n",
                   stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (sql) {
        return RunStatements(path, argc - 3, argv + 3);
    }
    if (argc == 4 && std::strncmp(argv[2], "export", 6) == 0) {
        return Export(path, argv[3], std::strcmp(argv[2], "export-without-tmpfile") == 0);
    }
    if (std::strcmp(argv[2], "hold") == 0 || std::strcmp(argv[2], "hold-writes") == 0) {
        return Hold(path, std::strcmp(argv[2], "hold") == 0);
    }
    const auto printed = [](std::int64_t applied, std::int64_t total) {
        std::printf("applied %lld of %lld\n", static_cast<long long>(applied),
                    static_cast<long long>(total));
        std::fflush(stdout);
    };
    auto opened = tavro::progress::OpenProgressStore(
        path, std::strcmp(argv[2], "rebuild") == 0 ? tavro::progress::RebuildProgress(printed)
                                                   : tavro::progress::RebuildProgress());
    if (!opened) {
        std::printf("%s\n", opened.Error().message.c_str());
        return 1;
    }
    std::printf("opened\n");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "write") != 0) {
        return 0;
    }
    return Write(**opened, argc == 4 ? std::atoi(argv[3]) : -1);
}
