#pragma once
// Page tests of the shared components: a host page written for the test (it imports App like any
// page), loaded through the harness in both themes.
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "platform/router/overlay_host.h"
#include "tests/support/page_harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

/// Toasts, the loading overlay and the overlay layer back to empty between tests.
inline void resetOverlayStateForTest()
{
    SnackBarState::instance().resetForTest();
    LoadingState::instance().resetForTest();
    OverlayHost::instance().clear();
}

class WidgetPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        ScreenUtil::instance().resetForTest();
        resetOverlayStateForTest();
    }
    void TearDown() override
    {
        resetOverlayStateForTest();
        ThemedPageTest::TearDown();
    }

    /// Writes a host page ("import QtQuick; import App" are added; a body that uses a feature module's
    /// types starts with its import) and returns its URL.
    QUrl hostPage(const QString& name, const QString& body)
    {
        const QString path = _dir.filePath(name + QStringLiteral(".qml"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("import QtQuick\nimport App\n\n");
        f.write(body.toUtf8());
        f.close();
        return QUrl::fromLocalFile(path);
    }

    /// Loads a host page at its own size (small components).
    QObject* loadHost(const QString& name, const QString& body, QSize window = QSize(375, 400))
    {
        PageLoadOptions options;
        options.windowSize = window;
        return page().load(hostPage(name, body), {}, options);
    }

private:
    QTemporaryDir _dir;
};
