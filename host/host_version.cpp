/*
 * Joins the build's version name and number at compile time for Qt's application version.
 */
#include "host/host_version.h"

#include "host/ravu_version.h"

#include <QCoreApplication>
#include <QString>

const char* hostVersionText()
{
    return RAVU_VERSION_NAME "+" RAVU_BUILD_NUMBER;
}

void setHostVersion()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(hostVersionText()));
}
