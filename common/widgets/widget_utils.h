#pragma once
// Small helpers the shared components call from QML.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class WidgetUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static WidgetUtils* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE bool isValidNetworkImageUrl(const QVariant& url) const;
    /// A zero-width space between every two characters, so the text can break anywhere.
    Q_INVOKABLE QString fixAutoLines(const QString& text) const;
    /// Puts text on the clipboard and confirms it with the success toast.
    Q_INVOKABLE void copyToClipboard(const QString& text) const;
    /// The web page address of path on the current network line (its web base, the language, the path).
    Q_INVOKABLE QString h5Url(const QString& path) const;
    /// Pops the current route when the navigator can pop; otherwise nothing.
    Q_INVOKABLE void popHybrid() const;

private:
    explicit WidgetUtils(QObject* parent = nullptr) : QObject(parent) {}
};
