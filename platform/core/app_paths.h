#pragma once
// The app's private folders, all under one root:
//   <root>/documents   user-visible data the app keeps (logs, key-value store)
//   <root>/cache       data that may be rebuilt at any time
//   <root>/temp        scratch files; the app may wipe it whole, so it is never the system temp folder
//   <root>/support     application support (databases, secure-store file)
// The root is the per-user data location of the platform by default; the environment variable
// RAVU_HOME moves it (tests, two instances side by side). Folders are created on first use.
#include <QString>

class AppPaths
{
public:
    static QString root();
    static QString documents();
    static QString cache();
    static QString temp();
    static QString applicationSupport();

    /// Test hook: a fixed root in place of RAVU_HOME and the default; empty restores them.
    static void setRootForTest(const QString& root);
};
