#include "RtfDocumentBuilder.h"

#include "base/Units.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <exception>

namespace rtf {
namespace {

// Indents are kept in twips in RTF and in document pixels (96 per inch) in Qt.
constexpr double kTwipsPerPixel = units::TwipsPerPixel;

} // namespace

QTextBlockFormat RtfDocumentBuilder::blockFormat(const ParaKey& para)
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                               Qt::AlignJustify};
    f.setAlignment(kAlign[para.align & 3]);
    f.setLeftMargin(para.leftIndent / kTwipsPerPixel);
    f.setTextIndent(para.firstIndent / kTwipsPerPixel);
    return f;
}

const FontEntry* RtfFormatTable::font(int number) const
{
    const auto it = m_fonts.find(number);
    return it == m_fonts.end() ? nullptr : &it->second;
}

void RtfFormatTable::setFont(const FontEntry& entry)
{
    if (m_fonts.size() < kMaxEntries || m_fonts.count(entry.number))
        m_fonts[entry.number] = entry;
    invalidate();
}

const QTextCharFormat& RtfFormatTable::charFormat(const CharKey& key)
{
    const auto found = m_cache.find(key);
    if (found != m_cache.end())
        return found->second;
    QTextCharFormat f;
    const FontEntry* entry = font(key.font);
    if (!entry)
        entry = font(defaultFont);
    if (entry && !entry->name.isEmpty())
        f.setFontFamilies(QStringList(entry->name));
    f.setFontPointSize(key.halfPoints / 2.0);
    if (key.bold)
        f.setFontWeight(QFont::Bold);
    if (key.italic)
        f.setFontItalic(true);
    if (key.underline)
        f.setFontUnderline(true);
    if (key.color >= 0 && size_t(key.color) < colors.size() && colors[size_t(key.color)])
        f.setForeground(*colors[size_t(key.color)]);
    return m_cache.emplace(key, f).first->second;
}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument* doc, RtfFormatTable* formats,
                                       std::size_t sizeHint)
    : m_doc(doc), m_formats(formats)
{
    m_text.reserve(sizeHint);
    m_runs.reserve(sizeHint / 32);
    m_paragraphs.reserve(sizeHint / 64);
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    // Not while an exception unwinds the reader (std::bad_alloc midway through a
    // long text): finishing allocates, and an exception leaving a destructor ends
    // the program. Nobody reads the text of a read that failed.
    if (!m_finished && std::uncaught_exceptions() == 0)
        finish(ParaKey());
}

int RtfDocumentBuilder::keyIndex(const CharKey& key)
{
    if (!m_keys.empty() && m_keys.back() == key)
        return int(m_keys.size() - 1);
    const auto found = m_keyIndex.find(key);
    if (found != m_keyIndex.end())
        return found->second;
    m_keys.push_back(key);
    m_keyIndex.emplace(key, int(m_keys.size() - 1));
    return int(m_keys.size() - 1);
}

void RtfDocumentBuilder::closeRun()
{
    if (m_text.size() > m_runStart)
        m_runs.push_back({int(m_runStart), int(m_text.size() - m_runStart), keyIndex(m_key)});
    m_runStart = m_text.size();
}

void RtfDocumentBuilder::insertBreak()
{
    m_breakPending = false;
    closeRun();
    m_text.push_back(0x2029);
    m_runStart = m_text.size();
}

void RtfDocumentBuilder::endParagraph(const ParaKey& para)
{
    if (m_breakPending)
        insertBreak();
    closeRun();
    m_paragraphs.push_back({para, keyIndex(m_key), m_text.size()});
    m_breakPending = true;
}

void RtfDocumentBuilder::finish(const ParaKey& para)
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_breakPending) {
        closeRun();
        m_paragraphs.push_back({para, keyIndex(m_key), m_text.size()});
    }
    build();
}

int RtfDocumentBuilder::mostUsedKey() const
{
    std::vector<int> weight(m_keys.size(), 0);
    for (const Run& r : m_runs)
        weight[std::size_t(r.key)] += r.length;
    int base = m_paragraphs.front().markKey;
    for (std::size_t i = 0; i < weight.size(); ++i)
        if (weight[i] > weight[std::size_t(base)])
            base = int(i);
    return base;
}

void RtfDocumentBuilder::build()
{
    if (!m_doc)
        return;
    const bool undo = m_doc->isUndoRedoEnabled();
    m_doc->setUndoRedoEnabled(false);
    m_doc->clear();
    QTextCursor c(m_doc);
    c.beginEditBlock();

    // Every edit of a QTextDocument has a fixed cost of thousands of instructions,
    // whatever its size, so the document is built in as few edits as there can be.
    // The format most of the text has goes in with the text: one insertText for
    // each stretch of paragraphs that takes the block format of the first and has
    // its mark in that format. A paragraph that differs goes in as insertBlock with
    // its own block and mark formats. Then each run in another format is formatted
    // over its range, which costs less than inserting the text run by run (every
    // insertion would split the text around it into two).
    const int base = mostUsedKey();
    const QTextCharFormat baseFormat = m_formats->charFormat(m_keys[std::size_t(base)]);
    const auto markFormat = [&](const Paragraph& p) {
        return p.markKey == base ? baseFormat
                                 : m_formats->charFormat(m_keys[std::size_t(p.markKey)]);
    };
    const auto insert = [&](std::size_t from, std::size_t to) {
        if (to > from)
            c.insertText(
                QString(reinterpret_cast<const QChar*>(m_text.data() + from), qsizetype(to - from)),
                baseFormat);
    };

    // Every paragraph keeps its mark's format: it is the whole line of an empty
    // paragraph, and the song sheet counts its height in every line.
    ParaKey batchPara = m_paragraphs.front().para;
    QTextBlockFormat batchBlockFormat = blockFormat(batchPara);
    c.setBlockFormat(batchBlockFormat);
    c.setBlockCharFormat(markFormat(m_paragraphs.front()));
    std::size_t batchStart = 0; // text not inserted yet
    std::size_t paraStart = 0;  // where the paragraph being looked at begins in m_text
    for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
        const Paragraph& p = m_paragraphs[i];
        if (i > 0 && (p.markKey != base || !(p.para == batchPara))) {
            insert(batchStart, paraStart - 1); // up to its separator
            if (!(p.para == batchPara)) {
                batchPara = p.para;
                batchBlockFormat = blockFormat(p.para);
            }
            c.insertBlock(batchBlockFormat, markFormat(p));
            batchStart = paraStart;
        }
        paraStart = p.textEnd + 1;
    }
    insert(batchStart, m_text.size());

    for (const Run& r : m_runs) {
        if (r.key == base)
            continue;
        c.setPosition(r.start);
        c.setPosition(r.start + r.length, QTextCursor::KeepAnchor);
        c.setCharFormat(m_formats->charFormat(m_keys[std::size_t(r.key)]));
    }
    c.endEditBlock();
    m_doc->setUndoRedoEnabled(undo);
}

} // namespace rtf
