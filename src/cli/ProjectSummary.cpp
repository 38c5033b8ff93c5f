#include "ProjectSummary.h"

#include "SongPlainText.h"
#include "model/Paths.h"
#include "model/SbProject.h"

#include <QJsonArray>

// Settings are single-precision; print them as the short decimal they were typed as.
static double shortDecimal(float v)
{
    return QString::number(double(v), 'g', 7).toDouble();
}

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

QJsonObject layoutSummary(const SbLayout& layout, const InfoOptions&)
{
    QJsonArray chords;
    for (int i = 0; i < SbLayout::ChordCount; ++i)
        chords.append(layout.CodedChord(i));
    return {{QStringLiteral("title"), layout.Title},
            {QStringLiteral("link"), linkSummary(layout.SharePath)},
            {QStringLiteral("chords"), chords}};
}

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

QJsonObject projectSummary(const SbProject& p, const InfoOptions& options)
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
    QJsonArray layouts, songs;
    for (const LayoutPtr& l : p.Layouts())
        layouts.append(layoutSummary(*l, options));
    // The songs' texts are read all at once, in parallel: reading is most of the work.
    const std::vector<QString> texts =
        options.text ? songPlainTexts(p.Songs()) : std::vector<QString>();
    for (std::size_t i = 0; i < p.Songs().size(); ++i)
        songs.append(songSummary(*p.Songs()[i], options, options.text ? &texts[i] : nullptr));
    return {{QStringLiteral("title"), p.Title()},
            {QStringLiteral("settings"), settings},
            {QStringLiteral("fonts"), fonts},
            {QStringLiteral("layouts"), layouts},
            {QStringLiteral("songs"), songs}};
}
