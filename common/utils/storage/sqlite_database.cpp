/*
 * Wraps SQLite connections and prepared statements in owning objects. A database opens a file,
 * then compiles statements either for a single use or into a kept list from which they are lent
 * out; the caller binds, steps and reads columns. Failures come back as false, an empty result or
 * Step::error instead of exceptions. Statements belong to their connection and have to be
 * finalized before it can really close.
 */
#include "common/utils/storage/sqlite_database.h"

#include <QUrl>
#include <sqlite3.h>
#include <cstring>
#include <utility>

// Leaves the source empty, so exactly one object finalizes the statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _stmt(std::exchange(other._stmt, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Without this check a self-move would finalize the statement it is about to keep.
    if (this != &other) {
        if (_stmt)
            sqlite3_finalize(_stmt);
        _db = std::exchange(other._db, nullptr);
        _stmt = std::exchange(other._stmt, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    if (_stmt)
        sqlite3_finalize(_stmt);
}

bool SqliteStatement::bind(int index, const QString& value)
{
    if (!_stmt)
        return false;
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is gone when this returns.
    return sqlite3_bind_text(_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, qint64 value)
{
    return _stmt && sqlite3_bind_int64(_stmt, index, value) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::step()
{
    if (!_stmt)
        return Step::error;
    switch (sqlite3_step(_stmt)) {
    case SQLITE_ROW:
        return Step::row;
    case SQLITE_DONE:
        return Step::done;
    default:
        return Step::error;
    }
}

void SqliteStatement::reset()
{
    if (_stmt) {
        sqlite3_reset(_stmt);
        // sqlite3_reset keeps the bound values, so they are cleared separately.
        sqlite3_clear_bindings(_stmt);
    }
}

int SqliteStatement::columnCount() const
{
    return _stmt ? sqlite3_column_count(_stmt) : 0;
}

QString SqliteStatement::columnText(int column) const
{
    if (!_stmt)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    // Asked after the text, so the size is that of the UTF-8 form just produced.
    const int size = sqlite3_column_bytes(_stmt, column);
    return text ? QString::fromUtf8(text, size) : QString();
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path, Mode mode, QString* error)
{
    sqlite3* db = nullptr;
    const int flags = (mode == Mode::readWriteCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY)
        | (mode == Mode::immutable ? SQLITE_OPEN_URI : 0) | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_FULLMUTEX;
    // Encoding the path turns a "?" or "#" in a folder name into an escape, so only the appended
    // part is read as the query.
    const QByteArray name = mode == Mode::immutable
        ? QUrl::fromLocalFile(path).toEncoded() + "?immutable=1"
        : path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // A failed open can still leave a handle to release; the message has to be read from it
        // first.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db, path));
}

SqliteDatabase::~SqliteDatabase()
{
    // Members are destroyed after this body, so without the clear the kept statements would hold
    // the connection open past the close call.
    _kept.clear();
    sqlite3_close_v2(_db);
}

bool SqliteDatabase::exec(const char* sql, QString* error)
{
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(message ? message : sqlite3_errmsg(_db));
        // SQLite allocated the message; freeing null does nothing.
        sqlite3_free(message);
        return false;
    }
    return true;
}

SqliteStatement SqliteDatabase::prepare(const char* sql, QString* error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = lastError();
        sqlite3_finalize(stmt);
        return {};
    }
    return SqliteStatement(_db, stmt);
}

SqliteDatabase::Lease SqliteDatabase::cached(const char* sql, QString* error)
{
    for (const Kept& k : _kept) {
        if (std::strcmp(k.sql.constData(), sql) == 0)
            return Lease(k.stmt.get());
    }
    SqliteStatement stmt = prepare(sql, error);
    if (!stmt.isValid())
        return Lease();
    // Leases hold raw pointers, and the unique_ptr keeps each statement at its address when the
    // vector grows.
    _kept.push_back({QByteArray(sql), std::make_unique<SqliteStatement>(std::move(stmt))});
    return Lease(_kept.back().stmt.get());
}

std::optional<QString> SqliteDatabase::queryText(const char* sql, QString* error)
{
    SqliteStatement stmt = prepare(sql, error);
    if (!stmt.isValid())
        return std::nullopt;
    // An empty result and a failed step both give nothing.
    if (stmt.step() != SqliteStatement::Step::row) {
        if (error)
            *error = lastError();
        return std::nullopt;
    }
    return stmt.columnText(0);
}

QString SqliteDatabase::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(_db));
}
