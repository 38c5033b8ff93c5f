#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class DrawingSurface;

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
    // sends the job. copies is nullopt to leave the printer's own count. With
    // wholeJob the document takes several songs: ending one only starts a new page,
    // and the job is sent when the surface goes.
    virtual std::unique_ptr<DrawingSurface> newDocument(const QString& printer,
                                                        std::optional<int> copies,
                                                        const QString& jobName, bool wholeJob) = 0;
};

// The printers of the system.
class QtPrinterSystem : public PrinterSystem
{
public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::optional<int> copyCount(const QString& printer) const override;
    std::unique_ptr<DrawingSurface> newDocument(const QString& printer, std::optional<int> copies,
                                                const QString& jobName, bool wholeJob) override;
};

// The print choices of this run of the program, kept between the print dialog and
// the progress window and from one job to the next: the printer in use (the
// system's default until the user picks another) and its copies count.
struct PrintSession
{
    QString printer;
    std::optional<int> copies; // nullopt: the printer's own setting
};
