#pragma once
// A small songbook for the output windows' tests, and a printer system that keeps
// every document it is given instead of printing it.
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/FixedMetricsSurface.h"
#include "output/ui/PrinterSystem.h"

#include <QTextDocument>
#include <deque>
#include <functional>
#include <memory>

namespace outputuitest {

// '<' '>' stand for the chord markers.
inline SongPtr makeSong(const QString& title, const QString& readable, int index)
{
    QString text = readable;
    text.replace(QLatin1Char('<'), QChar(0x2039)).replace(QLatin1Char('>'), QChar(0x203A));
    QTextDocument doc;
    doc.setPlainText(text);
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(rtf::songTextFromDocument(&doc));
    s->setSongIndex(int16_t(index));
    return s;
}

// Three songs in an order that is not alphabetical, plus a long one.
inline std::unique_ptr<SbProject> book(int longSongLines = 0)
{
    auto p = std::make_unique<SbProject>();
    p->setTitle(QStringLiteral("Hymns"));
    p->AddNewSong(
        makeSong(QStringLiteral("Zion"), QStringLiteral("<G>Zion, city <D>of our God"), 1));
    p->AddNewSong(
        makeSong(QStringLiteral("Amazing Grace"), QStringLiteral("A<G>mazing <C>grace"), 2));
    p->AddNewSong(
        makeSong(QStringLiteral("Abide With Me"), QStringLiteral("<D>Abide with <A>me"), 3));
    if (longSongLines > 0) {
        QString lines;
        for (int i = 0; i < longSongLines; ++i)
            lines += QStringLiteral("<C>Line %1 of the long <G7>song\n").arg(i);
        p->AddNewSong(makeSong(QStringLiteral("Long Song"), lines, 4));
    }
    return p;
}

struct FakeDocument
{
    QString printer;
    std::optional<int> copies;
    QString jobName;
    std::vector<FixedMetricsSurface::Drawn> drawn;
    bool wholeJob = false; // the document takes the whole job
    bool booklet = false;  // printed on both sides for folding
};

class FakePrinters : public PrinterSystem
{
public:
    QStringList names = {QStringLiteral("Office"), QStringLiteral("Hall"),
                         QStringLiteral("Vestry")};
    QString defaultName = QStringLiteral("Hall");
    QStringList withoutCopies;
    std::deque<FakeDocument> documents;      // stable references for the recorders
    QStringList propertiesAsked;             // the printers Printer properties... was run on
    std::optional<QString> propertiesAnswer; // the printer chosen there; nullopt: cancelled
    std::function<void()> onNewDocument;
    std::vector<paper::Paper> papers; // the paper of each document, in order

    QStringList printerNames() const override { return names; }
    QString defaultPrinterName() const override { return defaultName; }
    std::optional<int> copyCount(const QString& printer) const override
    {
        if (withoutCopies.contains(printer))
            return std::nullopt;
        return 1;
    }
    std::unique_ptr<DrawingSurface> newDocument(const QString& printer, std::optional<int> copies,
                                                const QString& jobName, const paper::Paper& paper,
                                                bool wholeJob, bool booklet) override
    {
        papers.push_back(paper);
        if (onNewDocument)
            onNewDocument();
        documents.push_back({printer, copies, jobName, {}, wholeJob, booklet});
        return std::make_unique<Recorder>(documents.back());
    }

    std::optional<QString> editProperties(QWidget*, const QString& printer,
                                          const DialogRunner&) override
    {
        propertiesAsked.append(printer);
        return propertiesAnswer;
    }

private:
    class Recorder : public FixedMetricsSurface
    {
    public:
        explicit Recorder(FakeDocument& d) : m_doc(d) {}
        ~Recorder() override { m_doc.drawn = drawn; }

    private:
        FakeDocument& m_doc;
    };
};

} // namespace outputuitest
