#include "RtfDocumentBuilder.h"

#include "base/Units.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>

namespace rtf {
namespace {

// Indents are kept in twips in RTF and in document pixels (96 per inch) in Qt.
constexpr double kTwipsPerPixel = units::TwipsPerPixel;

QTextBlockFormat blockFormat(const ParaKey& para)
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                               Qt::AlignJustify};
    f.setAlignment(kAlign[para.align & 3]);
    f.setLeftMargin(para.leftIndent / kTwipsPerPixel);
    f.setTextIndent(para.firstIndent / kTwipsPerPixel);
    return f;
}

} // namespace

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
    if (!m_finished)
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
    m_paragraphs.push_back({para, keyIndex(m_key), m_runs.size()});
    m_breakPending = true;
}

void RtfDocumentBuilder::finish(const ParaKey& para)
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_breakPending) {
        closeRun();
        m_paragraphs.push_back({para, keyIndex(m_key), m_runs.size()});
    }
    build();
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

    // Each key's format and each distinct paragraph's block format is made once; the
    // document then grows at its end only: one insertBlock per paragraph (with its
    // block and mark formats) and one insertText per run in its own format, so no
    // range is formatted again after it went in.
    std::vector<const QTextCharFormat*> formats(m_keys.size(), nullptr);
    const auto format = [&](int key) -> const QTextCharFormat& {
        const QTextCharFormat*& f = formats[std::size_t(key)];
        if (!f)
            f = &m_formats->charFormat(m_keys[std::size_t(key)]);
        return *f;
    };
    ParaKey lastPara = m_paragraphs.front().para;
    QTextBlockFormat lastBlockFormat = blockFormat(lastPara);
    std::size_t run = 0;
    QString runText;
    for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
        const Paragraph& p = m_paragraphs[i];
        if (!(p.para == lastPara)) {
            lastPara = p.para;
            lastBlockFormat = blockFormat(lastPara);
        }
        // Every paragraph keeps its mark's format: it is the whole line of an empty
        // paragraph, and the song sheet counts its height in every line.
        if (i == 0) {
            c.setBlockFormat(lastBlockFormat);
            c.setBlockCharFormat(format(p.markKey));
        } else {
            c.insertBlock(lastBlockFormat, format(p.markKey));
        }
        for (; run < p.runEnd; ++run) {
            const Run& r = m_runs[run];
            runText.setRawData(reinterpret_cast<const QChar*>(m_text.data() + r.start),
                               qsizetype(r.length));
            c.insertText(runText, format(r.key));
        }
    }
    c.endEditBlock();
    m_doc->setUndoRedoEnabled(undo);
}

} // namespace rtf
