#pragma once
// Plain-text clipboard. Copied texts can be secrets (a two-factor key), so the recorders keep the
// text in memory only and write its length to the log file.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class Clipboard
{
public:
    virtual ~Clipboard() = default;

    /// The clipboard's text; nothing when it holds no text.
    virtual QCoro::Task<std::optional<QString>> getText() = 0;
    virtual void setText(const QString& text) = 0;

    static Clipboard& instance();
    static Clipboard* setInstance(Clipboard* clipboard);
};

/// An in-memory clipboard.
class RecordingClipboard : public Clipboard, public RecordingVendor
{
public:
    RecordingClipboard() : RecordingVendor(QStringLiteral("clipboard")) {}

    QCoro::Task<std::optional<QString>> getText() override;
    void setText(const QString& text) override;

    QString text() const { return _text; }

protected:
    void recordSet(const QString& text);

private:
    QString _text;
};

/// The desktop clipboard (QGuiApplication::clipboard()).
class SystemClipboard : public RecordingClipboard
{
public:
    QCoro::Task<std::optional<QString>> getText() override;
    void setText(const QString& text) override;
};
