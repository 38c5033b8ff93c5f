/*
 * Turns a contact request into a link and hands it to an opener supplied by the caller, so the
 * opening step can be replaced. Both actions end in openOrWarn. It stays silent on success and
 * shows the contact details when the opener returns false.
 */
#include "ContactLinks.h"

#include "base/AppInfo.h"
#include "base/Translate.h"
#include "base/UserInteraction.h"

#include <QDesktopServices>

QString BuildMailto(const QString& address, const QString& subject, const QString& body)
{
    QString link = address;
    if (!link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        link.prepend(QLatin1String("mailto:"));
    // Stays true until a value is written, so the first one present gets "?" and a later one "&".
    // With no subject and the body "Hi & bye" the link ends in "?body=Hi%20%26%20bye".
    bool first = true;
    auto add = [&](const char* name, const QString& value) {
        if (value.isEmpty())
            return;
        link += QLatin1Char(first ? '?' : '&') + QLatin1String(name) + QLatin1Char('=') +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
        first = false;
    };
    add("subject", subject);
    add("body", body);
    return link;
}

UrlOpener DesktopUrlOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QString ContactFailureText()
{
    return trc("ContactLinks", "%1 was unable to perform the requested function.\n\n%2\n%3")
        .arg(AppInfo::Title(), AppInfo::PostalContact(), AppInfo::SupportMail());
}

static void openOrWarn(UserInteraction& ui, const UrlOpener& open, const QUrl& url)
{
    if (!open(url))
        ui.message(ContactFailureText(), UserInteraction::Icon::Warning);
}

void VisitWebSite(UserInteraction& ui, const UrlOpener& open)
{
    openOrWarn(ui, open, QUrl(AppInfo::WebSite()));
}

void EmailSupport(UserInteraction& ui, const UrlOpener& open)
{
    const QString subject = AppInfo::Title() + QLatin1Char(' ') + AppInfo::VersionText();
    openOrWarn(ui, open, QUrl(BuildMailto(AppInfo::SupportMail(), subject, QString())));
}
