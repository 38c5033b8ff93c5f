// cantorelle-cli pdf: the songbook as one PDF in book form.
#include "ChordDisplayArgs.h"
#include "CliProject.h"
#include "CliVerb.h"

#include "base/Paper.h"
#include "base/Translate.h"
#include "model/BookPage.h"
#include "model/InputFile.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"

namespace {

// Prints text and gives exit code 2, so that a check in runPdf can report and leave in one return
// statement.
int fail(const QString& text)
{
    cliErr(QStringLiteral("cantorelle-cli pdf: ") + text + QLatin1Char('\n'));
    return 2;
}

// The entries of the set list named name; an unknown name is refused with the names
// the book has.
Result<std::vector<BookEntry>> setListEntries(const SbProject& project, const QString& name)
{
    // find gives an index, negative when no set list has that name.
    const int at = setlist::find(project.SetLists(), name);
    if (at < 0) {
        const QStringList names = setlist::names(project.SetLists());
        return Failure{
            names.isEmpty()
                ? QStringLiteral("no set list named '%1': the book has no set lists").arg(name)
                : QStringLiteral("no set list named '%1'; the book's set lists: %2")
                      .arg(name, names.join(QStringLiteral(", ")))};
    }
    std::vector<BookEntry> entries = entriesOf(project.SetLists()[size_t(at)]);
    // An empty set list is refused here, before any PDF is begun.
    if (entries.empty())
        return Failure{QStringLiteral("the set list '%1' has no songs")
                           .arg(project.SetLists()[size_t(at)].name)};
    return entries;
}

// Works in two stages. Everything that can be judged from the arguments alone is checked first;
// then the book is loaded and the set list, paper, pagination and song titles are applied to it.
// Refused choices exit with 2; a book that cannot be loaded, a PDF that cannot be written or a
// song with layout errors exits with 1. The book is not locked, since it is only read.
int runPdf(const QCommandLineParser& args)
{
    const QStringList positional = args.positionalArguments();
    BookPdfOptions options;
    const bool songs = args.isSet(QStringLiteral("songs"));
    const bool songsFile = args.isSet(QStringLiteral("songs-file"));
    const bool setList = args.isSet(QStringLiteral("set"));
    // The sum catches two different options together, and the sizes catch one given twice:
    // "--songs A --songs B" sums to 1 but has two values, of which value() would return only the
    // last.
    if (int(songs) + int(songsFile) + int(setList) > 1 ||
        args.values(QStringLiteral("songs")).size() > 1 ||
        args.values(QStringLiteral("songs-file")).size() > 1 ||
        args.values(QStringLiteral("set")).size() > 1)
        return fail(trc("cli", "give one of --songs, --songs-file or --set, once"));
    if (songs) {
        // Empty parts are dropped, so "A,,B" gives A and B. Spaces are kept, so "A, B" asks for "
        // B". A title with a comma in it can be given through --songs-file.
        options.songTitles =
            args.value(QStringLiteral("songs")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    } else if (songsFile) {
        const Result<QByteArray> f =
            inputfile::read(args.value(QStringLiteral("songs-file")), inputfile::kTextLimit,
                            trc("cli", "a list of songs"));
        if (!f)
            return fail(f.error());
        QStringList titles;
        // Lines may end in LF or CRLF and blank ones are skipped: "One\r\n\r\nTwo" gives One and
        // Two. Other spaces stay part of the title.
        for (const QString& line : QString::fromUtf8(*f).split(QLatin1Char('\n'))) {
            QString t = line;
            if (t.endsWith(QLatin1Char('\r')))
                t.chop(1);
            if (!t.isEmpty())
                titles.append(t);
        }
        options.songTitles = titles;
    }
    // If --with-overheads is given as well, this one decides: the song sheets stay off.
    if (args.isSet(QStringLiteral("overheads"))) {
        options.songSheets = false;
        options.overheads = true;
    }
    if (args.isSet(QStringLiteral("with-overheads")))
        options.overheads = true;
    if (args.isSet(QStringLiteral("no-contents")))
        options.contents = false;
    if (args.isSet(QStringLiteral("no-index")))
        options.index = false;
    const bool booklet = args.isSet(QStringLiteral("booklet"));
    const bool twoUp = args.isSet(QStringLiteral("two-up"));
    if (booklet && twoUp)
        return fail(trc("cli", "give one of --booklet or --two-up: a sheet is either folded "
                               "into a booklet or printed 2-up"));
    if (booklet)
        options.layout = imposition::Layout::Booklet;
    else if (twoUp)
        options.layout = imposition::Layout::TwoUp;
    // The true matches the one pdfOptions passes when it declares these options. Keep the two the
    // same, since the parser knows only the options that were declared.
    const Result<ChordDisplay> display = readChordDisplay(args, true);
    if (!display)
        return fail(display.error());
    options.display = *display;
    // Stays empty without --paper, because the default is the book's own paper and the book is not
    // loaded yet.
    std::optional<paper::Paper> sheet;
    if (args.isSet(QStringLiteral("paper"))) {
        sheet = paper::parse(args.value(QStringLiteral("paper")));
        if (!sheet)
            return fail(trc("cli", "--paper takes a4, letter, a5, legal or WxH with in or mm "
                                   "(such as 6x9in or 148x210mm), each side between %1 "
                                   "and %2 inches; not '%3'")
                            .arg(paper::MinSideInches)
                            .arg(paper::MaxSideInches)
                            .arg(args.value(QStringLiteral("paper"))));
    }

    SbProject project;
    if (!cliproject::load(project, positional[0]))
        return 1;
    // The name can be looked up only now, as the set lists are part of the book.
    if (setList) {
        const Result<std::vector<BookEntry>> entries =
            setListEntries(project, args.value(QStringLiteral("set")));
        if (!entries)
            return fail(entries.error());
        // A set list is its songs in its order: its contents list them so, numbered
        // by their place in the set. An alphabetical index would only repeat that
        // short list, and the book's index lists songs the set does not hold.
        options.entries = *entries;
        options.index = false;
    }
    // The options change this run's PDF only; the book is not saved.
    paper::Paper chosen = sheet.value_or(bookpage::paperOf(project));
    // Turns the book's own paper as well as one from --paper. The option only switches landscape
    // on; without it the paper keeps its own setting.
    if (args.isSet(QStringLiteral("landscape")))
        chosen.landscape = true;
    bookpage::setPaper(project, chosen);
    // Starts from the book's own pagination and only switches settings on, so one the book already
    // has stays on without its option.
    bookpage::Pagination pagination = bookpage::paginationOf(project);
    if (args.isSet(QStringLiteral("page-numbers")))
        pagination.pageNumbers = true;
    if (args.isSet(QStringLiteral("keep-stanzas")))
        pagination.keepStanzas = true;
    bookpage::setPagination(project, pagination);
    // A single unknown title refuses the whole run, and the message lists all those reported. The
    // check comes before writeBookPdf, so no PDF is written in that case.
    if (options.songTitles) {
        QStringList unknown;
        chooseSongs(project, options.songTitles, &unknown);
        if (!unknown.isEmpty())
            return fail(trc("cli", "no song titled: %1").arg(unknown.join(QStringLiteral(", "))));
    }
    // The book's warnings (a song that cannot be laid out) go to stderr as they come.
    options.warning = [](const QString& message) {
        // Warnings may hold CRLF line ends; they become LF for stderr. The copy is needed because
        // replace changes the string in place.
        cliErr(QString(message).replace(QLatin1String("\r\n"), QLatin1String("\n")) +
               QLatin1Char('\n'));
    };
    const Result<BookPdfResult> result = writeBookPdf(project, positional[1], options);
    if (!result) {
        // Called only to print; its 2 is dropped, because a failed write is not a usage error.
        fail(result.error());
        return 1;
    }
    for (const QString& title : result->songsWithErrors)
        cliErr(
            trc("cli", "cantorelle-cli pdf: song '%1' was printed as far as it could be laid out\n")
                .arg(title));
    // The PDF has been written by now, but a song that could not be laid out in full still gives
    // exit code 1, so a script can notice it.
    return result->songsWithErrors.isEmpty() ? 0 : 1;
}

// The options stand in the order the usage shows them, with the shared chord display options at
// the end.
std::vector<CliOption> pdfOptions()
{
    std::vector<CliOption> options = {
        {"songs", "only these songs, titles separated by commas", "\"T1,T2\""},
        {"songs-file", "only the songs titled in a file, one title a line", "F"},
        {"set",
         "the book's set list of that name: its songs in its order, each with its own "
         "transposition and capo, with contents in its order (no index)",
         "NAME"},
        {"overheads", "overhead sheets in place of song sheets"},
        {"with-overheads", "overhead sheets after the song sheets"},
        {"no-contents", "leave out the contents"},
        {"no-index", "leave out the index"},
        {"paper",
         "the paper: a4, letter, a5, legal, or WxH in in or mm (6x9in, 148x210mm); "
         "else the book's own",
         "SIZE"},
        {"landscape", "turn the paper to landscape"},
        {"booklet",
         "a booklet: two pages a side in the order that reads once the sheets, printed on "
         "both sides, are folded in the middle; on a sheet twice the page (A5 pages on A4, "
         "Letter on Tabloid), else on the paper turned with the pages scaled"},
        {"two-up", "two pages side by side on each sheet, in reading order, on the booklet's "
                   "sheet"},
        {"page-numbers", "number every page; the contents and index give page numbers"},
        {"keep-stanzas",
         "never break a stanza across pages (unless longer than a page); two-page songs start "
         "on a left-hand page"}};
    for (const CliOption& o : chordDisplayOptions(true))
        options.push_back(o);
    return options;
}

// pdfOptions runs while this static object is built, before main, so neither it nor
// chordDisplayOptions may rely on another file's static objects being ready.
const CliVerb pdfVerb({"pdf", "BOOK.sgb OUT.pdf", 2, 2, "the book as one PDF", pdfOptions()},
                      runPdf);

} // namespace
