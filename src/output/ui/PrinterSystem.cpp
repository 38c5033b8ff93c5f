#include "PrinterSystem.h"

#include "output/PainterSurface.h"

#include <QPageSize>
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
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    if (!printer.isValid() || !printer.supportsMultipleCopies())
        return std::nullopt;
    const int copies = printer.copyCount();
    printer.setCopyCount(copies);
    if (printer.copyCount() != copies)
        return std::nullopt;
    return copies;
}

std::unique_ptr<DrawingSurface> QtPrinterSystem::newDocument(const QString& name,
                                                             std::optional<int> copies,
                                                             const QString& jobName, bool wholeJob)
{
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    // The song sheet places everything from the paper's corner, as the preview and
    // the exported PDF do; a printer's own margins would shift the whole page.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer->setDocName(jobName);
    printer->setCreator(QStringLiteral("Cantorelle"));
    if (copies)
        printer->setCopyCount(*copies);
    auto surface = std::make_unique<PrinterSurface>(std::move(printer));
    surface->setContinuous(wholeJob);
    return surface;
}
