#pragma once
#include <QString>
#include <QUrl>
#include <functional>

class UserInteraction;

// Builds a mail address link: "mailto:" (unless the address already starts with
// it, in any case), then "?subject=" and the subject when there is one, then
// "?" or "&" and "body=" and the body when there is one. Subject and body are
// percent-encoded so that a "&" or "?" in them cannot break the link.
QString BuildMailto(const QString& address, const QString& subject, const QString& body);

// Asks the desktop to open a link; false when it could not.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener DesktopUrlOpener();

// "Visit us" and "Email us": open the maker's web site or a new message to the
// support address (subject: title and version). When the desktop cannot, a
// warning says so and gives the maker's contact details.
void VisitWebSite(UserInteraction& ui, const UrlOpener& open);
void EmailSupport(UserInteraction& ui, const UrlOpener& open);
QString ContactFailureText();
