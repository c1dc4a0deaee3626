import QtQuick

// Text options of the three wheels; `all` puts one set on every wheel.
QtObject {
    property ScrollViewDetailOptions all: ScrollViewDetailOptions {}
    property ScrollViewDetailOptions year: all
    property ScrollViewDetailOptions month: all
    property ScrollViewDetailOptions day: all
    property int mainAxisAlignment: Qt.AlignHCenter
    property int crossAxisAlignment: Qt.AlignVCenter
}
