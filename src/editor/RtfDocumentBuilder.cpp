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
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

void RtfFormatTable::setFont(const FontEntry& entry)
{
    if (fonts_.size() < kMaxEntries || fonts_.count(entry.number))
        fonts_[entry.number] = entry;
    invalidate();
}

const QTextCharFormat& RtfFormatTable::charFormat(const CharKey& key)
{
    const auto found = cache_.find(key);
    if (found != cache_.end())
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
    return cache_.emplace(key, f).first->second;
}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument* doc, RtfFormatTable* formats,
                                       std::size_t sizeHint)
    : doc_(doc), formats_(formats)
{
    text_.reserve(sizeHint);
    runs_.reserve(sizeHint / 32);
    paragraphs_.reserve(sizeHint / 64);
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    if (!finished_)
        finish(ParaKey());
}

int RtfDocumentBuilder::keyIndex(const CharKey& key)
{
    if (!keys_.empty() && keys_.back() == key)
        return int(keys_.size() - 1);
    const auto found = keyIndex_.find(key);
    if (found != keyIndex_.end())
        return found->second;
    keys_.push_back(key);
    keyIndex_.emplace(key, int(keys_.size() - 1));
    return int(keys_.size() - 1);
}

void RtfDocumentBuilder::closeRun()
{
    if (text_.size() > runStart_)
        runs_.push_back({int(runStart_), int(text_.size() - runStart_), keyIndex(key_)});
    runStart_ = text_.size();
}

void RtfDocumentBuilder::insertBreak()
{
    breakPending_ = false;
    closeRun();
    text_.push_back(0x2029);
    runStart_ = text_.size();
}

void RtfDocumentBuilder::endParagraph(const ParaKey& para)
{
    if (breakPending_)
        insertBreak();
    closeRun();
    paragraphs_.push_back({para, keyIndex(key_)});
    breakPending_ = true;
}

void RtfDocumentBuilder::finish(const ParaKey& para)
{
    if (finished_)
        return;
    finished_ = true;
    if (!breakPending_) {
        closeRun();
        paragraphs_.push_back({para, keyIndex(key_)});
    }
    build();
}

void RtfDocumentBuilder::build()
{
    if (!doc_)
        return;
    const bool undo = doc_->isUndoRedoEnabled();
    doc_->setUndoRedoEnabled(false);
    doc_->clear();
    QTextCursor c(doc_);
    c.beginEditBlock();

    // The format most of the text has goes in with the text.
    std::vector<int> weight(keys_.size(), 0);
    for (const Run& r : runs_)
        weight[std::size_t(r.key)] += r.length;
    int base = paragraphs_.front().markKey;
    for (std::size_t i = 0; i < weight.size(); ++i)
        if (weight[i] > weight[std::size_t(base)])
            base = int(i);
    const QTextCharFormat baseFormat = formats_->charFormat(keys_[std::size_t(base)]);
    const ParaKey firstPara = paragraphs_.front().para;
    c.setBlockFormat(blockFormat(firstPara));
    c.setBlockCharFormat(baseFormat);
    if (!text_.empty())
        c.insertText(QString(reinterpret_cast<const QChar*>(text_.data()), qsizetype(text_.size())),
                     baseFormat);

    for (const Run& r : runs_) {
        if (r.key == base)
            continue;
        c.setPosition(r.start);
        c.setPosition(r.start + r.length, QTextCursor::KeepAnchor);
        c.setCharFormat(formats_->charFormat(keys_[std::size_t(r.key)]));
    }
    std::size_t i = 0;
    for (QTextBlock b = doc_->begin(); b.isValid() && i < paragraphs_.size(); b = b.next(), ++i) {
        const Paragraph& p = paragraphs_[i];
        const bool otherPara = !(p.para == firstPara);
        // Every paragraph keeps its mark's format: it is the whole line of an empty
        // paragraph, and the song sheet counts its height in every line.
        const bool otherMark = p.markKey != base;
        if (!otherPara && !otherMark)
            continue;
        c.setPosition(b.position());
        if (otherPara)
            c.setBlockFormat(blockFormat(p.para));
        if (otherMark)
            c.setBlockCharFormat(formats_->charFormat(keys_[std::size_t(p.markKey)]));
    }
    c.endEditBlock();
    doc_->setUndoRedoEnabled(undo);
}

} // namespace rtf
