#include "common/log/log_zip.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

namespace {

QString zipErrorText(zip_error_t* err)
{
    return QString::fromUtf8(zip_error_strerror(err));
}

} // namespace

QByteArray encodeZip(const QList<ZipEntry>& entries, QString* error)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src) {
        if (error)
            *error = zipErrorText(&err);
        zip_error_fini(&err);
        return {};
    }
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    if (!za) {
        if (error)
            *error = zipErrorText(&err);
        zip_source_free(src);
        zip_error_fini(&err);
        return {};
    }
    zip_error_fini(&err);
    zip_source_keep(src); // keep the buffer after zip_close, to read the archive back

    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        zip_discard(za);
        zip_source_free(src);
        return QByteArray();
    };

    for (const ZipEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(za, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!data)
            return fail(QString::fromUtf8(zip_strerror(za)));
        const QByteArray name = entry.name.toUtf8();
        if (zip_file_add(za, name.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(data);
            return fail(QString::fromUtf8(zip_strerror(za)));
        }
    }
    if (zip_close(za) < 0)
        return fail(QString::fromUtf8(zip_strerror(za)));

    QByteArray out;
    if (zip_source_open(src) < 0) {
        if (error)
            *error = QStringLiteral("cannot reopen the archive buffer");
        zip_source_free(src);
        return {};
    }
    zip_source_seek(src, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    if (size > 0) {
        out.resize(qsizetype(size));
        const zip_int64_t read = zip_source_read(src, out.data(), zip_uint64_t(size));
        if (read != size)
            out.clear();
    }
    zip_source_close(src);
    zip_source_free(src);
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

    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &err);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
    if (!za) {
        if (error)
            *error = zipErrorText(&err);
        if (src)
            zip_source_free(src);
        zip_error_fini(&err);
        return std::nullopt;
    }
    zip_error_fini(&err);

    QList<ZipEntry> out;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) < 0)
            continue;
        ZipEntry entry;
        entry.name = QString::fromUtf8(st.name);
        entry.bytes.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!f)
            continue;
        const zip_int64_t n = st.size > 0 ? zip_fread(f, entry.bytes.data(), st.size) : 0;
        zip_fclose(f);
        if (n != zip_int64_t(st.size))
            continue;
        out.push_back(std::move(entry));
    }
    zip_discard(za); // also frees src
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
