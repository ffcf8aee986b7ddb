// A connection of the test's own to a progress file, beside the program's:
// to read what was stored and to change the file behind the program's back.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace tavro::test {

class Sql {
  public:
    Sql(const QString& path, const QString& connection) : connection_(connection) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db_.setDatabaseName(path);
        db_.open();
    }
    ~Sql() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    // The first column of the first row, or nothing.
    QVariant Value(const QString& statement) {
        QSqlQuery query(db_);
        query.exec(statement);
        return query.next() ? query.value(0) : QVariant();
    }
    bool Exec(const QString& statement) { return QSqlQuery(db_).exec(statement); }

  private:
    QString connection_;
    QSqlDatabase db_;
};

} // namespace tavro::test
