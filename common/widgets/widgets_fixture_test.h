#pragma once
// Helpers for the shared widgets' page tests: small QML hosts written to a temporary folder, and a
// virtual clock that page tests can move.
#include "tests/support/page_harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

class QmlFiles
{
public:
    bool isValid() const { return _dir.isValid(); }
    /// Writes text as name in the folder and returns its URL.
    QUrl write(const QString& name, const QByteArray& text)
    {
        QFile f(_dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return QUrl::fromLocalFile(f.fileName());
    }

private:
    QTemporaryDir _dir;
};

/// A page test in each theme whose QML hosts are written to a folder of its own.
class ThemedQmlFilesTest : public ThemedPageTest
{
protected:
    QmlFiles files;
};
