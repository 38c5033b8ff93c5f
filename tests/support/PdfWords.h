#pragma once
// The words of a PDF with their boxes, as pdftotext -bbox reads them, to check where
// text was drawn.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace testsupport {

struct PdfWord
{
    double xMin, yMin, xMax, yMax; // points from the page's top left
    QString text;
};

// Every word of every page in reading order; none when pdftotext fails.
inline std::vector<PdfWord> readPdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

} // namespace testsupport
