// File > Export to PDF without its window: the whole book written as the export
// writes it (progress asked before each part, pending events let run there), for
// timing against `cantorelle-cli pdf` on the same songbook.
//
//   bench_export_pdf_driver BOOK.sgb OUT.pdf
#include "model/SbProject.h"
#include "output/BookPdf.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bench_export_pdf_driver BOOK.sgb OUT.pdf\n");
        return 2;
    }
    SbProject project;
    project.Path = args[0];
    if (!project.Load()) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(args[0]),
                     qPrintable(project.FileError));
        return 1;
    }
    BookPdfOptions options;
    options.progress = [](int, int, const QString&) {
        QCoreApplication::processEvents();
        return true;
    };
    const Result<BookPdfResult> result = writeBookPdf(project, args[1], options);
    if (!result) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(result.error()));
        return 1;
    }
    std::printf("%d pages\n", result->pages);
    return 0;
}
