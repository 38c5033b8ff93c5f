// The files that tie the program into the desktop: entry, MIME type and icons.
#include "base/AppFolder.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QSettings>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The data folder as the program finds it.
static QString appDataPath(const QString& name)
{
    return AppFile(name);
}

TEST(DesktopFiles, EntryStartsTheProgramForSongbooks)
{
    // A desktop entry is made of bracketed groups and key=value lines, which the INI reader of
    // QSettings can parse.
    QSettings entry(appDataPath(QStringLiteral("cantorelle.desktop")), QSettings::IniFormat);
    // The keys are looked up inside this group; without it each value would come back empty.
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Cantorelle"));
    // %f is the desktop entry code for a single file, which is how a songbook opened from a file
    // manager reaches the program.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("cantorelle %f"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("cantorelle"));
    EXPECT_TRUE(entry.value(QStringLiteral("MimeType"))
                    .toString()
                    .contains(QStringLiteral("application/x-cantorelle-songbook")));
}

TEST(DesktopFiles, MimeTypeMatchesSgbFilesAndTheirHeader)
{
    QXmlStreamReader xml(testsupport::readFile(appDataPath(QStringLiteral("mime/cantorelle.xml"))));
    QString type, glob, magic;
    // atEnd() also turns true on a parse error, so the loop ends on a broken file and hasError()
    // below tells the two cases apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        // name() leaves out any namespace prefix. If an element occurs more than once, the last
        // one read is the one checked.
        if (xml.name() == QLatin1String("mime-type"))
            type = a.value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob"))
            glob = a.value(QLatin1String("pattern")).toString();
        else if (xml.name() == QLatin1String("match"))
            magic = a.value(QLatin1String("value")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-cantorelle-songbook"));
    EXPECT_EQ(glob, QStringLiteral("*.sgb"));
    EXPECT_EQ(magic, QStringLiteral("/Zelvo Software/Cantorelle/"));
}

TEST(DesktopFiles, IconsLoad)
{
    for (const char* name : {"cantorelle.svg", "web.svg", "mail.svg", "ok.svg"}) {
        // A null image means that the file is missing or that Qt has no reader for its format, so
        // this also needs SVG image support at run time.
        const QImage icon(appDataPath(QStringLiteral("icons/") + QLatin1String(name)));
        EXPECT_FALSE(icon.isNull()) << name;
    }
}
