#pragma once
// The one way into styled or rich text. Text items draw plain text; an item that means markup (the app's own
// highlights, links and bold parts, a coin's description) shows SafeMarkup.styled(...) of it. The result
// keeps formatting only: nothing in it can fetch (no <img>, no src, no <style>, no url(), no script, no
// frames) or link out of the app.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class SafeMarkup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SafeMarkup* create(QQmlEngine*, QJSEngine*);

    /// The markup rebuilt from its formatting tags (b, i, u, s, br, p, font color/size, headings, lists, pre,
    /// sub/sup, span, links): every other tag goes (with its content for script, style, frames and forms),
    /// every attribute but font color/size, list type, a link's href and a style's colour, size, weight and
    /// decoration goes, and a link stays only when its target is the app's own (a bare action word the page
    /// handles, or an app link); stray "<", ">" and "&" become entities.
    Q_INVOKABLE static QString styled(const QString& markup);
    /// As styled(), also keeping links to web and mail addresses (http, https, mailto, or a bare address):
    /// for pages that open a tapped link themselves, as announcements do.
    Q_INVOKABLE static QString withWebLinks(const QString& markup);

private:
    explicit SafeMarkup(QObject* parent = nullptr) : QObject(parent) {}
};
