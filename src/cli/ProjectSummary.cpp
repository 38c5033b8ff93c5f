/*
 * Turns a songbook into JSON, either as one object or as text handed out in pieces. projectSummary
 * and writeProjectSummary both start from projectSummaryWithoutSongs, whose empty song list marks
 * where the songs go, and both make each song with songSummary. Song texts are read only when the
 * options ask for them, a batch at a time, and handed to songSummary by pointer. A new field put
 * in one of the small summary functions therefore shows in both outputs.
 */
#include "ProjectSummary.h"

#include "SongPlainText.h"
#include "model/Paths.h"
#include "model/SbProject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

// Settings are single-precision; print them as the short decimal they were typed as.
static double shortDecimal(float v)
{
    // Seven significant digits drop the noise of widening: 0.1f widened is 0.10000000149, which
    // prints as "0.1" and reads back as the double 0.1.
    return QString::number(double(v), 'g', 7).toDouble();
}

// Gives one of three shapes: null for no link, project and title for a path that splits, or the
// raw sharePath for one that does not. Readers of the JSON must expect all of them.
static QJsonValue linkSummary(const QString& sharePath)
{
    if (sharePath.isEmpty())
        return QJsonValue::Null;
    QString project, title;
    if (!SplitSharePath(sharePath, &project, &title))
        return QJsonObject{{QStringLiteral("sharePath"), sharePath}}; // cannot be split
    return QJsonObject{{QStringLiteral("project"), project}, {QStringLiteral("title"), title}};
}

QJsonObject fontSummary(const SbFont& f)
{
    return {{QStringLiteral("description"), f.Description},
            {QStringLiteral("name"), f.FontName},
            {QStringLiteral("size"), f.Size},
            {QStringLiteral("bold"), f.Bold},
            {QStringLiteral("italic"), f.Italic},
            {QStringLiteral("underline"), f.Underline},
            {QStringLiteral("color"), qint64(f.Color)}};
}

// The chords array has ChordCount entries for every layout, so an entry's place in it is the
// chord's index.
QJsonObject layoutSummary(const SbLayout& layout, const InfoOptions&)
{
    QJsonArray chords;
    for (int i = 0; i < SbLayout::ChordCount; ++i)
        chords.append(layout.CodedChord(i));
    return {{QStringLiteral("title"), layout.Title},
            {QStringLiteral("link"), linkSummary(layout.SharePath)},
            {QStringLiteral("chords"), chords}};
}

// When options.text is set, a null text makes the song's text be read here, one song on the
// calling thread; the batch callers pass the text to avoid that. Without options.text the pointer
// is ignored.
QJsonObject songSummary(const SbSong& song, const InfoOptions& options, const QString* text)
{
    QJsonObject summary{{QStringLiteral("number"), song.SongIndex()},
                        {QStringLiteral("title"), song.Title()},
                        {QStringLiteral("copyright"), song.Copyright()},
                        {QStringLiteral("link"), linkSummary(song.SharePath)},
                        {QStringLiteral("rtfSize"), qint64(song.TextStore().size())}};
    if (options.text)
        summary.insert(QStringLiteral("text"), text ? *text : songPlainText(song));
    return summary;
}

// Everything but the songs, with an empty song list.
static QJsonObject projectSummaryWithoutSongs(const SbProject& p, const InfoOptions& options)
{
    const QJsonObject settings{{QStringLiteral("contentsHeading"), p.tTOCHeading},
                               {QStringLiteral("contentsColumns"), p.iTOCColumns},
                               {QStringLiteral("leftMargin"), shortDecimal(p.sLeftMargin)},
                               {QStringLiteral("rightMargin"), shortDecimal(p.sRightMargin)},
                               {QStringLiteral("topMargin"), shortDecimal(p.sTopMargin)},
                               {QStringLiteral("bottomMargin"), shortDecimal(p.sBottomMargin)},
                               {QStringLiteral("lineBreak"), shortDecimal(p.sLineBreak)},
                               {QStringLiteral("chordSpace"), shortDecimal(p.sChordSpace)},
                               {QStringLiteral("displaySongNumber"), p.fDisplaySongNumber},
                               {QStringLiteral("footer"), p.tFooterText},
                               {QStringLiteral("creditLine"), p.fCantorelleText}};
    const QJsonObject fonts{{QStringLiteral("defaultSong"), fontSummary(p.DefaultSongFont)},
                            {QStringLiteral("contentsHeading"), fontSummary(p.ContentsHeadingFont)},
                            {QStringLiteral("contents"), fontSummary(p.ContentsFont)},
                            {QStringLiteral("title"), fontSummary(p.TitleFont)},
                            {QStringLiteral("chord"), fontSummary(p.ChordFont)}};
    QJsonArray layouts;
    for (const LayoutPtr& l : p.Layouts())
        layouts.append(layoutSummary(*l, options));
    // The empty songs list is a placeholder: projectSummary overwrites it, and writeProjectSummary
    // searches the printed text for it, so the key must stay even though it holds nothing.
    return {{QStringLiteral("title"), p.Title()},
            {QStringLiteral("settings"), settings},
            {QStringLiteral("fonts"), fonts},
            {QStringLiteral("layouts"), layouts},
            {QStringLiteral("songs"), QJsonArray()}};
}

// Songs whose texts are read together, in parallel: reading is most of the work.
static constexpr std::size_t kTextBatch = 8192;

QJsonObject projectSummary(const SbProject& p, const InfoOptions& options)
{
    QJsonObject summary = projectSummaryWithoutSongs(p, options);
    QJsonArray songs;
    const auto& list = p.Songs();
    // With 20000 songs the batches are [0, 8192), [8192, 16384) and [16384, 20000); min cuts the
    // last one short.
    for (std::size_t first = 0; first < list.size(); first += kTextBatch) {
        const std::size_t last = std::min(list.size(), first + kTextBatch);
        const std::vector<QString> texts =
            options.text ? songPlainTexts(list, first, last) : std::vector<QString>();
        // i counts through the whole book while texts starts again at 0 for each batch, hence i -
        // first.
        for (std::size_t i = first; i < last; ++i)
            songs.append(
                songSummary(*list[i], options, options.text ? &texts[i - first] : nullptr));
    }
    // The key exists already, and insert replaces its value.
    summary.insert(QStringLiteral("songs"), songs);
    return summary;
}

void writeProjectSummary(const SbProject& p, const InfoOptions& options,
                         const std::function<void(const QByteArray&)>& out)
{
    // The summary with no songs, split where the song list stands; QJsonDocument
    // writes an empty list as "[" and, on the next line at its indent, "]".
    const QByteArray whole =
        QJsonDocument(projectSummaryWithoutSongs(p, options)).toJson(QJsonDocument::Indented);
    const QByteArray list = "\n    \"songs\": [";
    // Only the top-level list can match: members of the outer object stand four spaces in, and a
    // line break inside a string value is written as an escape, so a title cannot imitate this
    // text.
    const qsizetype at = whole.indexOf(list + "\n    ]");
    // An empty book is complete as printed. If the marker is not found, the whole summary is built
    // in memory instead, which costs more but gives the same JSON.
    if (at < 0 || p.Songs().empty()) {
        if (at < 0)
            return out(QJsonDocument(projectSummary(p, options)).toJson(QJsonDocument::Indented));
        return out(whole);
    }
    // Everything up to and including the "[" goes out first.
    out(whole.left(at + list.size()));
    const auto& songs = p.Songs();
    for (std::size_t first = 0; first < songs.size(); first += kTextBatch) {
        const std::size_t last = std::min(songs.size(), first + kTextBatch);
        const std::vector<QString> texts =
            options.text ? songPlainTexts(songs, first, last) : std::vector<QString>();
        QByteArray chunk;
        for (std::size_t i = first; i < last; ++i) {
            // Each song as the list would hold it: its own document, two levels in.
            const QByteArray one =
                QJsonDocument(
                    songSummary(*songs[i], options, options.text ? &texts[i - first] : nullptr))
                    .toJson(QJsonDocument::Indented);
            // i is the index in the whole book, so the first song of a later batch still gets its
            // comma; testing for the first of the batch would break the JSON at song 8192.
            chunk += i == 0 ? "\n        " : ",\n        ";
            // A printed document ends with a line break, which is cut off so that the next comma
            // follows the brace directly. Each remaining line break gains eight spaces, the indent
            // of an element in a top-level list; strings are not altered, since their line breaks
            // are escaped.
            chunk += QByteArray(one.constData(), one.size() - 1).replace("\n", "\n        ");
        }
        out(chunk);
    }
    // Goes on from the line break before "]" and so closes the list and prints the members after
    // it.
    out(whole.mid(at + list.size()));
}
