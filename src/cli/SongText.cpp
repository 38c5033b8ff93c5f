#include "SongText.h"

#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbSong.h"

#include <QTextDocument>

QString songPlainText(const SbSong& song)
{
    QTextDocument doc;
    rtf::readSongText(song.Text(), &doc); // damaged RTF gives the text read so far
    return markup::plainText(&doc);
}
