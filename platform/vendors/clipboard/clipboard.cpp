/*
 * Logs each clipboard read and write, then serves it from a field or from the desktop. Both kinds
 * of clipboard report an empty text as nothing.
 */
#include "platform/vendors/clipboard/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

Clipboard& Clipboard::instance()
{
    return VendorSlot<Clipboard, RecordingClipboard>::get();
}

Clipboard* Clipboard::setInstance(Clipboard* clipboard)
{
    return VendorSlot<Clipboard, RecordingClipboard>::set(clipboard);
}

void RecordingClipboard::recordSet(const QString& text)
{
    // The last list names the field holding the copied text; the length is recorded beside it, 3
    // for "abc".
    record(QStringLiteral("setText"), {{QStringLiteral("text"), text}, {QStringLiteral("length"), text.size()}},
           {QStringLiteral("text")});
}

QCoro::Task<std::optional<QString>> RecordingClipboard::getText()
{
    record(QStringLiteral("getText"));
    co_return _text.isEmpty() ? std::nullopt : std::optional<QString>(_text);
}

void RecordingClipboard::setText(const QString& text)
{
    recordSet(text);
    _text = text;
}

QCoro::Task<std::optional<QString>> SystemClipboard::getText()
{
    record(QStringLiteral("getText"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard object leaves the text empty, so it ends as nothing too.
    const QString text = clipboard ? clipboard->text() : QString();
    co_return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Does not write _text, so the inherited text() does not show what was copied here.
void SystemClipboard::setText(const QString& text)
{
    recordSet(text);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
