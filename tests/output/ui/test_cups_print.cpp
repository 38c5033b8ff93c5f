// Printing for real: a private CUPS server with the cups-pdf printer (started by
// scripts/cups-sandbox.sh on its own socket and folder, stopped by its pid), the
// real print dialog and printing window, and the PDFs the printer wrote read back
// with pdftotext -bbox.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/BookPdf.h"
#include "output/RenderSong.h"
#include "output/ui/frmPrint.h"
#include "output/ui/frmPrintProgress.h"
#include "support/PdfWords.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace outputuitest;

namespace {

using Word = testsupport::PdfWord;
using testsupport::readPdfWords;

const Word* find(const std::vector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// The chord stands on the row just above the lyric word and starts at or inside it
// (the title may hold the same word higher up the page).
void expectChordAbove(const std::vector<Word>& words, const QString& chord, const QString& lyric)
{
    const Word* c = find(words, chord);
    ASSERT_TRUE(c) << chord.toStdString();
    const Word* l = nullptr;
    for (const Word& w : words)
        if (w.text == lyric && w.yMin >= c->yMax - 1 && (!l || w.yMin < l->yMin))
            l = &w;
    ASSERT_TRUE(l) << lyric.toStdString() << " under " << chord.toStdString();
    EXPECT_LT(l->yMin - c->yMax, 6) << chord.toStdString();
    EXPECT_GE(c->xMin, l->xMin - 1) << chord.toStdString();
    EXPECT_LT(c->xMin, l->xMax) << chord.toStdString();
}

QString outputFolder()
{
    const passwd* pw = getpwuid(getuid());
    return QDir(QString::fromLocal8Bit(pw ? pw->pw_dir : "/root")).filePath(QStringLiteral("PDF"));
}

class CupsPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_script = QDir(testsupport::testDataPath())
                       .absoluteFilePath(QStringLiteral("../../scripts/cups-sandbox.sh"));
        // One folder, and so one server address, for every test of the process:
        // libcups reads CUPS_SERVER once.
        m_dir = QDir::temp().filePath(
            QStringLiteral("cantorelle-cups-%1").arg(QCoreApplication::applicationPid()));
        QProcess start;
        start.start(QStringLiteral("bash"),
                    {m_script, QStringLiteral("start"), m_dir, QStringLiteral("-")});
        ASSERT_TRUE(start.waitForFinished(60000)) << "cupsd did not start in time";
        if (start.exitCode() == 77)
            GTEST_SKIP() << "CUPS or cups-pdf is not installed: "
                         << start.readAllStandardError().toStdString();
        ASSERT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
        m_started = true;
        // libcups, and so Qt's printer list, follows CUPS_SERVER; it is read on first use.
        qputenv("CUPS_SERVER", (m_dir + QStringLiteral("/socket")).toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_started) {
            QProcess stop;
            stop.start(QStringLiteral("bash"), {m_script, QStringLiteral("stop"), m_dir});
            stop.waitForFinished(30000);
        }
        if (qEnvironmentVariableIsEmpty("KEEPPDF"))
            for (const QString& f : m_outputs)
                QFile::remove(f);
    }
    static QString run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    }

    QString addPrinter(const QString& name, const QString& variant = QString())
    {
        QStringList args{m_script, QStringLiteral("add"), m_dir, name};
        if (!variant.isEmpty())
            args << variant;
        return run(QStringLiteral("bash"), args).trimmed();
    }

    // The PDFs cups-pdf wrote for the first `count` jobs of a printer whose titles hold
    // token, in the order the jobs were sent; empty where a job did not finish within
    // a minute.
    std::vector<QString> waitForOutputs(const QString& printer, int count, const QString& token)
    {
        QStringList completed;
        const QRegularExpression jobLine(QStringLiteral(R"(^%1-(\d+)\s)").arg(printer),
                                         QRegularExpression::MultilineOption);
        for (int i = 0; i < 600 && completed.size() < count; ++i) {
            completed.clear();
            const QString out =
                run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                               QStringLiteral("-o"), printer});
            for (auto it = jobLine.globalMatch(out); it.hasNext();)
                completed.append(it.next().captured(1));
            std::sort(completed.begin(), completed.end(),
                      [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            QTest::qWait(100);
        }
        std::vector<QString> files(static_cast<size_t>(count));
        if (completed.size() < count)
            return files;
        for (int i = 0; i < 600; ++i) {
            const QStringList all =
                QDir(outputFolder())
                    .entryList({QStringLiteral("*") + token + QStringLiteral("*.pdf")},
                               QDir::Files);
            for (int j = 0; j < count; ++j)
                for (const QString& f : all)
                    if (f.endsWith(QStringLiteral("job_%1.pdf").arg(completed[j])))
                        files[size_t(j)] = QDir(outputFolder()).filePath(f);
            if (std::all_of(files.begin(), files.end(),
                            [](const QString& f) { return !f.isEmpty(); }))
                break;
            QTest::qWait(100);
        }
        for (const QString& f : files)
            if (!f.isEmpty())
                m_outputs.append(f);
        return files;
    }

    QString m_script, m_dir;
    bool m_started = false;
    QStringList m_outputs;
};

TEST_F(CupsPrint, NoPrinterThenThreeSongsWithOverheadsOnTheCupsPdfPrinter)
{
    const QString token =
        QStringLiteral("T%1").arg(QRandomGenerator::global()->generate() % 100000);
    auto project = std::make_unique<SbProject>();
    project->setTitle(QStringLiteral("Hymns ") + token);
    project->tFooterText = QStringLiteral("Parish of St. Anne");
    project->AddNewSong(makeSong(QStringLiteral("Zion ") + token,
                                 QStringLiteral("<G>Zion, city <D>of our God"), 1));
    project->AddNewSong(
        makeSong(QStringLiteral("Amazing ") + token, QStringLiteral("A<G>mazing <C>grace"), 2));
    project->AddNewSong(
        makeSong(QStringLiteral("Abide ") + token, QStringLiteral("<D>Abide with <A>me"), 3));
    QtPrinterSystem printers;
    PrintSession session;
    ScriptedInteraction ui;

    {
        frmPrint none(*project, printers, session, ui);
        EXPECT_FALSE(none.SelectPrinter());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("No printers are installed."));
        ui.messages.clear();
    }

    const QString added = run(QStringLiteral("bash"),
                              {m_script, QStringLiteral("add"), m_dir, QStringLiteral("PDF")});
    ASSERT_TRUE(added.trimmed().isEmpty()) << added.toStdString();

    frmPrint dialog(*project, printers, session, ui);
    ASSERT_TRUE(dialog.prepare());
    dialog.show();
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cmbPrinters"))->currentText(),
              QStringLiteral("PDF"));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkOverhead"))->setChecked(true);
    dialog.findChild<QCheckBox*>(QStringLiteral("chkSeparate"))->setChecked(true);
    dialog.findChild<QListWidget*>(QStringLiteral("lstSongs"))->selectAll();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    frmPrintProgress progress(*project, dialog.choices(), printers, session, ui);
    progress.show();
    WAIT_TRUE_MS(!progress.isVisible(), 60000);
    EXPECT_FALSE(progress.wasCancelled());

    // Six jobs, completed in the order they were sent.
    QStringList completed;
    const QRegularExpression jobLine(QStringLiteral(R"(^PDF-(\d+)\s)"),
                                     QRegularExpression::MultilineOption);
    for (int i = 0; i < 600 && completed.size() < 6; ++i) {
        completed.clear();
        const QString out =
            run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                           QStringLiteral("-o"), QStringLiteral("PDF")});
        for (auto it = jobLine.globalMatch(out); it.hasNext();)
            completed.append(it.next().captured(1));
        // Sent in this order, so numbered in this order.
        std::sort(completed.begin(), completed.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QTest::qWait(100);
    }
    ASSERT_EQ(completed.size(), 6) << "cups-pdf did not finish the jobs within a minute";

    // cups-pdf names each file after the job's title and number.
    std::vector<QString> files(6);
    for (int i = 0; i < 600; ++i) {
        const QStringList all =
            QDir(outputFolder())
                .entryList({QStringLiteral("*") + token + QStringLiteral("*.pdf")}, QDir::Files);
        for (int j = 0; j < 6; ++j)
            for (const QString& f : all)
                if (f.endsWith(QStringLiteral("job_%1.pdf").arg(completed[j])))
                    files[size_t(j)] = QDir(outputFolder()).filePath(f);
        if (std::all_of(files.begin(), files.end(), [](const QString& f) { return !f.isEmpty(); }))
            break;
        QTest::qWait(100);
    }
    for (const QString& f : files)
        if (!f.isEmpty())
            m_outputs.append(f);
    const QStringList expectedOrder = {QStringLiteral("Abide"),   QStringLiteral("Amazing"),
                                       QStringLiteral("Zion"),    QStringLiteral("Abide"),
                                       QStringLiteral("Amazing"), QStringLiteral("Zion")};
    for (int j = 0; j < 6; ++j) {
        ASSERT_FALSE(files[size_t(j)].isEmpty()) << "no PDF for job " << completed[j].toStdString();
        const QString name = QFileInfo(files[size_t(j)]).fileName();
        EXPECT_TRUE(name.startsWith(expectedOrder[j])) << name.toStdString();
        EXPECT_EQ(name.contains(QStringLiteral("overhead")), j >= 3) << name.toStdString();
    }

    // The song sheets: numbered title, chords over their syllables, the footers.
    const std::vector<Word> amazing = readPdfWords(files[1]);
    EXPECT_TRUE(find(amazing, QStringLiteral("2.")));
    EXPECT_TRUE(find(amazing, token));
    expectChordAbove(amazing, QStringLiteral("G"), QStringLiteral("Amazing"));
    expectChordAbove(amazing, QStringLiteral("C"), QStringLiteral("grace"));
    EXPECT_TRUE(find(amazing, QStringLiteral("Anne")));
    EXPECT_TRUE(find(amazing, QStringLiteral("Zelvo")));
    const std::vector<Word> zion = readPdfWords(files[2]);
    expectChordAbove(zion, QStringLiteral("D"), QStringLiteral("of"));
    const std::vector<Word> abide = readPdfWords(files[0]);
    expectChordAbove(abide, QStringLiteral("A"), QStringLiteral("me"));

    // The overheads: the same words without a chord.
    const std::vector<Word> overhead = readPdfWords(files[4]);
    EXPECT_TRUE(find(overhead, QStringLiteral("Amazing")));
    EXPECT_TRUE(find(overhead, QStringLiteral("grace")));
    EXPECT_FALSE(find(overhead, QStringLiteral("G")));
    EXPECT_FALSE(find(overhead, QStringLiteral("C")));
    EXPECT_TRUE(find(overhead, QStringLiteral("Anne")));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text.toStdString();
}

// The printer draws from the paper's corner, as the preview and Export to PDF do: the
// same words stand at the same places on a printer whose printable area is the whole
// page and on one with hardware margins.
TEST_F(CupsPrint, SongSheetsPrintWhereTheExportedPdfPutsThem)
{
    const QString token =
        QStringLiteral("P%1").arg(QRandomGenerator::global()->generate() % 100000);
    auto project = std::make_unique<SbProject>();
    project->setTitle(QStringLiteral("Hymns ") + token);
    project->tFooterText = QStringLiteral("Parish of St. Anne");
    const QString title = QStringLiteral("Amazing ") + token;
    project->AddNewSong(makeSong(title, QStringLiteral("A<G>mazing <C>grace, how sweet"), 2));
    ASSERT_TRUE(addPrinter(QStringLiteral("Whole")).isEmpty());
    ASSERT_TRUE(addPrinter(QStringLiteral("Margins"), QStringLiteral("margins")).isEmpty());
    // The server holds the second printer's PPD with a printable area smaller than
    // the paper (Qt itself lays a page out with margins of its own either way).
    {
        QFile ppd(QDir(m_dir).filePath(QStringLiteral("ppd/Margins.ppd")));
        ASSERT_TRUE(ppd.open(QIODevice::ReadOnly));
        ASSERT_TRUE(ppd.readAll().contains("*ImageableArea Letter/US Letter: \"18 36 594 756\""));
    }

    const QString exported = QDir(m_dir).filePath(QStringLiteral("exported.pdf"));
    BookPdfOptions options;
    options.songTitles = QStringList{title};
    options.contents = false;
    options.index = false;
    ScriptedInteraction ui;
    ASSERT_TRUE(writeBookPdf(*project, exported, options).ok());
    const std::vector<Word> expected = readPdfWords(exported);
    const QStringList probes = {token, QStringLiteral("G"), QStringLiteral("grace,"),
                                QStringLiteral("sweet"), QStringLiteral("Anne")};

    QtPrinterSystem printers;
    for (const QString& printer : {QStringLiteral("Whole"), QStringLiteral("Margins")}) {
        PrintChoices choices;
        choices.songs = {project->Song(title)};
        PrintSession session{printer, std::nullopt};
        frmPrintProgress progress(*project, choices, printers, session, ui);
        progress.show();
        WAIT_TRUE_MS(!progress.isVisible(), 60000);
        const std::vector<QString> files = waitForOutputs(printer, 1, token);
        ASSERT_FALSE(files[0].isEmpty()) << "no PDF from " << printer.toStdString();
        const std::vector<Word> printed = readPdfWords(files[0]);
        for (const QString& probe : probes) {
            const Word* want = find(expected, probe);
            const Word* got = find(printed, probe);
            ASSERT_TRUE(want) << probe.toStdString();
            ASSERT_TRUE(got) << probe.toStdString() << " on " << printer.toStdString();
            // The left edge and the foot of each word's box: the printed PDF comes back
            // through PostScript and Ghostscript, which give the fonts another ascent,
            // so the tops of the boxes differ by the font, not by the position.
            EXPECT_NEAR(got->xMin, want->xMin, 0.5)
                << probe.toStdString() << " on " << printer.toStdString();
            EXPECT_NEAR(got->yMax, want->yMax, 0.5)
                << probe.toStdString() << " on " << printer.toStdString();
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
