// Precompiled for every target of the tree (cmake/ravu.cmake, ravu_use_pch): the standard library,
// Qt, QCoro and the JSON and number libraries that most sources reach through the project's own
// headers. Third-party and standard headers only: a change to a project header must not rebuild
// every source. Nothing here may depend on a macro a source defines before its includes.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <QColor>
#include <QImage>

#include <QJSEngine>
#include <QQmlEngine>
#include <qqmlregistration.h>

#include <QNetworkRequest>

#include <QCoro/QCoroTask>

#include <boost/multiprecision/cpp_int.hpp>
#include <nlohmann/json.hpp>
