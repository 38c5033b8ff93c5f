#include "ImportSource.h"

#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/BgrColor.h"
#include "model/SbProject.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace importsource {
namespace {

// Word processors offer RTF under one of these names.
const char* const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

void formatRange(QTextDocument* doc, int start, int end, const QTextCharFormat& f)
{
    QTextCursor c(doc);
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
}

// Pre-formatted text and no-break spaces are read as written; the newer ways of
// saying "keep these spaces" are put in the form the HTML reader knows, so that
// runs of spaces lining chords up are not collapsed into one.
QString keepWrittenSpaces(QString html)
{
    static const QRegularExpression breakSpaces(
        QStringLiteral("white-space\\s*:\\s*break-spaces|white-space-collapse\\s*:\\s*"
                       "(preserve|break-spaces|preserve-spaces)"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(breakSpaces, QStringLiteral("white-space: pre-wrap"));
    return html;
}

} // namespace

bool fillFromClipboard(QTextDocument* doc, const QMimeData* data)
{
    doc->clear();
    if (!data)
        return false;
    for (const char* type : kRtfTypes) {
        const QString name = QLatin1String(type);
        if (data->hasFormat(name) && rtf::read(data->data(name), doc))
            return true;
    }
    if (data->hasHtml()) {
        doc->setHtml(keepWrittenSpaces(data->html()));
        return true;
    }
    if (data->hasText()) {
        doc->setPlainText(data->text());
        return true;
    }
    return false;
}

void setWholeFont(QTextDocument* doc, const QString& family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList(family));
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    c.mergeCharFormat(f);
    c.mergeBlockCharFormat(f);
}

void colorLinePairs(QTextDocument* doc)
{
    const QString text = markup::plainText(doc);
    // Chord lines in the chord markers' colour, lyric lines black.
    QTextCharFormat red, black;
    red.setForeground(colorFromBgr(markup::ChordMarkerColor));
    black.setForeground(QColor(0, 0, 0));
    QTextCursor batch(doc);
    batch.beginEditBlock();
    bool chordLine = true;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end > start)
            formatRange(doc, int(start), int(end), chordLine ? red : black);
        chordLine = !chordLine;
        start = end + 1;
    }
    batch.endEditBlock();
}

SbFont convertedFont(const SbProject& project)
{
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = project.DefaultSongFont.Size > 0 ? project.DefaultSongFont.Size : 12;
    return font;
}

} // namespace importsource
