#pragma once
// "Didn't receive a verification code?": the help text in the shared one-button dialog, 85 % of the
// screen wide and between 20 % and 85 % of it high. One piece for every verification screen.
#include "common/widgets/show_ok_dialog.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class DontReceiveCodeDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static DontReceiveCodeDialog* create(QQmlEngine*, QJSEngine*) { return new DontReceiveCodeDialog(); }

    static OkDialogOptions options();
    /// Its only button closes it.
    Q_INVOKABLE void show();
};
