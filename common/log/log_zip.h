#pragma once
// Zip archives for the log upload (libzip). Pure functions with values in and out, so the log
// zip can run on a worker thread without sharing state.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ZipEntry
{
    QString name; // UTF-8 in the archive
    QByteArray bytes;
};

/// The entries as a zip archive in memory (deflated, UTF-8 names); empty with error on failure.
QByteArray encodeZip(const QList<ZipEntry>& entries, QString* error = nullptr);

/// Encodes the entries and writes the archive to archivePath in one write, replacing any file there.
bool writeZip(const QString& archivePath, const QList<ZipEntry>& entries, QString* error = nullptr);

/// Every entry of the archive at path, in archive order; nothing when it cannot be read.
std::optional<QList<ZipEntry>> readZip(const QString& archivePath, QString* error = nullptr);

/// The log zip worker: one entry per existing file of paths (named by its last path segment, files
/// that vanished are skipped), written to archivePath. Returns archivePath, or an empty text with
/// error on failure. Safe to run on any thread.
QString zipFilesToArchive(const QStringList& paths, const QString& archivePath, QString* error = nullptr);
