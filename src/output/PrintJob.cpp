/*
 * Turns the print dialog's values or a set list into a print job and runs it on drawing surfaces.
 * checkPrintDialog tests the input, printChoices or setListPrintChoices records what to print,
 * printItems flattens that into ordered items, and runPrintJob draws them one by one. documentName
 * decides how documents are split: empty gives each item its own surface, otherwise all items
 * share one. When song sheets share pages, runPrintJob carries the next song's layout and the
 * height already used from one item to the next. printDocument supplies a surface, wrapping the
 * printer's own when pages are imposed.
 */
#include "PrintJob.h"

#include "BookPdf.h"
#include "DrawingSurface.h"
#include "ImposingSurface.h"
#include "RenderSong.h"
#include "SongLayout.h"
#include "SongLists.h"
#include "base/Translate.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <optional>

std::optional<int> parseCopies(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const int n = QLocale::c().toInt(t, &ok);
    if (!ok || n < 1 || n > 32767)
        return std::nullopt;
    return n;
}

PrintCheck checkPrintDialog(const PrintDialogValues& v)
{
    // A hidden copies field is not checked, so whatever text it holds cannot block the job.
    if (v.copiesShown && !parseCopies(v.copies))
        return {PrintField::Copies, trc("PrintJob", "Please enter the number of copies.")};
    if (!v.songSheets && !v.overheads && !v.contents && !v.index)
        return {PrintField::Choices, trc("PrintJob", "You have not selected anything to print.")};
    // The index and the contents need no selected songs, so this applies only to song sheets and
    // overheads.
    if ((v.songSheets || v.overheads) && v.selectedTitles.isEmpty())
        return {PrintField::Songs, trc("PrintJob", "You must select one or more songs to print.")};
    return {};
}

QStringList sortedSongTitles(const SbProject& project)
{
    QStringList titles;
    for (const SongPtr& s : project.Songs())
        titles.append(s->Title());
    // Titles that differ only in case compare equal at first; "Amen" then goes before "amen" by
    // character code.
    std::stable_sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return titles;
}

PrintChoices printChoices(const SbProject& project, const PrintDialogValues& v)
{
    PrintChoices c;
    c.songSheets = v.songSheets;
    c.overheads = v.overheads;
    c.index = v.index;
    c.contents = v.contents;
    // A title the project does not find is skipped, so songs can be shorter than the selection.
    if (v.songSheets || v.overheads)
        for (const QString& t : v.selectedTitles)
            if (SongPtr s = project.Song(t))
                c.songs.push_back(s);
    if (!v.separateDocuments)
        c.documentName = project.Title();
    c.layout = v.layout;
    return c;
}

PrintChoices setListPrintChoices(const SetList& list, bool songSheets, bool overheads,
                                 const ChordDisplay& display)
{
    PrintChoices c;
    c.songSheets = songSheets;
    c.overheads = overheads;
    c.display = display;
    // Both lists grow together, because printItems uses songDisplays only when its size equals
    // that of songs.
    for (const BookEntry& e : entriesOf(list)) {
        c.songs.push_back(e.song);
        c.songDisplays.push_back(entryDisplay(display, e));
    }
    c.documentName = list.name;
    return c;
}

std::vector<PrintItem> printItems(const PrintChoices& c)
{
    std::vector<PrintItem> items;
    // Falls back to the common display when there is not exactly one display per song, which also
    // keeps the index in range.
    const auto displayOf = [&c](size_t i) {
        return c.songDisplays.size() == c.songs.size() ? c.songDisplays[i] : c.display;
    };
    if (c.songSheets)
        for (size_t i = 0; i < c.songs.size(); ++i)
            items.push_back({PrintItem::SongSheet, c.songs[i], displayOf(i)});
    if (c.overheads)
        for (size_t i = 0; i < c.songs.size(); ++i)
            items.push_back({PrintItem::Overhead, c.songs[i], displayOf(i)});
    // Index and contents items carry a null song, so code that reads item.song must test the kind
    // first.
    if (c.index)
        items.push_back({PrintItem::Index, nullptr, {}});
    if (c.contents)
        items.push_back({PrintItem::Contents, nullptr, {}});
    return items;
}

QString printStageText(PrintItem::Kind kind)
{
    switch (kind) {
    case PrintItem::SongSheet:
        return trc("PrintJob", "Cantorelle is printing songsheets...");
    case PrintItem::Overhead:
        return trc("PrintJob", "Cantorelle is printing overheads...");
    case PrintItem::Index:
        return trc("PrintJob", "Cantorelle is printing the Index...");
    case PrintItem::Contents:
        return trc("PrintJob", "Cantorelle is printing the Table of Contents...");
    }
    return {};
}

QString printJobName(const SbProject& project, const PrintItem& item)
{
    // The two song kinds dereference item.song, which must not be null for them.
    switch (item.kind) {
    case PrintItem::SongSheet:
        return item.song->Title();
    case PrintItem::Overhead:
        return item.song->Title() + QStringLiteral(" (overhead)");
    case PrintItem::Index:
        return project.Title() + QStringLiteral(" - Index");
    case PrintItem::Contents:
        return project.Title() + QStringLiteral(" - Table of Contents");
    }
    return {};
}

QString printCancelledMessage()
{
    return trc(
        "PrintJob",
        "Printing was cancelled. The documents already sent to the printer will still print.");
}

bool runPrintJob(const SbProject& project, const std::vector<PrintItem>& items,
                 const SurfaceFactory& newDocument,
                 const std::function<bool(const PrintProgress&)>& progress,
                 const std::function<void(const QString& message)>& failed,
                 const QString& documentName)
{
    // One document for the whole job: made before the first item, ended when it goes.
    std::unique_ptr<DrawingSurface> whole;
    // How many documents each stage holds, counted once for the whole job.
    std::array<int, PrintItem::Contents + 1> stageCount{};
    // The kind's enumerator value is the array index, so Contents must stay the last enumerator
    // for the array's size to hold.
    for (const PrintItem& item : items)
        ++stageCount[size_t(item.kind)];
    int ordinal = 0;
    PrintItem::Kind stage = PrintItem::SongSheet;
    // An empty message means success, so results can be passed in without a test at each call.
    auto show = [&failed](const QString& message) {
        if (!message.isEmpty() && failed)
            failed(message);
    };
    // In one document, song sheets share pages as in the book's PDF when the book
    // keeps stanzas together: each song is laid out before the one above it is
    // drawn, which must know whether it goes on below.
    const bool packed = !documentName.isEmpty() && bookpage::paginationOf(project).keepStanzas;
    std::optional<SongLayout> ahead; // the next song sheet, laid out
    float used = -1;                 // of the page the last song sheet ends on
    float footerLine = 0;
    auto layoutOf = [&](const PrintItem& item, DrawingSurface& surface) {
        return LayoutSong(project, *item.song, surface, item.kind == PrintItem::Overhead,
                          item.display);
    };
    for (size_t k = 0; k < items.size(); ++k) {
        const PrintItem& item = items[k];
        // Counting restarts when the kind changes, which relies on items of one kind standing
        // together. Two song sheets and two overheads report 1 and 2 of 2, then 1 and 2 of 2
        // again.
        if (item.kind != stage) {
            stage = item.kind;
            ordinal = 0;
        }
        const bool isSong = item.kind == PrintItem::SongSheet || item.kind == PrintItem::Overhead;
        PrintProgress p{item.kind, isSong ? item.song->Title() : QString(), isSong ? ++ordinal : 0,
                        isSong ? stageCount[size_t(item.kind)] : 0};
        // Asked before the item's surface is made, so a stop here opens no new document.
        if (progress && !progress(p))
            return false;
        std::unique_ptr<DrawingSurface> own;
        if (documentName.isEmpty())
            own = newDocument(printJobName(project, item));
        else if (!whole)
            whole = newDocument(documentName);
        DrawingSurface* surface = documentName.isEmpty() ? own.get() : whole.get();
        // An item without a surface is skipped. In a single-document job whole stays null, so the
        // factory is asked again for the next item.
        if (!surface)
            continue;
        if (isSong) {
            // The layout made ahead in the previous pass belongs to this very item, so it is not
            // computed twice.
            const SongLayout layout = ahead ? std::move(*ahead) : layoutOf(item, *surface);
            // Moving from the optional's value leaves the optional engaged; without the reset the
            // next item would take the emptied layout as its own.
            ahead.reset();
            show(layout.error);
            RenderPlacement placement; // printer, offsets 0, scale 1
            if (packed && item.kind == PrintItem::SongSheet) {
                // Zero marks the footer line as not yet measured; the font must be set before its
                // height is read.
                if (footerLine == 0) {
                    setFooterFont(*surface);
                    footerLine = surface->textHeight(QString());
                }
                const SheetFit fit = sheetFit(layout, footerLine);
                // Only a song sheet directly before this one leaves a page to share; otherwise -1
                // is passed in place of a used height. When placeBelow finds no place, the song
                // starts at offset 0.
                const bool follows = k > 0 && items[k - 1].kind == PrintItem::SongSheet;
                placement.top =
                    placeBelow(follows ? used : -1, printedPages(layout), fit).value_or(0);
                // Carried into the next pass: a top of 3000 and a height of 4000 leave 7000 used.
                used = placement.top + fit.height;
                if (k + 1 < items.size() && items[k + 1].kind == PrintItem::SongSheet) {
                    // The next song's place is worked out here from the same used height, layout
                    // and footer line as its own pass will use. Both passes therefore agree on
                    // whether the page is shared; change the two calls together.
                    ahead = layoutOf(items[k + 1], *surface);
                    placement.pageGoesOn =
                        placeBelow(used, printedPages(*ahead), sheetFit(*ahead, footerLine))
                            .has_value();
                    // A shared page must not be ended here, or the next song could not be drawn on
                    // it.
                    placement.endDocument = !placement.pageGoesOn;
                }
            }
            show(RenderSong(layout, project, *surface, placement).error());
        } else if (item.kind == PrintItem::Index) {
            show(PrintIndex(project, *surface).error());
        } else {
            show(PrintContents(project, *surface).error());
        }
    }
    return true;
}

PrintDialogValues presetPrintValues(PrintDialogValues values, const PrintPreset& preset)
{
    // Song sheets and overheads become exclusive, while copies, index, contents and layout keep
    // the values passed in.
    values.songSheets = !preset.overheads;
    values.overheads = preset.overheads;
    values.selectedTitles = QStringList{preset.songTitle};
    return values;
}

std::unique_ptr<DrawingSurface> printDocument(imposition::Layout layout, const paper::Paper& page,
                                              bool wholeJob, const SheetFactory& newSheet)
{
    // Without imposition the sheet surface is returned as it is, and wholeJob has no effect.
    if (layout == imposition::Layout::OnePerSheet)
        return newSheet(page);
    const imposition::Sheet sheet = imposition::sheetFor(page, layout);
    std::unique_ptr<DrawingSurface> printer = newSheet(sheet.paper);
    // Passes the factory's failure on, since the imposing surface needs a printer surface to own;
    // runPrintJob skips an item whose surface is null.
    if (!printer)
        return nullptr;
    auto imposed = std::make_unique<ImposingSurface>(std::move(printer), layout, sheet);
    imposed->setContinuous(wholeJob);
    return imposed;
}
