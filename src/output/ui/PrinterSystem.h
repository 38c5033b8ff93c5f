#pragma once
#include "base/Paper.h"
#include "base/ui/DialogRunner.h"
#include "output/Imposition.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class DrawingSurface;
class QPrinter;
class QWidget;

// The installed printers as the print dialog and the print job see them. The
// program uses the system's printers (CUPS through Qt); tests give their own.
class PrinterSystem
{
public:
    virtual ~PrinterSystem() = default;
    // Device names in the system's order.
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // The printer's copies count, read and written back; nullopt when the printer
    // takes no copies count (the job then prints with the printer's own setting).
    virtual std::optional<int> copyCount(const QString& printer) const = 0;
    // A surface that draws one print document on the printer; ending its document
    // sends the job. copies is nullopt to leave the printer's own count; the pages
    // are of the book's paper. With wholeJob the document takes several songs:
    // ending one only starts a new page, and the job is sent when the surface goes.
    // A booklet (booklet) prints on both sides of the paper, turned on its short
    // edge, unless the printer's properties chose another way of printing both sides.
    virtual std::unique_ptr<DrawingSurface>
    newDocument(const QString& printer, std::optional<int> copies, const QString& jobName,
                const paper::Paper& paper, bool wholeJob, bool booklet) = 0;
    // The system's own print dialog on the printer (another printer may be chosen
    // there), run through run: its settings (duplex, paper source, colour, page
    // range, copies) stay with that printer for the rest of the run and go with
    // every document printed on it. The printer chosen, or nullopt when cancelled.
    virtual std::optional<QString> editProperties(QWidget* parent, const QString& printer,
                                                  const DialogRunner& run) = 0;
};

// The printers of the system.
class QtPrinterSystem : public PrinterSystem
{
public:
    QtPrinterSystem();
    ~QtPrinterSystem() override;
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::optional<int> copyCount(const QString& printer) const override;
    std::unique_ptr<DrawingSurface> newDocument(const QString& printer, std::optional<int> copies,
                                                const QString& jobName, const paper::Paper& paper,
                                                bool wholeJob, bool booklet) override;
    std::optional<QString> editProperties(QWidget* parent, const QString& printer,
                                          const DialogRunner& run) override;

private:
    // The printers whose properties the user has set, by name.
    std::map<QString, std::unique_ptr<QPrinter>> m_configured;
};

// The print choices of this run of the program, kept between the print dialog and
// the progress window and from one job to the next: the printer in use (the
// system's default until the user picks another), its copies count and how many
// pages go on a sheet side.
struct PrintSession
{
    QString printer;
    std::optional<int> copies; // nullopt: the printer's own setting
    imposition::Layout layout = imposition::Layout::OnePerSheet; // pages per sheet side
};
