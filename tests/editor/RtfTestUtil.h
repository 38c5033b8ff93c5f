/*
 * Turns RTF bytes and the documents read from them into values a test can compare directly.
 * Fixtures are loaded by file name and parsed into a document the caller owns; the document is
 * then flattened to its paragraph texts or to one descriptive line per paragraph. The descriptions
 * write out formats as text, so a failed comparison shows what differs.
 */
#pragma once
// Helpers shared by the RTF tests: reading fixtures and describing documents.
#include "editor/Rtf.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <memory>
#include <ostream>

// Readable failure messages for lists of paragraphs.
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\n";
    for (const QString& s : l)
        *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}

namespace rtftest {

// The result of the read is dropped, so a test that cares about success or failure has to call
// rtf::read itself.
inline std::unique_ptr<QTextDocument> readRtf(const QByteArray& bytes)
{
    auto doc = std::make_unique<QTextDocument>();
    (void)rtf::read(bytes, doc.get());
    return doc;
}

inline QByteArray fixture(const QString& name)
{
    return testsupport::readFile(testsupport::testDataPath("rtf/" + name));
}

inline QStringList blocks(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

inline QString describeChar(const QTextCharFormat& f)
{
    const QStringList fam = f.fontFamilies().toStringList();
    QString s = QStringLiteral("[%1 %2").arg(fam.value(0)).arg(f.fontPointSize());
    // Weights from DemiBold (600) up count as bold, not just Bold itself.
    if (f.fontWeight() >= QFont::DemiBold)
        s += " b";
    if (f.fontItalic())
        s += " i";
    if (f.fontUnderline())
        s += " u";
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s += " " + f.foreground().color().name();
    return s + "]";
}

// One line per paragraph: alignment, indents in twips, then the runs of equal format.
// Empty paragraphs show the format of their mark.
inline QStringList describe(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        // Margins are held in pixels at 15 twips each: 48 pixels give 720. Rounding hides
        // floating-point remainders.
        QString line = QStringLiteral("align=%1 li=%2 fi=%3 |")
                           .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                           .arg(std::lround(bf.leftMargin() * 15))
                           .arg(std::lround(bf.textIndent() * 15));
        QString lastFmt;
        // A block's length includes its separator, so 1 means no text.
        if (b.length() <= 1)
            line += describeChar(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString fmt = describeChar(it.fragment().charFormat());
            // Neighbouring fragments with the same description run together, so the way the
            // document splits its text does not show.
            if (fmt != lastFmt)
                line += fmt;
            lastFmt = fmt;
            line += it.fragment().text();
        }
        out << line;
    }
    return out;
}

} // namespace rtftest
