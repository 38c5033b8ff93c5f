#include "RtfDocumentBuilder.h"

#include <QTextBlockFormat>
#include <QTextDocument>

namespace rtf {
namespace {

// Indents are kept in twips in RTF and in document pixels (96 per inch) in Qt.
constexpr double kTwipsPerPixel = 15.0;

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
    for (const FontEntry& f : fonts)
        if (f.number == number)
            return &f;
    return nullptr;
}

const QTextCharFormat& RtfFormatTable::charFormat(const CharKey& key)
{
    for (const auto& entry : cache_)
        if (entry.first == key)
            return entry.second;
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
    cache_.emplace_back(key, f);
    return cache_.back().second;
}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument* doc, RtfFormatTable* formats)
    : doc_(doc), formats_(formats)
{
    undoWasEnabled_ = doc_->isUndoRedoEnabled();
    doc_->setUndoRedoEnabled(false);
    doc_->clear();
    cursor_ = QTextCursor(doc_);
    cursor_.beginEditBlock();
    cursor_.setBlockFormat(blockFormat(lastPara_));
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    if (!finished_)
        finish(lastPara_);
}

void RtfDocumentBuilder::flushText()
{
    if (text_.empty())
        return;
    cursor_.insertText(QString(reinterpret_cast<const QChar*>(text_.data()), qsizetype(text_.size())),
                       formats_->charFormat(key_));
    text_.clear();
    blockEmpty_ = false;
}

void RtfDocumentBuilder::insertBreak()
{
    breakPending_ = false;
    cursor_.insertBlock();
    blockEmpty_ = true;
}

void RtfDocumentBuilder::applyParagraph(const ParaKey& para)
{
    if (!(para == lastPara_)) {
        cursor_.setBlockFormat(blockFormat(para));
        lastPara_ = para;
    }
    // An empty paragraph shows only its mark, whose format sets the line's height.
    if (blockEmpty_)
        cursor_.setBlockCharFormat(formats_->charFormat(key_));
}

void RtfDocumentBuilder::endParagraph(const ParaKey& para)
{
    if (breakPending_)
        insertBreak();
    flushText();
    applyParagraph(para);
    breakPending_ = true;
}

void RtfDocumentBuilder::finish(const ParaKey& para)
{
    if (finished_)
        return;
    finished_ = true;
    if (!text_.empty() && breakPending_)
        insertBreak();
    flushText();
    if (!breakPending_)
        applyParagraph(para);
    cursor_.endEditBlock();
    doc_->setUndoRedoEnabled(undoWasEnabled_);
}

} // namespace rtf
