#include "ChordPro.h"

#include "ImportText.h"
#include "base/Translate.h"
#include "chords/Keys.h"
#include "chords/MarkerChars.h"
#include "model/Win1252.h"

#include <QStringDecoder>

#include <array>

namespace chordpro {
namespace {

constexpr int kChorusIndent = 720;

bool isPlainAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    return true;
}

QString hex4(QChar c)
{
    return QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// The lines of text: CR LF, LF or a lone CR each end one; a final line end does not
// start another line.
template <typename F> void forEachLine(QStringView text, F&& f)
{
    qsizetype pos = 0;
    int number = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        f(text.mid(pos, end - pos), ++number);
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        pos = end + 1;
    }
}

// Names in lower case, long and short forms alike.
bool isOneOf(QStringView name, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (name == QStringView(n))
            return true;
    return false;
}

// A key as ChordPro writes it: a root (H is the German name of B), an optional
// sharp or flat and an optional "m" for minor.
struct KeyText
{
    int index = -1; // semitones of the root above C; -1 when the text is no key
    bool minor = false;
};

KeyText readKey(QStringView arg)
{
    KeyText k;
    QString root = arg.trimmed().toString();
    if (root.endsWith(u'm') && root.size() > 1) {
        k.minor = true;
        root.chop(1);
    }
    if (root.startsWith(u'H'))
        root[0] = u'B';
    const keys::KeyMatch match = keys::match(root);
    // keys::match also takes a trailing "m", which would let "Amm" through.
    if (match.index < 0 || root.endsWith(u'm'))
        return {};
    k.index = match.index;
    return k;
}

struct Directive
{
    QString name; // lower case
    QString arg;  // trimmed
};

// "{name: arg}", "{name:arg}" and "{name arg}"; nullopt-like empty name when the line
// is not a whole directive.
bool readDirective(QStringView line, Directive& d)
{
    const QStringView t = line.trimmed();
    if (t.size() < 2 || t.front() != u'{' || t.back() != u'}')
        return false;
    const QStringView inner = t.mid(1, t.size() - 2).trimmed();
    qsizetype split = 0;
    while (split < inner.size() && inner[split] != u':' && !inner[split].isSpace())
        ++split;
    d.name = inner.left(split).toString().toLower();
    QStringView rest = inner.mid(split).trimmed();
    if (rest.startsWith(u':'))
        rest = rest.mid(1).trimmed();
    d.arg = rest.toString();
    return true;
}

// What kind of section a start_of_/end_of_ directive opens or closes.
enum class Section { None, Chorus, Tab, Other };

bool sectionStart(QStringView name, Section& kind)
{
    if (isOneOf(name, {u"start_of_chorus", u"soc"}))
        kind = Section::Chorus;
    else if (isOneOf(name, {u"start_of_tab", u"sot"}))
        kind = Section::Tab;
    else if (isOneOf(name, {u"start_of_verse", u"sov", u"start_of_bridge", u"sob", u"start_of_grid",
                            u"sog"}) ||
             name.startsWith(u"start_of_"))
        kind = Section::Other;
    else
        return false;
    return true;
}

bool sectionEnd(QStringView name)
{
    return isOneOf(name, {u"eoc", u"eot", u"eov", u"eob", u"eog"}) || name.startsWith(u"end_of_");
}

class Parser
{
public:
    Parser(const ParseOptions& options) : m_options(options) {}

    ParseResult run(QStringView text)
    {
        m_recallBudget = 4 * text.size() + 65536;
        forEachLine(text, [this](QStringView line, int number) {
            if (m_result.ok)
                readLine(line, number);
        });
        if (m_result.ok)
            endSong();
        else
            m_result.songs.clear();
        return std::move(m_result);
    }

private:
    struct PendingMarker
    {
        QString keyField;
        QString layout;
    };

    const ParseOptions& m_options;
    ParseResult m_result;
    Song m_song;
    bool m_songStarted = false;
    int m_songNumber = 1;
    int m_lineNumber = 0;
    std::vector<PendingMarker> m_pending;
    Section m_section = Section::None;
    std::vector<Line> m_chorus; // the latest chorus, for {chorus}
    // Characters that {chorus} may still repeat: a real song repeats its chorus a few
    // times, while a small file of many {chorus} lines after a long chorus would
    // otherwise grow without bound.
    qsizetype m_recallBudget = 0;

    bool fail(const QString& what)
    {
        m_result.ok = false;
        m_result.error = where() + QStringLiteral(": ") + what;
        return false;
    }

    // Song text keeps any character through RTF, except the markup's own characters
    // (they would turn lyrics into markers), control characters and frame marks.
    bool checkText(QStringView text)
    {
        for (const QChar c : text) {
            // Printable ASCII is most of any text and never refused.
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                continue;
            if (markup::isMarker(c))
                return fail(trc("ChordProParse",
                                "the character '%1' (U+%2) marks chords and layouts in "
                                "a song and cannot stand in its text")
                                .arg(c)
                                .arg(hex4(c)));
            if (c.unicode() < 0x20 && c != u'\t')
                return fail(
                    trc("ChordProParse", "the control character U+%1 cannot stand in a song")
                        .arg(hex4(c)));
            // The song document takes these two as frame marks: they would turn into
            // line ends.
            if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
                return fail(
                    trc("ChordProParse", "the character U+%1 cannot stand in a song").arg(hex4(c)));
        }
        return true;
    }

    bool checkField(const QString& text, const char* field)
    {
        if (isPlainAscii(text))
            return true;
        const QString bad = win1252::describeUnencodable(text);
        if (!bad.isEmpty())
            return fail(
                trc("ChordProParse", "the %1 cannot hold %2: the songbook file cannot hold it")
                    .arg(trc("ChordProParse", field), bad));
        return checkText(text);
    }

    void readLine(QStringView line, int number)
    {
        m_lineNumber = number;
        if (!m_songStarted) {
            m_song.firstLine = number;
            m_songStarted = true;
        }
        if (line.startsWith(u'#'))
            return;
        Directive d;
        if (readDirective(line, d)) {
            directive(d, line);
            return;
        }
        if (m_section == Section::Tab) {
            if (checkText(line))
                addLine(line.toString());
            return;
        }
        if (line.isEmpty() && !m_pending.empty()) {
            // A layout marker before an empty line stands on a line of its own.
            addLine(QString());
            addLine(QString());
            return;
        }
        QString text;
        if (lyrics(line, text))
            addLine(text);
    }

    // [X] becomes ‹X›; an unclosed [ and a lone ] stay as they are.
    bool lyrics(QStringView line, QString& out)
    {
        if (!checkText(line))
            return false;
        out.reserve(line.size());
        qsizetype pos = 0;
        while (pos < line.size()) {
            const qsizetype open = line.indexOf(u'[', pos);
            const qsizetype close = open < 0 ? -1 : line.indexOf(u']', open + 1);
            if (close < 0) {
                out += line.mid(pos);
                break;
            }
            out += line.mid(pos, open - pos);
            const QStringView chord = line.mid(open + 1, close - open - 1);
            if (!isPlainAscii(chord) &&
                !checkField(chord.toString(), QT_TRANSLATE_NOOP("ChordProParse", "chord name")))
                return false;
            out += QChar(markup::ChordOpen);
            out += chord;
            out += QChar(markup::ChordClose);
            pos = close + 1;
        }
        return true;
    }

    QString takePending()
    {
        QString markers;
        for (const PendingMarker& m : m_pending)
            markers += QChar(markup::LayoutOpen) + m.keyField + QLatin1Char(' ') + m.layout +
                       QChar(markup::LayoutClose);
        m_pending.clear();
        return markers;
    }

    void addLine(const QString& text, bool italic = false)
    {
        Line line;
        line.text = m_pending.empty() ? text : takePending() + text;
        line.italic = italic;
        line.indentTwips = m_section == Section::Chorus ? kChorusIndent : 0;
        line.monospace = m_section == Section::Tab;
        m_song.lines.push_back(line);
        if (m_section == Section::Chorus)
            m_chorus.push_back(line);
    }

    // A directive the book has no place for, kept with the song (and written back by
    // the export) without being printed.
    void keepAsMetadata(const Directive& d) { m_song.metadata.push_back({d.name, d.arg}); }

    void key(const Directive& d)
    {
        const KeyText key = readKey(d.arg);
        if (key.index < 0) {
            keepAsMetadata(d);
            return;
        }
        QString layout = m_options.defaultLayout;
        if (key.minor && !m_options.minorLayout.isEmpty())
            layout = m_options.minorLayout;
        else if (key.minor)
            note(trc("ChordProParse", "{key: %1} comes in as the key of %2: the songbook has no "
                                      "layout for minor keys")
                     .arg(d.arg, keys::flatNames()[key.index]));
        m_pending.push_back({keys::keyFieldFromKeyText(keys::flatNames()[key.index]), layout});
    }

    void capo(const Directive& d)
    {
        bool ok = false;
        const int fret = d.arg.toInt(&ok);
        if (ok && fret >= 0 && fret <= 11 && m_song.capo == 0)
            m_song.capo = fret;
        else
            keepAsMetadata(d);
    }

    // Text stands in one arg() call, so that a "%2" in a title stays as it is.
    QString where() const
    {
        const QString song =
            m_song.title.isEmpty()
                ? trc("ChordProParse", "song %1").arg(m_songNumber)
                : trc("ChordProParse", "song %1 ('%2')").arg(m_songNumber).arg(m_song.title);
        return trc("ChordProParse", "%1, line %2").arg(song, QString::number(m_lineNumber));
    }

    void note(const QString& what) { m_result.notes << where() + QStringLiteral(": ") + what; }

    // A directive that is no whole directive ("{}", "{: x}"), kept as an italic line.
    void keepAsText(const Directive& d, QStringView line)
    {
        const QStringView t = line.trimmed();
        const QString text =
            d.name.isEmpty() ? t.toString() : t.mid(1, t.size() - 2).trimmed().toString();
        if (checkText(text))
            addLine(text, true);
    }

    void directive(const Directive& d, QStringView line)
    {
        const QString& n = d.name;
        Section kind = Section::None;
        if (n.isEmpty()) {
            keepAsText(d, line);
        } else if (isOneOf(n, {u"title", u"t"})) {
            if (m_song.title.isEmpty() && !d.arg.isEmpty()) {
                if (checkField(d.arg, QT_TRANSLATE_NOOP("ChordProParse", "title")))
                    m_song.title = d.arg;
            } else
                keepAsMetadata(d);
        } else if (n == u"copyright") {
            if (m_song.copyright.isEmpty() && !d.arg.isEmpty()) {
                if (checkField(d.arg, QT_TRANSLATE_NOOP("ChordProParse", "copyright")))
                    m_song.copyright = d.arg;
            } else
                keepAsMetadata(d);
        } else if (isOneOf(n, {u"key", u"k"})) {
            key(d);
        } else if (n == u"capo") {
            capo(d);
        } else if (n == QStringView(kLayoutDirective)) {
            if (!m_pending.empty() && m_options.layoutExists && m_options.layoutExists(d.arg))
                m_pending.back().layout = d.arg;
        } else if (isOneOf(n, {u"new_page", u"np", u"new_physical_page", u"npp"})) {
            addLine(QString(QChar(markup::PageBreak)));
        } else if (isOneOf(n, {u"comment", u"c", u"comment_italic", u"ci", u"comment_box", u"cb",
                               u"highlight"})) {
            if (checkText(d.arg))
                addLine(d.arg, true);
        } else if (n == u"chorus") {
            recallChorus(d.arg);
        } else if (sectionStart(n, kind)) {
            m_section = kind;
            if (kind == Section::Chorus)
                m_chorus.clear();
            if (!d.arg.isEmpty() && checkText(d.arg))
                addLine(d.arg, true);
        } else if (sectionEnd(n)) {
            m_section = Section::None;
        } else if (isOneOf(n, {u"new_song", u"ns"})) {
            endSong();
        } else if (!isOneOf(n, {u"new_song", u"ns"}) &&
                   !n.startsWith(QStringView(u"x_cantorelle_"))) {
            keepAsMetadata(d);
        }
    }

    // {chorus}: the latest chorus again, after its label when one is given (or in
    // place of it when the song has no chorus yet or the repeats grow too long).
    void recallChorus(const QString& label)
    {
        qsizetype size = 0;
        for (const Line& l : m_chorus)
            size += l.text.size() + 1;
        const bool repeat = !m_chorus.empty() && size <= m_recallBudget;
        if ((!label.isEmpty() || !repeat) && checkText(label)) {
            Line heading{takePending() + (label.isEmpty() ? QStringLiteral("Chorus") : label),
                         kChorusIndent, true, false};
            m_song.lines.push_back(heading);
        }
        if (!repeat)
            return;
        m_recallBudget -= size;
        for (const Line& l : m_chorus) {
            m_song.lines.push_back(l);
            m_song.lines.back().text.prepend(takePending());
        }
    }

    // Every song starts with a layout marker, as a new song does, so that the chord
    // grid and the transpose tool know its layout and key from the first character on.
    // A song that names no key there is in C.
    void startWithLayoutMarker()
    {
        const bool hasContent = !m_song.lines.empty() || !m_song.title.isEmpty();
        if (!hasContent || (!m_song.lines.empty() &&
                            m_song.lines.front().text.startsWith(QChar(markup::LayoutOpen))))
            return;
        const QString marker = QChar(markup::LayoutOpen) + QStringLiteral("C  ") +
                               m_options.defaultLayout + QChar(markup::LayoutClose);
        if (m_song.lines.empty())
            m_song.lines.push_back(Line{marker, 0, false, false});
        else
            m_song.lines.front().text.prepend(marker);
    }

    // Under {capo}, a file's chords and keys are the shapes a player fingers; the song
    // keeps the sounding chords, the shapes moved up by the capo. The lines are moved
    // as one text so that each chord is read in the key in force where it stands;
    // moving a chord never adds or removes a line end.
    void moveShapesToSounding()
    {
        if (m_song.capo <= 0 || m_song.lines.empty())
            return;
        QString text;
        qsizetype size = 0;
        for (const Line& l : m_song.lines)
            size += l.text.size() + 1;
        text.reserve(size);
        for (const Line& l : m_song.lines) {
            text += l.text;
            text += u'\n';
        }
        text = transposeText(text, m_song.capo);
        qsizetype from = 0;
        for (Line& l : m_song.lines) {
            const qsizetype end = text.indexOf(u'\n', from);
            l.text = text.mid(from, end - from);
            from = end + 1;
        }
    }

    void endSong()
    {
        if (!m_pending.empty())
            addLine(QString());
        startWithLayoutMarker();
        moveShapesToSounding();
        const bool empty = m_song.title.isEmpty() && m_song.lines.empty() &&
                           m_song.copyright.isEmpty() && m_song.metadata.empty() &&
                           m_song.capo == 0;
        if (!empty) {
            m_result.songs.push_back(std::move(m_song));
            ++m_songNumber;
        }
        m_song = Song();
        m_songStarted = false;
        m_section = Section::None;
        m_chorus.clear();
    }
};

} // namespace

QString decode(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    if (bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom);
        return decoder(bytes);
    }
    // UTF-8 (its byte-order mark skipped) when valid, else Windows-1252.
    return importtext::decodeSource(bytes);
}

QString minorLayoutOf(const QStringList& layoutTitles)
{
    for (const QString& t : layoutTitles)
        if (t.contains(QLatin1String("minor"), Qt::CaseInsensitive))
            return t;
    return {};
}

ParseResult parse(QStringView text, const ParseOptions& options)
{
    return Parser(options).run(text);
}

} // namespace chordpro
