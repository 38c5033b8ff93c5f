// The German translation: a German locale loads it with Qt's own texts at start-up,
// menus and core messages come out German, every entry keeps the placeholders and
// the access key of its English text, and no two items of a German menu share a key.
#include "MainWindowFixture.h"
#include "base/HelpTopics.h"
#include "base/Translate.h"
#include "model/SbProject.h"
#include "support/AccessKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Installs the translations for a locale as the program does at start-up; the
// destructor takes them out again and restores the default locale.
class LocaleTranslations
{
public:
    explicit LocaleTranslations(const QLocale& locale) : m_saved(QLocale())
    {
        QLocale::setDefault(locale);
        installTranslations();
    }
    ~LocaleTranslations()
    {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(m_saved);
    }
    LocaleTranslations(const LocaleTranslations&) = delete;
    LocaleTranslations& operator=(const LocaleTranslations&) = delete;

private:
    QLocale m_saved;
};

const QLocale kGerman(QLocale::German, QLocale::Germany);

QString missingFileError()
{
    SbProject project;
    project.Path = testsupport::testDataPath(QStringLiteral("no-such-book.sgb"));
    EXPECT_FALSE(project.Load());
    return project.FileError;
}

TEST(Translation, AGermanLocaleGetsGermanMenusCoreMessagesAndQtTexts)
{
    const LocaleTranslations german(kGerman);
    EXPECT_EQ(trc("CommandTable", "&File"), q("&Datei"));
    EXPECT_EQ(trc("CommandTable", "Deselect &chord"), q("Akkordauswahl &aufheben"));
    EXPECT_EQ(missingFileError(), q("Die Datei existiert nicht."));
    // Qt's own texts (standard buttons) come from Qt's translations folder.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), q("&Ja"));
}

TEST(Translation, AnEnglishOrUnknownLocaleKeepsTheEnglishTexts)
{
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Swahili, QLocale::Kenya)}) {
        const LocaleTranslations none(locale);
        EXPECT_EQ(trc("CommandTable", "&File"), q("&File")) << locale.name().toStdString();
        EXPECT_EQ(missingFileError(), q("File does not exist."));
    }
}

// Help follows the language the menus are in: German topics under a German
// locale, the English topic where German has none, English under any other locale.
QString helpTopic(int context, const QString& folder = HelpFolder())
{
    const Result<QString> topic = FindHelpTopic(context, folder);
    return topic ? QFileInfo(*topic).absoluteFilePath() : q("failure: ") + topic.error();
}

TEST(Translation, HelpTopicsFollowTheLanguageOfTheMenus)
{
    const QString german = HelpFolder() + q("/de/1100.html");
    {
        const LocaleTranslations de(kGerman);
        EXPECT_EQ(uiLanguage(), q("de"));
        EXPECT_EQ(helpTopic(HelpContext::Print), QFileInfo(german).absoluteFilePath());

        QTemporaryDir folder; // an English topic with no German one beside it
        ASSERT_TRUE(QDir(folder.path()).mkdir(q("de")));
        testsupport::writeFile(folder.filePath(q("1100.html")), "<h1>Print</h1>");
        EXPECT_EQ(helpTopic(HelpContext::Print, folder.path()),
                  QFileInfo(folder.filePath(q("1100.html"))).absoluteFilePath());
    }
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Swahili, QLocale::Kenya)}) {
        const LocaleTranslations none(locale);
        EXPECT_EQ(uiLanguage(), q("en"));
        EXPECT_EQ(helpTopic(HelpContext::Print),
                  QFileInfo(HelpFolder() + q("/1100.html")).absoluteFilePath());
    }
}

std::multiset<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    std::multiset<QString> found;
    for (const auto& m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Each entry of the .ts file: the translation has the English text's placeholders
// (as many of each) and an access key exactly where the English has one.
TEST(Translation, EveryGermanEntryKeepsItsPlaceholdersAndAccessKey)
{
    QFile file(testsupport::testDataPath(QStringLiteral("../../translations/cantorelle_de.ts")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    int entries = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString german = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const std::string where = (context + QStringLiteral(": ") + source).toStdString();
            EXPECT_FALSE(german.isEmpty()) << where;
            EXPECT_EQ(placeholders(german), placeholders(source)) << where;
            EXPECT_EQ(testsupport::accessKey(german).isNull(),
                      testsupport::accessKey(source).isNull())
                << where;
            ++entries;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(entries, 500);
}

// The main window built under a German locale: German menus and tips, and the
// German access keys clash nowhere (the English File/Format and Print/Close
// project pairs are gone).
class GermanMainWindow : public MainWindowFixture
{
protected:
    static void SetUpTestSuite() { s_german = new LocaleTranslations(kGerman); }
    static void TearDownTestSuite()
    {
        delete s_german;
        s_german = nullptr;
    }

    static LocaleTranslations* s_german;
};

LocaleTranslations* GermanMainWindow::s_german = nullptr;

TEST_F(GermanMainWindow, MenusAreGermanAndTheirAccessKeysNeverClash)
{
    showWithFullMenus(QStringLiteral("Eins"), QStringLiteral("Zwei"));
    QStringList titles;
    for (QAction* top : main.menuBar()->actions())
        titles << top->text();
    EXPECT_EQ(testsupport::menuAccessKeyClashes(*main.menuBar(),
                                                {main.menu(QStringLiteral("mnuEditPopup"))}),
              QStringList());
    EXPECT_EQ(titles,
              (QStringList{q("&Datei"), q("&Bearbeiten"), q("&Lieder"), q("La&youts"), q("F&ormat"),
                           q("&Einfügen"), q("E&xtras"), q("&Fenster"), q("&Hilfe")}));
    EXPECT_EQ(main.button(QStringLiteral("Save"))->toolTip(), q("Projekt speichern"));
}

} // namespace
