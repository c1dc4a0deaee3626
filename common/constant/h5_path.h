#pragma once
// Addresses of the exchange's web pages.
#include <QString>

class H5Path
{
public:
    /// Rewrites the locale tags inside an address to the forms the web site uses ("vi-VN" -> "vi",
    /// "pt-BR" -> "pt-br", ...), wherever they appear.
    static QString pathLan(const QString& text);
};
