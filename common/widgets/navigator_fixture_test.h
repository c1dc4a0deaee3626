#pragma once
// A page test whose window is the app's navigator over one root page, so the sheets, dialogs and
// widgets under test open over a route as they do in the app.
#include "common/widgets/widgets_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QTest>

class NavigatorPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        router().reset();
        router().setRoutes({GetPage("/", files.write("Root.qml", rootPage()), RouteTransition::None)});
        router().toNamed("/");
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        router().reset();
        Get::reset();
        ThemedPageTest::TearDown();
    }
    /// The root page's QML; a blank item unless the test hosts its widgets there.
    virtual QByteArray rootPage() const { return "import QtQuick\nItem { objectName: \"blank\" }\n"; }

    static Router& router() { return Router::instance(); }
    void tapOutside() { QTest::mouseClick(page().window(), Qt::LeftButton, {}, QPoint(10, 10)); }

    QmlFiles files;
};
