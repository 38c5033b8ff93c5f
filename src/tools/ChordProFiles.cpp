#include "ChordProFiles.h"

#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/InputFile.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>

namespace chordpro {
namespace {

QString defaultLayoutOf(const SbProject& project)
{
    return project.LayoutCount() > 0 ? project.LayoutTitle(0) : QStringLiteral("Layout1");
}

bool titleTaken(const QString& title, const SbProject& project, const std::vector<SongPtr>& added)
{
    auto sameTitle = [&](const SongPtr& s) {
        return s->Title().compare(title, Qt::CaseInsensitive) == 0;
    };
    return std::any_of(project.Songs().begin(), project.Songs().end(), sameTitle) ||
           std::any_of(added.begin(), added.end(), sameTitle);
}

// A song without {title} takes its file's name, when the songbook file can hold it.
QString fallbackTitle(const QString& file)
{
    const QString base = QFileInfo(file).completeBaseName();
    if (!base.isEmpty() && win1252::canEncode(base))
        return base;
    return QStringLiteral("Song");
}

// ChordPro files are UTF-8; SaveFile keeps an existing file whole if the write fails.
bool writeText(const QString& path, const QString& text, QString* error)
{
    return SaveFile::write(path, text.toUtf8(), error);
}

} // namespace

QString ImportReport::summary() const
{
    QString text = added.size() == 1 ? QStringLiteral("1 song was imported.")
                                     : QStringLiteral("%1 songs were imported.").arg(added.size());
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
    return text;
}

ImportReport importFiles(SbProject& project, const QStringList& files)
{
    ImportReport report;
    ParseOptions options;
    options.defaultLayout = defaultLayoutOf(project);
    options.layoutExists = [&project](const QString& title) { return project.LayoutExists(title); };

    std::vector<SongPtr> songs;
    for (const QString& path : files) {
        const Result<QByteArray> in =
            inputfile::read(path, inputfile::kTextLimit, QStringLiteral("a ChordPro file"));
        if (!in) {
            report.ok = false;
            report.error = in.error();
            return report;
        }
        const ParseResult parsed = parse(decode(*in), options);
        if (!parsed.ok) {
            report.ok = false;
            report.error =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), parsed.error);
            return report;
        }
        QTextDocument doc;
        for (const Song& song : parsed.songs) {
            const QString wanted = song.title.isEmpty() ? fallbackTitle(path) : song.title;
            QString title = wanted;
            for (int n = 2; titleTaken(title, project, songs); ++n)
                title = wanted + QStringLiteral(" (%1)").arg(n);
            if (title != wanted)
                report.notes << QStringLiteral("'%1' was imported as '%2': the songbook already "
                                               "has a song of that title.")
                                    .arg(wanted, title);
            fillDocument(&doc, song, project.DefaultSongFont);
            auto s = std::make_shared<SbSong>();
            s->setTitle(title);
            s->setText(rtf::songTextFromDocument(&doc));
            s->setCopyright(song.copyright);
            songs.push_back(std::move(s));
        }
    }
    for (const SongPtr& s : songs)
        project.AddNewSong(s);
    if (!songs.empty())
        project.Changed = true;
    report.added = std::move(songs);
    return report;
}

PlainSong committedPlainSong(const SbSong& song)
{
    QTextDocument doc;
    rtf::readSongText(song.Text(), &doc); // damaged RTF gives the text read so far
    return {song.Title(), song.Copyright(), markup::plainText(&doc)};
}

QString songFileName(int number, const QString& title)
{
    QString name = title;
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return QStringLiteral("%1-%2.cho").arg(number, 4, 10, QLatin1Char('0')).arg(name);
}

ExportResult exportBook(const SbProject& project, const QString& target,
                        const PlainSongSource& source)
{
    ExportResult result;
    PlainSongSource textOf = source;
    if (!textOf)
        textOf = committedPlainSong;
    const QString layout = defaultLayoutOf(project);
    if (!QFileInfo(target).isDir() && target.endsWith(QLatin1String(".cho"), Qt::CaseInsensitive)) {
        std::vector<PlainSong> songs;
        songs.reserve(project.Songs().size());
        for (const SongPtr& s : project.Songs())
            songs.push_back(textOf(*s));
        if (!writeText(target, write(songs, layout), &result.error)) {
            result.ok = false;
            return result;
        }
        result.files = 1;
        result.songs = int(songs.size());
        return result;
    }
    if (!QDir().mkpath(target)) {
        result.ok = false;
        result.error =
            QStringLiteral("%1: the folder cannot be made").arg(QDir::toNativeSeparators(target));
        return result;
    }
    const QDir folder(target);
    int number = 0;
    for (const SongPtr& s : project.Songs()) {
        const QString path = folder.filePath(songFileName(++number, s->Title()));
        if (!writeText(path, write(textOf(*s), layout), &result.error)) {
            result.ok = false;
            return result;
        }
        ++result.files;
        ++result.songs;
    }
    return result;
}

} // namespace chordpro
