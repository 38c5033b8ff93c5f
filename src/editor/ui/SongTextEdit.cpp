#include "SongTextEdit.h"

#include "editor/EditorLimits.h"
#include "editor/Rtf.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

SongTextEdit::SongTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("rtfSong"));
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

void SongTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt with a letter is a menu's access key, never typing: a key that no menu
    // takes must not replace the selection with its letter. (AltGr, which types
    // characters on many layouts, does not arrive as Alt.)
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty() &&
        event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QStringList SongTextEdit::rtfMimeTypes()
{
    return {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
            QStringLiteral("text/richtext")};
}

QMimeData* SongTextEdit::createMimeDataFromSelection() const
{
    const QTextDocumentFragment fragment = textCursor().selection();
    QTextDocument doc;
    doc.setDefaultFont(document()->defaultFont());
    QTextCursor(&doc).insertFragment(fragment);
    const QByteArray rtfBytes = rtf::write(&doc);

    auto* mime = new QMimeData;
    for (const QString& type : rtfMimeTypes())
        mime->setData(type, rtfBytes);
    mime->setHtml(fragment.toHtml());
    mime->setText(fragment.toPlainText());
    return mime;
}

bool SongTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    for (const QString& type : rtfMimeTypes())
        if (source->hasFormat(type))
            return true;
    return source->hasText();
}

void SongTextEdit::insertFromMimeData(const QMimeData* source)
{
    QTextCursor cursor = textCursor();
    const int from = cursor.selectionStart();
    // Bounded like a song file: the layout of a text costs time in proportion to it,
    // and a paste of tens of megabytes would hold the window for minutes.
    QByteArray rtfBytes;
    for (const QString& type : rtfMimeTypes()) {
        if (source->hasFormat(type)) {
            rtfBytes = source->data(type);
            break;
        }
    }
    const QString plain = rtfBytes.isEmpty() && source->hasText() ? source->text() : QString();
    if (const QString refusal =
            editorlimits::pasteRefusal(std::max<qsizetype>(rtfBytes.size(), plain.size()));
        !refusal.isEmpty()) {
        Q_EMIT insertionRefused(refusal);
        return;
    }
    // Nor may it make a paragraph longer than the editor takes.
    auto makesTooLong = [&](QStringView text) {
        const QTextBlock first = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        const qsizetype longest = editorlimits::longestParagraphAfterInsert(
            cursor.selectionStart() - first.position(), text,
            last.position() + last.length() - 1 - cursor.selectionEnd());
        if (longest <= editorlimits::kLongestParagraph)
            return false;
        Q_EMIT insertionRefused(editorlimits::paragraphRefusal(longest));
        return true;
    };
    bool inserted = false;
    if (!rtfBytes.isEmpty()) {
        QTextDocument doc;
        doc.setDefaultFont(document()->defaultFont());
        if (rtf::read(rtfBytes, &doc)) {
            const QString raw = doc.toRawText();
            if (makesTooLong(raw))
                return;
            prepareLayoutFor(raw);
            cursor.insertFragment(QTextDocumentFragment(&doc));
            inserted = true;
        }
    }
    // HTML from other programs is not taken: its formatting would not survive the
    // song's RTF. Plain text is inserted as it is, in the format at the caret.
    if (!inserted && source->hasText()) {
        const QString text = plain.isNull() ? source->text() : plain;
        if (makesTooLong(text))
            return;
        prepareLayoutFor(text);
        cursor.insertText(text);
    }
    setTextCursor(cursor);
    const int to = cursor.position();
    if (to > from)
        Q_EMIT textInserted(from, to);
}

void SongTextEdit::prepareLayoutFor(QStringView text)
{
    // Set before the text goes in: the editor lays it out as it is inserted.
    if (wordWrapMode() != QTextOption::WrapAnywhere &&
        editorlimits::longestWord(text) > editorlimits::kLongestWord)
        setWordWrapMode(QTextOption::WrapAnywhere);
}

bool SongTextEdit::offersRtf(const QMimeData* source)
{
    if (!source)
        return false;
    for (const QString& type : rtfMimeTypes())
        if (source->hasFormat(type))
            return true;
    return false;
}
