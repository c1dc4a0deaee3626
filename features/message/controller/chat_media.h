#pragma once
// Pictures and videos picked for a chat message: which may be sent (count, kind by extension,
// size), and a picture made ready for sending (scaled to fit 1920 pixels and re-encoded).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ChatMedia {

constexpr int kMaxFiles = 6;
constexpr qint64 kMaxImageBytes = 29360128;  // 28 MiB
constexpr qint64 kMaxVideoBytes = 104857600; // 100 MiB
constexpr int kMaxImageSide = 1920;

struct Pick
{
    QString path;
    int elemType = 0; ///< ChatElemType::image or ::video
};

/// The files to send in order and why each refused one stays behind; nothing goes when there are
/// too many.
struct Checked
{
    QList<Pick> files;
    /// Why the whole pick goes nowhere (too many files); then files is empty.
    QString error;
    /// Why each refused file stays behind, in pick order; the others still go.
    QStringList refused;
};

Checked check(const QStringList& paths);

/// The bytes to upload and the name to give them; empty bytes when the file cannot be read.
struct Prepared
{
    QByteArray bytes;
    QString fileName;
};
Prepared prepare(const Pick& pick);

} // namespace ChatMedia
