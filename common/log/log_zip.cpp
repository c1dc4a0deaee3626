#include "common/log/log_zip.h"

#include "platform/core/lazy_library.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

namespace {

// libzip is opened the first time logs are packed, not at every start.
#define ZIP_FUNCTIONS(X) \
    X(zip_error_init) \
    X(zip_error_fini) \
    X(zip_error_strerror) \
    X(zip_source_buffer_create) \
    X(zip_open_from_source) \
    X(zip_source_free) \
    X(zip_source_keep) \
    X(zip_discard) \
    X(zip_source_buffer) \
    X(zip_strerror) \
    X(zip_file_add) \
    X(zip_close) \
    X(zip_source_open) \
    X(zip_source_seek) \
    X(zip_source_tell) \
    X(zip_source_read) \
    X(zip_source_close) \
    X(zip_get_num_entries) \
    X(zip_stat_init) \
    X(zip_stat_index) \
    X(zip_fopen_index) \
    X(zip_fread) \
    X(zip_fclose)
RAVU_LAZY_TABLE(Zip, zipLibrary, "libzip.so.4", ZIP_FUNCTIONS)

QString zipErrorText(zip_error_t* err)
{
    return QString::fromUtf8(zipLibrary().zip_error_strerror(err));
}

} // namespace

QByteArray encodeZip(const QList<ZipEntry>& entries, QString* error)
{
    const Zip& z = zipLibrary();
    if (!z.error.isEmpty()) {
        if (error)
            *error = z.error;
        return {};
    }
    zip_error_t err;
    z.zip_error_init(&err);
    zip_source_t* src = z.zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src) {
        if (error)
            *error = zipErrorText(&err);
        z.zip_error_fini(&err);
        return {};
    }
    zip_t* za = z.zip_open_from_source(src, ZIP_TRUNCATE, &err);
    if (!za) {
        if (error)
            *error = zipErrorText(&err);
        z.zip_source_free(src);
        z.zip_error_fini(&err);
        return {};
    }
    z.zip_error_fini(&err);
    z.zip_source_keep(src); // keep the buffer after zip_close, to read the archive back

    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        z.zip_discard(za);
        z.zip_source_free(src);
        return QByteArray();
    };

    for (const ZipEntry& entry : entries) {
        zip_source_t* data = z.zip_source_buffer(za, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!data)
            return fail(QString::fromUtf8(z.zip_strerror(za)));
        const QByteArray name = entry.name.toUtf8();
        if (z.zip_file_add(za, name.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            z.zip_source_free(data);
            return fail(QString::fromUtf8(z.zip_strerror(za)));
        }
    }
    if (z.zip_close(za) < 0)
        return fail(QString::fromUtf8(z.zip_strerror(za)));

    QByteArray out;
    if (z.zip_source_open(src) < 0) {
        if (error)
            *error = QStringLiteral("cannot reopen the archive buffer");
        z.zip_source_free(src);
        return {};
    }
    z.zip_source_seek(src, 0, SEEK_END);
    const zip_int64_t size = z.zip_source_tell(src);
    z.zip_source_seek(src, 0, SEEK_SET);
    if (size > 0) {
        out.resize(qsizetype(size));
        const zip_int64_t read = z.zip_source_read(src, out.data(), zip_uint64_t(size));
        if (read != size)
            out.clear();
    }
    z.zip_source_close(src);
    z.zip_source_free(src);
    if (out.isEmpty() && error)
        *error = QStringLiteral("empty archive");
    return out;
}

bool writeZip(const QString& archivePath, const QList<ZipEntry>& entries, QString* error)
{
    const QByteArray bytes = encodeZip(entries, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(archivePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QList<ZipEntry>> readZip(const QString& archivePath, QString* error)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();

    const Zip& z = zipLibrary();
    if (!z.error.isEmpty()) {
        if (error)
            *error = z.error;
        return std::nullopt;
    }
    zip_error_t err;
    z.zip_error_init(&err);
    zip_source_t* src = z.zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &err);
    zip_t* za = src ? z.zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
    if (!za) {
        if (error)
            *error = zipErrorText(&err);
        if (src)
            z.zip_source_free(src);
        z.zip_error_fini(&err);
        return std::nullopt;
    }
    z.zip_error_fini(&err);

    QList<ZipEntry> out;
    const zip_int64_t count = z.zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        z.zip_stat_init(&st);
        if (z.zip_stat_index(za, zip_uint64_t(i), 0, &st) < 0)
            continue;
        ZipEntry entry;
        entry.name = QString::fromUtf8(st.name);
        entry.bytes.resize(qsizetype(st.size));
        zip_file_t* f = z.zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!f)
            continue;
        const zip_int64_t n = st.size > 0 ? z.zip_fread(f, entry.bytes.data(), st.size) : 0;
        z.zip_fclose(f);
        if (n != zip_int64_t(st.size))
            continue;
        out.push_back(std::move(entry));
    }
    z.zip_discard(za); // also frees src
    return out;
}

QString zipFilesToArchive(const QStringList& paths, const QString& archivePath, QString* error)
{
    QList<ZipEntry> entries;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        entries.push_back({QFileInfo(path).fileName(), file.readAll()});
    }
    if (!writeZip(archivePath, entries, error))
        return {};
    return archivePath;
}
