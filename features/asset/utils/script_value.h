#pragma once
// What QML hands over as a JS object (route arguments, sheet answers) arrives wrapped in a script
// value; the asset controllers read it as a plain map or number.
#include <QJSValue>
#include <QVariant>

inline QVariant unwrapScriptValue(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}
