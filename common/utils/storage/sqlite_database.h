#pragma once
// A small RAII layer over the SQLite C API. Values only ever reach SQL through bound parameters.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : _db(db), _stmt(stmt) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool isValid() const { return _stmt != nullptr; }

    /// Parameters are numbered from 1. False when the binding failed.
    bool bind(int index, const QString& value);
    bool bind(int index, qint64 value);

    enum class Step { row, done, error };
    Step step();
    /// Ready to run again with new bindings.
    void reset();

    int columnCount() const;
    QString columnText(int column) const;

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
};

class SqliteDatabase
{
public:
    /// immutable: read only, without locks or journal files, for a file nobody changes meanwhile
    /// (one on a folder where not even those files can be made).
    enum class Mode { readOnly, readWriteCreate, immutable };

    /// Opens the database file; nothing (with the reason in error) when it cannot be opened.
    /// The connection is private to the caller (no shared cache).
    static std::unique_ptr<SqliteDatabase> open(const QString& path, Mode mode, QString* error = nullptr);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs fixed SQL text (no values; those go through prepare() and bind()).
    bool exec(const char* sql, QString* error = nullptr);
    /// An invalid statement (with the reason in error) when the SQL does not compile.
    SqliteStatement prepare(const char* sql, QString* error = nullptr);
    /// Runs a statement whose first column of the first row is text (for example a pragma).
    std::optional<QString> queryText(const char* sql, QString* error = nullptr);

    /// A statement kept prepared for the connection's lifetime, lent out until the lease ends; the
    /// lease resets it and clears its bindings, so no read stays open between uses.
    class Lease
    {
    public:
        explicit Lease(SqliteStatement* stmt = nullptr) : _stmt(stmt) {}
        Lease(Lease&& other) noexcept : _stmt(std::exchange(other._stmt, nullptr)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease()
        {
            if (_stmt)
                _stmt->reset();
        }
        bool isValid() const { return _stmt != nullptr; }
        SqliteStatement* operator->() const { return _stmt; }

    private:
        SqliteStatement* _stmt;
    };
    /// Like prepare(), but compiles the SQL once per connection; a failed compile is retried next time.
    /// One lease per SQL text at a time.
    Lease cached(const char* sql, QString* error = nullptr);

    QString lastError() const;
    QString path() const { return _path; }

private:
    SqliteDatabase(sqlite3* db, QString path) : _db(db), _path(std::move(path)) {}
    sqlite3* _db;
    QString _path;
    struct Kept
    {
        QByteArray sql;
        std::unique_ptr<SqliteStatement> stmt;
    };
    std::vector<Kept> _kept;
};
