/*
 * Takes the version numbers and their text from the one version string the build defines, parsed
 * anew on each call, and supplies fixed contact texts; the link and the postal text both reuse the
 * web address.
 */
#include "AppInfo.h"

#include <QVersionNumber>

namespace AppInfo {

static QVersionNumber version()
{
    return QVersionNumber::fromString(QLatin1String(CANTORELLE_VERSION));
}

QString Title()
{
    return QStringLiteral("Cantorelle");
}
int VersionMajor()
{
    return version().majorVersion();
}
int VersionMinor()
{
    return version().minorVersion();
}
int VersionRevision()
{
    return version().microVersion();
}

QString VersionText()
{
    // A part absent from the build's string counts as 0: "2.1" gives "2.1.0".
    return QStringLiteral("%1.%2.%3")
        .arg(VersionMajor())
        .arg(VersionMinor())
        .arg(VersionRevision());
}

QString WebAddress()
{
    return QStringLiteral("www.zelvo-software.example");
}

QString WebSite()
{
    return QStringLiteral("https://") + WebAddress() + QStringLiteral("/cantorelle");
}
QString SupportMail()
{
    return QStringLiteral("support@zelvo-software.example");
}

QString PostalContact()
{
    return QStringLiteral("Zelvo Software\nWeb: ") + WebAddress() +
           QStringLiteral("\n12 Harbour Lane, Millbrook, MB4 2ZS");
}

} // namespace AppInfo
