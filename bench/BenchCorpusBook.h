#pragma once
// The generated corpus (gen_corpus.py) as one songbook, as the book drivers time it.
#include "BenchFiles.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <memory>

// ChordPro to song text: [X] becomes a chord marker, {key: K} a layout marker,
// other directives are dropped.
inline QString songTextFromChordPro(const QString& cho)
{
    static const QRegularExpression chord(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression key(QStringLiteral("^\\{key:\\s*(.*)\\}$"));
    QStringList out;
    for (QString line : cho.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto k = key.match(line);
        if (k.hasMatch()) {
            out << QChar(0xAB) + k.captured(1) + QStringLiteral("  Layout1") + QChar(0xBB);
            continue;
        }
        if (line.startsWith(QLatin1Char('{')))
            continue;
        line.replace(chord, QString(QChar(0x2039)) + QStringLiteral("\\1") + QChar(0x203A));
        out << line;
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out.join(QLatin1Char('\n'));
}

enum class CorpusForm { Rtf, ChordPro };
enum class CorpusTitles { AsListed, Numbered };

// Every song listed in dir/songs.tsv added to project, in the book's fonts the
// speed table uses (Arial 16 bold titles, 11 point bold chords, Times New Roman
// 18 point words). The songs are read from rtf/ID.rtf, or from chordpro/ID.cho
// turned into the same song text. Numbered titles end with the song's row, "Title
// (N)", so that no two songs share a title.
inline void addCorpusSongs(SbProject& project, const QString& dir, CorpusForm form,
                           CorpusTitles titles)
{
    project.TitleFont.FontName = QStringLiteral("Arial");
    project.TitleFont.Size = 16;
    project.TitleFont.Bold = true;
    project.ChordFont.Size = 11;
    project.ChordFont.Bold = true;
    project.DefaultSongFont.FontName = QStringLiteral("Times New Roman");
    project.DefaultSongFont.Size = 18;
    const QStringList rows =
        QString::fromUtf8(readAll(dir + QStringLiteral("/songs.tsv"))).split(QLatin1Char('\n'));
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList cols = rows[i].split(QLatin1Char('\t'));
        if (cols.size() < 2)
            continue;
        auto song = std::make_shared<SbSong>();
        song->setTitle(titles == CorpusTitles::Numbered
                           ? QStringLiteral("%1 (%2)").arg(cols[1]).arg(i)
                           : cols[1]);
        if (form == CorpusForm::Rtf) {
            song->setText(
                win1252::toUnicode(readAll(dir + QStringLiteral("/rtf/%1.rtf").arg(cols[0]))));
        } else {
            QTextDocument doc;
            doc.setPlainText(songTextFromChordPro(
                QString::fromUtf8(readAll(dir + QStringLiteral("/chordpro/%1.cho").arg(cols[0])))));
            song->setText(rtf::songTextFromDocument(&doc));
        }
        project.AddNewSong(song);
    }
}
