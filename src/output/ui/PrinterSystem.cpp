#include "PrinterSystem.h"

#include "output/PainterSurface.h"
#include "output/PaperPage.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The surface owns its printer: the printer must outlive the painter on it, and
// ending the surface's document ends the printer's job.
struct PrinterHolder
{
    std::unique_ptr<QPrinter> printer;
};

class PrinterSurface : private PrinterHolder, public PainterSurface
{
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> p)
        : PrinterHolder{std::move(p)}, PainterSurface(printer.get())
    {
    }
    ~PrinterSurface() override { finish(); }
};
} // namespace

QtPrinterSystem::QtPrinterSystem() = default;
QtPrinterSystem::~QtPrinterSystem() = default;

QStringList QtPrinterSystem::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterSystem::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<int> QtPrinterSystem::copyCount(const QString& name) const
{
    if (const auto it = m_configured.find(name); it != m_configured.end())
        return it->second->copyCount();
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    if (!printer.isValid() || !printer.supportsMultipleCopies())
        return std::nullopt;
    const int copies = printer.copyCount();
    printer.setCopyCount(copies);
    if (printer.copyCount() != copies)
        return std::nullopt;
    return copies;
}

std::unique_ptr<DrawingSurface>
QtPrinterSystem::newDocument(const QString& name, std::optional<int> copies, const QString& jobName,
                             const paper::Paper& paper, bool wholeJob, bool booklet)
{
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer->setPageSize(pageSizeOf(paper));
    printer->setPageOrientation(paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The song sheet places everything from the paper's corner, as the preview and
    // the exported PDF do; a printer's own margins would shift the whole page.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer->setDocName(jobName);
    printer->setCreator(QStringLiteral("Cantorelle"));
    if (copies)
        printer->setCopyCount(*copies);
    const auto configured = m_configured.find(name);
    if (configured != m_configured.end()) {
        // The settings chosen in the system's dialog. The print system keeps some
        // of them (page ranges, finishing) as its own job options on the engine.
        const QPrinter& chosen = *configured->second;
        printer->setDuplex(chosen.duplex());
        printer->setPaperSource(chosen.paperSource());
        printer->setColorMode(chosen.colorMode());
        printer->setCollateCopies(chosen.collateCopies());
        printer->setPageOrder(chosen.pageOrder());
        printer->setPrintRange(chosen.printRange());
        printer->setFromTo(chosen.fromPage(), chosen.toPage());
        constexpr auto jobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        if (chosen.printEngine() && printer->printEngine())
            printer->printEngine()->setProperty(jobOptions,
                                                chosen.printEngine()->property(jobOptions));
    }
    // A booklet's sheets are printed on both sides and folded: turned on the short
    // edge, the back of each sheet stands the same way up as its front. A way of
    // printing both sides chosen in the printer's properties stays.
    if (booklet && (configured == m_configured.end() || printer->duplex() == QPrinter::DuplexNone))
        printer->setDuplex(QPrinter::DuplexShortSide);
    auto surface = std::make_unique<PrinterSurface>(std::move(printer));
    surface->setContinuous(wholeJob);
    return surface;
}

std::optional<QString> QtPrinterSystem::editProperties(QWidget* parent, const QString& name,
                                                       const DialogRunner& run)
{
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    if (const auto it = m_configured.find(name); it != m_configured.end())
        printer = std::move(it->second);
    m_configured.erase(name);
    // The song sheets are laid out for their own page: the dialog offers what the
    // printer itself does (duplex, tray, colour, pages, copies).
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QObject::tr("Printer properties"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool accepted = runModal(run, dialog) == QDialog::Accepted;
    const QString chosen = accepted ? printer->printerName() : name;
    m_configured[chosen] = std::move(printer);
    if (!accepted)
        return std::nullopt;
    return chosen;
}
