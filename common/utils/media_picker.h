#pragma once
// The one way the app picks images, with the quality and size limits uploads expect; and the anchor
// of a share sheet opened right after a dialog closed.
#include "platform/vendors/image_picker/image_picker.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <optional>

class QQuickItem;

class MediaPicker
{
public:
    static constexpr int kImageQuality = 90;
    static constexpr int kMaxMultiImages = 6;
    static constexpr double kMultiImageMaxSide = 1024;

    /// One image from the source, fitted to the bounds when given; nothing when the user cancels.
    /// Platform errors reach the caller.
    static QCoro::Task<std::optional<QString>> pickImage(ImageSource source, std::optional<double> maxWidth = std::nullopt,
                                                         std::optional<double> maxHeight = std::nullopt);
    /// One image from the camera or the album once the user allows it: the camera always asks for its
    /// permission, the album only when albumAsks. Nothing when refused (after the settings prompt has
    /// closed), when the context went meanwhile, or when the user cancels.
    static QCoro::Task<std::optional<QString>> pickAllowedImage(QPointer<const QObject> context, ImageSource source,
                                                                bool albumAsks);
    /// Up to 6 images from the album, each fitted to 1024 x 1024; empty when the user cancels.
    static QCoro::Task<QStringList> pickMultiImage();
};

/// A 64 x 64 rectangle (global coordinates) centred on the overlay, the app window's content when
/// none is given; fallback while there is no overlay or it has no size yet.
QRectF shareSheetOriginAfterDialog(const QRectF& fallback, QQuickItem* overlay = nullptr);
