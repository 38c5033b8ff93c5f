#pragma once
// Shared fixtures of the output tests: a project with round page quantities on the
// fixed-metrics surface, and songs written with readable marker stand-ins.
#include "model/SbProject.h"
#include "output/FixedMetricsSurface.h"

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace outputtest {

// '<' '>' stand for the chord markers, '{' '}' for the layout markers, '|' for a
// page break.
inline QString song(const QString& readable)
{
    QString s = readable;
    s.replace(QLatin1Char('<'), QChar(0x2039)).replace(QLatin1Char('>'), QChar(0x203A));
    s.replace(QLatin1Char('{'), QChar(0x00AB)).replace(QLatin1Char('}'), QChar(0x00BB));
    s.replace(QLatin1Char('|'), QChar(0x00B6));
    return s;
}

struct Para
{
    QString text; // readable form
    int alignment = 0;
    float indentTwips = 0;
};

// A document in 12 point Arial (120 twips a character, 360 high, 90 descent on the
// fixed surface); each paragraph with its alignment and indent.
inline std::unique_ptr<QTextDocument> document(const std::vector<Para>& paras)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    doc->setDefaultFont(f);
    QTextCursor c(doc.get());
    for (size_t i = 0; i < paras.size(); ++i) {
        if (i > 0)
            c.insertBlock();
        QTextBlockFormat bf;
        bf.setAlignment(paras[i].alignment == 2   ? Qt::AlignHCenter
                        : paras[i].alignment == 1 ? Qt::AlignRight
                                                  : Qt::AlignLeft);
        bf.setLeftMargin(double(paras[i].indentTwips) / 15.0);
        c.setBlockFormat(bf);
        c.insertText(song(paras[i].text));
    }
    return doc;
}

// Margins of one inch: W = 9360. Title font 20 point (T = 600), chord font 10 point
// (C = 300, 100 twips a character), chord space 144, line gap 72; the credit
// reserves three Times New Roman lines (R = 900), so H = 12060.
inline SbProject project()
{
    SbProject p;
    p.TitleFont.Size = 20;
    p.ChordFont.Size = 10;
    p.ChordFont.Bold = true;
    p.sChordSpace = 0.1f;
    p.sLineBreak = 0.05f;
    return p;
}

constexpr float W = 9360, T = 600, C = 300, S = 144, G = 72, H = 12060;
constexpr float CharW = 120, LyricH = 360, LyricD = 90, ChordCharW = 100;

} // namespace outputtest
