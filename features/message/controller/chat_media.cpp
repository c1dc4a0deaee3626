/*
 * Decides which picked files may go into a chat message and turns an accepted one into upload
 * bytes. check() judges by extension and size without opening anything; prepare() later reads the
 * file and, for still pictures, decodes and re-encodes it. A file can therefore pass the first
 * step and still yield empty bytes in the second, which callers must treat as nothing to send.
 */
#include "features/message/controller/chat_media.h"
#include "l10n/lt_text.h"

#include "platform/vendors/chat/chat_types.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ChatMedia {

namespace {

const QStringList& imageExtensions()
{
    static const QStringList list{"jpg", "jpeg", "png", "gif", "bmp", "tiff", "webp"};
    return list;
}
const QStringList& videoExtensions()
{
    static const QStringList list{"mp4", "mov", "m4v"};
    return list;
}
// Known video types that are not accepted; they are listed so that the user reads "format
// unsupported" rather than the general file type message.
const QStringList& otherVideoExtensions()
{
    static const QStringList list{"avi", "mkv", "flv", "wmv", "mpeg", "webm", "3gp"};
    return list;
}

} // namespace

Checked check(const QStringList& paths)
{
    Checked out;
    // Seven paths give an error and no files at all, not the first six.
    if (paths.size() > kMaxFiles) {
        out.error = lt("im_media_too_many_files", {kMaxFiles});
        return out;
    }
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Lower-cased so that "CLIP.MP4" counts as mp4. A size exactly at the limit passes.
        const QString ext = info.suffix().toLower();
        if (imageExtensions().contains(ext)) {
            if (info.size() > kMaxImageBytes)
                out.refused.append(lt("im_media_file_too_large"));
            else
                out.files.append(Pick{path, ChatElemType::image});
        } else if (videoExtensions().contains(ext)) {
            if (info.size() > kMaxVideoBytes)
                out.refused.append(lt("im_media_video_too_large"));
            else
                out.files.append(Pick{path, ChatElemType::video});
        } else if (otherVideoExtensions().contains(ext)) {
            out.refused.append(lt("im_media_video_format_unsupported"));
        } else {
            out.refused.append(lt("im_media_file_type_unsupported"));
        }
    }
    return out;
}

Prepared prepare(const Pick& pick)
{
    Prepared out;
    const QFileInfo info(pick.path);
    out.fileName = info.fileName();
    const QString ext = info.suffix().toLower();
    QFile file(pick.path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // Videos and animations go as they are; still pictures are scaled down when large.
    if (pick.elemType != ChatElemType::image || ext == QLatin1String("gif")) {
        out.bytes = file.readAll();
        return out;
    }
    // The reader is told the target size before decoding, so 4000x3000 comes out as 1920x1440. The
    // bounding box is square, so a rotation applied by the auto transform cannot push a side over
    // the limit.
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > kMaxImageSide)
        reader.setScaledSize(size.scaled(kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        // Not a picture after all: nothing to send.
        return out;
    }
    // JPEG has no alpha channel, so pictures with one become PNG.
    const bool keepsAlpha = image.hasAlphaChannel();
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    const char* format = keepsAlpha ? "PNG" : "JPEG";
    if (!image.save(&buffer, format, keepsAlpha ? -1 : 85))
        out.bytes.clear();
    // The extension must match the new encoding: an opaque "a.b.webp" is sent as "a.b.jpg".
    out.fileName = info.completeBaseName() + (keepsAlpha ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    return out;
}

} // namespace ChatMedia
