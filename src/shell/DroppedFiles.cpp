/*
 * Sorts dropped files by name alone and decides what a drop may do. localFiles turns the drag data
 * into paths, which bookToOpen and areSongFiles then judge through kindOf without opening a file.
 * looksLikeChordPro works on text that has already been read.
 */
#include "DroppedFiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace droppedfiles {

Kind kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("sgb"))
        return Kind::Book;
    for (const char* chordPro : {"cho", "chopro", "chordpro", "crd", "pro"})
        if (suffix == QLatin1String(chordPro))
            return Kind::ChordPro;
    if (suffix == QLatin1String("txt"))
        return Kind::Text;
    return Kind::Other;
}

QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // One link that is not a local file empties the whole result, so a mixed drag is refused
        // rather than half taken.
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

QString bookToOpen(const QStringList& files)
{
    return files.size() == 1 && kindOf(files.front()) == Kind::Book ? files.front() : QString();
}

bool areSongFiles(const QStringList& files)
{
    // Without this check the loop would accept an empty list, which is what localFiles gives for a
    // refused drag.
    if (files.isEmpty())
        return false;
    for (const QString& f : files) {
        const Kind kind = kindOf(f);
        if (kind != Kind::ChordPro && kind != Kind::Text)
            return false;
    }
    return true;
}

bool looksLikeChordPro(const QString& text)
{
    // A directive must fill its line and hold something: "{title: X}" matches, "{}" does not.
    static const QRegularExpression directive(QStringLiteral("^\\s*\\{[^{}\\n]+\\}\\s*$"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression chord(QStringLiteral("\\[[A-G][^\\]\\s]{0,12}\\]"));
    return directive.match(text).hasMatch() || chord.match(text).hasMatch();
}

} // namespace droppedfiles
