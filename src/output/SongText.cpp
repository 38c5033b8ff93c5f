#include "SongText.h"

#include "base/Units.h"
#include "editor/RtfReader.h"
#include "model/BgrColor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

static SbFont sbFontOf(const QTextCharFormat& format, const QFont& base)
{
    const QFont f = format.font().resolve(base);
    SbFont s;
    s.FontName = f.family();
    s.Size = int16_t(std::clamp(qRound(f.pointSizeF() > 0 ? f.pointSizeF() : 10.0), 1, 32767));
    s.Bold = f.weight() >= QFont::DemiBold;
    s.Italic = f.italic();
    s.Underline = f.underline();
    s.Color = format.hasProperty(QTextFormat::ForegroundBrush)
                  ? bgrFromColor(format.foreground().color())
                  : 0;
    return s;
}

int SongText::alignmentOf(const QTextBlockFormat& format)
{
    const Qt::Alignment a = format.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignRight)
        return 1;
    return 0;
}

// Indents live in the document in its own pixels, 96 to the inch (as the editor
// shows them): 15 twips each.
float SongText::indentTwips(const QTextBlockFormat& format)
{
    return float(format.leftMargin() * units::TwipsPerPixel);
}

int SongText::addFont(const SbFont& font)
{
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font)
            return int(i);
    m_fonts.push_back(font);
    return int(m_fonts.size() - 1);
}

SongText::SongText(const QTextDocument& doc)
{
    const QFont base = doc.defaultFont();
    auto addSpan = [&](int start, const QTextCharFormat& format) {
        const int font = addFont(sbFontOf(format, base));
        if (m_spans.empty() || m_spans.back().font != font)
            m_spans.push_back({start, font});
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin())
            m_text += QLatin1Char('\n');
        const int start = int(m_text.size());
        m_paragraphs.push_back(
            {start, alignmentOf(block.blockFormat()), indentTwips(block.blockFormat())});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            addSpan(int(m_text.size()), frag.charFormat());
            m_text += frag.text();
        }
        // The paragraph end carries the paragraph's own character format.
        addSpan(int(m_text.size()), block.charFormat());
    }
    // A line break inside a paragraph ends a line of text just as a paragraph end does.
    for (QChar& c : m_text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    if (m_spans.empty())
        m_spans.push_back({0, addFont(sbFontOf(QTextCharFormat(), base))});
    if (m_paragraphs.empty())
        m_paragraphs.push_back({});
}

SongText::SongText(rtf::RtfReader& reader, const QFont& base)
{
    const rtf::RtfDocumentBuilder& gathered = reader.gathered();
    // The reader's text becomes this text where it lies: a long song's text is
    // never held twice.
    m_storage = std::make_unique<std::u16string>(reader.takeText());
    std::u16string& text = *m_storage;
    const std::vector<rtf::RtfDocumentBuilder::Run>& runs = gathered.runs();
    const std::vector<rtf::RtfDocumentBuilder::Paragraph>& paragraphs = gathered.paragraphs();
    const std::vector<rtf::CharKey>& keys = gathered.keys();
    const int baseKey = gathered.mostUsedKey();
    // Each key's font, made once: a long song has few formats and many runs.
    std::vector<int> fontOfKey(keys.size(), -1);
    auto fontOf = [&](int key) {
        int& font = fontOfKey[size_t(key)];
        if (font < 0)
            font = addFont(sbFontOf(reader.formats().charFormat(keys[size_t(key)]), base));
        return font;
    };
    auto addSpan = [&](int start, int font) {
        if (m_spans.empty() || m_spans.back().font != font)
            m_spans.push_back({start, font});
    };
    // The paragraphs are the stretches between U+2029, each of which becomes the
    // '\n' between them; positions are the same in both.
    const int length = int(text.size());
    m_paragraphs.reserve(paragraphs.size() + 1); // one more only when the text ends in U+2029
    size_t run = 0;
    const rtf::ParaKey firstPara = paragraphs.front().para;
    rtf::ParaKey lastPara = firstPara;
    QTextBlockFormat lastFormat = rtf::RtfDocumentBuilder::blockFormat(firstPara);
    for (size_t block = 0, pos = 0;; ++block) {
        size_t end = pos;
        while (end < size_t(length) && text[end] != 0x2029)
            ++end;
        const bool listed = block < paragraphs.size();
        const rtf::ParaKey para = listed ? paragraphs[block].para : firstPara;
        if (!(para == lastPara)) {
            lastPara = para;
            lastFormat = rtf::RtfDocumentBuilder::blockFormat(para);
        }
        m_paragraphs.push_back({int(pos), alignmentOf(lastFormat), indentTwips(lastFormat)});
        for (int k = int(pos); k < int(end);) {
            while (run < runs.size() && runs[run].start + runs[run].length <= k)
                ++run;
            int key = baseKey;
            int next = int(end);
            if (run < runs.size() && runs[run].start <= k) {
                key = runs[run].key;
                next = std::min(next, runs[run].start + runs[run].length);
            } else if (run < runs.size()) {
                next = std::min(next, runs[run].start);
            }
            addSpan(k, fontOf(key));
            k = next;
        }
        // The paragraph end carries the paragraph's own character format.
        addSpan(int(end), fontOf(listed ? paragraphs[block].markKey : baseKey));
        if (end >= size_t(length))
            break;
        pos = end + 1;
    }
    // A line break inside a paragraph ends a line of text just as a paragraph end does.
    for (char16_t& c : text)
        if (c == 0x2029 || c == 0x2028)
            c = u'\n';
    m_text = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(length));
}

int SongText::fontIndexAt(int pos) const
{
    if (m_spanHint >= m_spans.size() || m_spans[m_spanHint].start > pos)
        m_spanHint = 0;
    while (m_spanHint + 1 < m_spans.size() && m_spans[m_spanHint + 1].start <= pos)
        ++m_spanHint;
    return m_spans[m_spanHint].font;
}

const SongText::Paragraph& SongText::paragraphAt(int pos) const
{
    if (m_paraHint >= m_paragraphs.size() || m_paragraphs[m_paraHint].start > pos)
        m_paraHint = 0;
    while (m_paraHint + 1 < m_paragraphs.size() && m_paragraphs[m_paraHint + 1].start <= pos)
        ++m_paraHint;
    return m_paragraphs[m_paraHint];
}
