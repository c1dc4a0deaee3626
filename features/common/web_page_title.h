#pragma once
#include <QString>
#include <QUrl>
#include <optional>

/// Title of an in-app web page: the route's "title" argument, else the text of the key in the
/// page link's "appTitleKey" query parameter; nothing when neither is there.
std::optional<QString> webPageTitle(const std::optional<QString>& routeTitle, const QUrl& url);
