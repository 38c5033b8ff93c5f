#include "MarkerEditing.h"

#include "ChordCursor.h"
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/MarkerRules.h"
#include "editor/Rtf.h"
#include "editor/TransposeCommand.h"
#include "model/BgrColor.h"

#include "SongTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using docformat::colorOf;
using markerrules::KeyKind;

namespace {

KeyKind classify(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return KeyKind::Backspace;
    case Qt::Key_Delete:
        return KeyKind::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyKind::Enter;
    case Qt::Key_Space:
        return KeyKind::Space;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return KeyKind::Modifier;
    default:
        break;
    }
    // Keys that type nothing (arrows, Home, End, Page Up, function keys, Escape)
    // change nothing and so store nothing.
    const QString text = e->text();
    const bool types = !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t'));
    return types ? KeyKind::Character : KeyKind::Navigation;
}

Qt::KeyboardModifiers modifiersOf(const QKeyEvent* e)
{
    return e->modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// The keys the controller handles itself, whatever the editor or a menu shortcut
// would make of them.
bool isOwnKey(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = modifiersOf(e);
    if (mods == Qt::ControlModifier &&
        (e->key() == Qt::Key_Y || e->key() == Qt::Key_B || e->key() == Qt::Key_Insert))
        return true;
    return e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Paste);
}

// Whether the editor takes source as rich text: the song editor reads RTF; a plain
// QTextEdit takes HTML when it accepts rich text. Plain text carries no colours of
// its own.
bool takesRichText(const QTextEdit* edit, const QMimeData* source)
{
    if (!source)
        return false;
    if (qobject_cast<const SongTextEdit*>(edit))
        return SongTextEdit::offersRtf(source);
    return edit->acceptRichText() && source->hasHtml();
}

bool isMarkerColor(uint32_t bgr)
{
    return bgr == markup::ChordMarkerColor || bgr == markup::LayoutMarkerColor;
}

bool isWordDeletion(const QKeyEvent* e)
{
    return e->matches(QKeySequence::DeleteStartOfWord) ||
           e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteEndOfLine) ||
           e->matches(QKeySequence::DeleteCompleteLine);
}

} // namespace

MarkerEditing::MarkerEditing(QTextEdit* editor, UserInteraction& ui, QObject* parent)
    : QObject(parent), m_edit(editor), m_ui(ui)
{
    // The window keeps its own history of snapshots; the editor's would only grow.
    m_edit->setUndoRedoEnabled(false);
    m_history = std::make_unique<UndoHistory>(UndoHistory::Target{
        [this] { return capture(); }, [this](const UndoHistory::Snapshot& s) { restore(s); }});
    connect(m_history.get(), &UndoHistory::buttonsChanged, this,
            &MarkerEditing::undoButtonsChanged);

    connect(m_edit->document(), &QTextDocument::contentsChange, this,
            [this](int pos, int removed, int added) {
                patchPlainText(pos, removed, added);
                m_lastStale = true;
                if (m_watchInsert && added > 0) {
                    m_insertFrom = m_insertFrom < 0 ? pos : std::min(m_insertFrom, pos);
                    m_insertTo = std::max(m_insertTo, pos + added);
                }
            });
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &MarkerEditing::selectionChanged);
    connect(m_edit, &QTextEdit::selectionChanged, this, &MarkerEditing::selectionChanged);
    m_edit->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    if (auto* songEdit = qobject_cast<SongTextEdit*>(m_edit))
        connect(songEdit, &SongTextEdit::insertionRefused, this, [this](const QString& message) {
            m_ui.message(message, UserInteraction::Icon::Warning);
        });
}

MarkerEditing::~MarkerEditing() = default;

const QString& MarkerEditing::plainText() const
{
    if (!m_textValid) {
        m_text = markup::plainText(m_edit->document());
        m_textValid = true;
    }
    return m_text;
}

// Typing changes a character or two of a long song: the cached text takes just
// that part from the document rather than the whole text again. A change the cache
// cannot place (whole-document replacements report the final paragraph mark too)
// or a large one drops the cache, and the next read rebuilds it.
void MarkerEditing::patchPlainText(int pos, int removed, int added)
{
    if (!m_textValid)
        return;
    constexpr int kLargestPatch = 4096;
    const QTextDocument* doc = m_edit->document();
    const int length = std::max(doc->characterCount() - 1, 0);
    m_textValid = pos >= 0 && removed >= 0 && added >= 0 && added <= kLargestPatch &&
                  pos + removed <= m_text.size() && pos + added <= length &&
                  m_text.size() - removed + added == length;
    if (m_textValid)
        m_text.replace(pos, removed, markup::plainText(doc, pos, added));
}

bool MarkerEditing::isInChord(int pos) const
{
    return markup::isInChord(plainText(), pos > 0 ? pos : m_edit->textCursor().selectionStart());
}

bool MarkerEditing::isInKey(int pos) const
{
    return markup::isInKey(plainText(), pos > 0 ? pos : m_edit->textCursor().selectionStart());
}

void MarkerEditing::setSelectedChord(std::optional<QString> chord)
{
    m_chord = std::move(chord);
    if (m_chord)
        m_edit->viewport()->setCursor(chordCursor(m_edit->devicePixelRatioF()));
    else
        m_edit->viewport()->setCursor(Qt::IBeamCursor);
}

bool MarkerEditing::eventFilter(QObject* watched, QEvent* event)
{
    // Only these events matter here. Others go by untouched, and before the editor is
    // asked anything: the editor sends some while it is being destroyed, when its
    // scroll-area part has already gone.
    switch (event->type()) {
    case QEvent::Drop:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    if (m_forwarding)
        return false;
    // Drops reach the viewport, or the editor itself when the viewport takes none.
    if (event->type() == QEvent::Drop && (watched == m_edit || watched == m_edit->viewport()))
        return drop(static_cast<QWidget*>(watched), static_cast<QDropEvent*>(event));
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress)
            return keyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::ShortcutOverride)
            return shortcutOverride(static_cast<QKeyEvent*>(event));
        return false;
    }
    if (watched != m_edit->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click ends the run of keystrokes that share one snapshot.
        m_history->saveAnyChange = true;
        m_doubleClicked = false;
        m_pressPos = static_cast<QMouseEvent*>(event)->position().toPoint();
        return false;
    case QEvent::MouseButtonDblClick:
        m_doubleClicked = true;
        return false;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::MiddleButton)
            return middleClickPaste(e);
        if (e->button() != Qt::LeftButton)
            return false;
        mouseRelease(e);
        return true;
    }
    default:
        return false;
    }
}

bool MarkerEditing::shortcutOverride(QKeyEvent* e)
{
    // Claim the key, so that it arrives as a key press here rather than as a menu
    // shortcut or the editor's own binding (Ctrl+Ins copies in a plain editor).
    if (isOwnKey(e))
        e->accept();
    return false;
}

bool MarkerEditing::keyPress(QKeyEvent* e)
{
    // A text the editor cannot edit takes only the editor's own keys, which move,
    // select and copy.
    if (m_heldLocked)
        return false;
    const Qt::KeyboardModifiers mods = modifiersOf(e);
    if (mods == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_Y:
            insertEmptyChord();
            return true;
        case Qt::Key_B:
            insertPageBreak();
            return true;
        case Qt::Key_Insert:
            insertChord();
            return true;
        default:
            break;
        }
    }
    if (e->matches(QKeySequence::Undo)) {
        undo();
        return true;
    }
    if (e->matches(QKeySequence::Redo)) {
        redo();
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (!m_locked && m_edit->textCursor().hasSelection())
            storeChange(UndoKind::Always);
        return false;
    }
    if (isWordDeletion(e))
        return wordDeletion(e);
    // Alt with a letter is a menu's access key that no menu took: no typing, and
    // so no undo snapshot either.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().at(0).isPrint())
        return true;

    const KeyKind kind = classify(e);
    // Nothing changes inside a locked layout marker, so nothing is stored there.
    if (!m_locked) {
        if (const auto undoKind = markerrules::undoKindForKey(kind, mods == Qt::ControlModifier))
            storeChange(*undoKind);
    }
    if (!m_edit->textCursor().hasSelection()) {
        if (kind == KeyKind::Backspace && deletionKey(true))
            return true;
        if (kind == KeyKind::Delete && deletionKey(false))
            return true;
    }
    setTypingColor();
    return false;
}

bool MarkerEditing::deletionKey(bool backspace)
{
    const int pos = m_edit->textCursor().position();
    const markerrules::Deletion d = backspace ? markerrules::backspace(plainText(), pos)
                                              : markerrules::forwardDelete(plainText(), pos);
    if (d.refuse) {
        m_ui.beep();
        return true;
    }
    if (!d.handled())
        return false;
    {
        Guard guard(*this);
        QTextCursor c = m_edit->textCursor();
        c.setPosition(d.removeStart);
        c.setPosition(d.removeEnd, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        m_edit->setTextCursor(c);
    }
    selectionChanged();
    return true;
}

// Ctrl+Backspace and its kin remove a word or a line at once; they may only when
// what they take holds whole markers and does not reach into a layout marker.
bool MarkerEditing::wordDeletion(QKeyEvent* e)
{
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection()) {
        if (e->matches(QKeySequence::DeleteStartOfWord))
            c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        else if (e->matches(QKeySequence::DeleteEndOfWord))
            c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        else if (e->matches(QKeySequence::DeleteEndOfLine))
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        else {
            c.movePosition(QTextCursor::StartOfBlock);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
    }
    if (m_locked || !markerrules::mayRemove(plainText(), c.selectionStart(), c.selectionEnd())) {
        m_ui.beep();
        return true;
    }
    storeChange(UndoKind::Always);
    return false;
}

void MarkerEditing::setTypingColor()
{
    const QTextCursor c = m_edit->textCursor();
    if (c.hasSelection() || !markerrules::typingTakesDefaultColor(plainText(), c.position()))
        return;
    if (colorOf(c.charFormat()) != m_defaultColor)
        m_edit->setTextColor(colorFromBgr(m_defaultColor));
}

void MarkerEditing::cut()
{
    if (m_locked || !m_edit->textCursor().hasSelection())
        return;
    storeChange(UndoKind::Always);
    m_edit->cut();
}

void MarkerEditing::paste()
{
    if (m_locked)
        return;
    storeChange(UndoKind::Always);
    const bool insideChord = isInChord(m_edit->textCursor().selectionStart());
    const bool rich = takesRichText(m_edit, QApplication::clipboard()->mimeData());
    m_insertFrom = m_insertTo = -1;
    m_watchInsert = true;
    m_edit->paste();
    m_watchInsert = false;
    sanitizeInserted(insideChord, rich);
}

bool MarkerEditing::drop(QWidget* target, QDropEvent* e)
{
    const QPoint at = m_edit->viewport()->mapFrom(target, e->position().toPoint());
    const int pos = m_edit->cursorForPosition(at).position();
    if (m_heldLocked || markup::isInKey(plainText(), pos)) {
        m_ui.beep();
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        return true;
    }
    storeChange(UndoKind::Always);
    forwardInsertion(target, e, markup::isInChord(plainText(), pos),
                     takesRichText(m_edit, e->mimeData()));
    return true;
}

// The middle button pastes the X11 selection where it is clicked: the same undo
// step and whole-marker rule as any paste.
bool MarkerEditing::middleClickPaste(QMouseEvent* e)
{
    const int pos = m_edit->cursorForPosition(e->position().toPoint()).position();
    if (m_locked || markup::isInKey(plainText(), pos))
        return true;
    storeChange(UndoKind::Always);
    forwardInsertion(
        m_edit->viewport(), e, markup::isInChord(plainText(), pos),
        takesRichText(m_edit, QApplication::clipboard()->mimeData(QClipboard::Selection)));
    return true;
}

// Lets the editor handle an event that inserts text (a drop, a middle click), then
// keeps only whole markers in what it inserted.
void MarkerEditing::forwardInsertion(QObject* target, QEvent* e, bool insideChord, bool rich)
{
    m_insertFrom = m_insertTo = -1;
    m_watchInsert = true;
    m_forwarding = true;
    QCoreApplication::sendEvent(target, e);
    m_forwarding = false;
    m_watchInsert = false;
    sanitizeInserted(insideChord, rich);
}

// Text from outside keeps only whole markers: a lone bracket would pair up with
// one already in the song and swallow the lyrics between them. Lone halves are made
// plain first and only then are the markers coloured, so an unclosed bracket never
// reds what follows it. Plain text outside a chord takes the song's default colour,
// as typing there does; rich text keeps its own colours, except that a bracket
// made plain loses a marker colour.
void MarkerEditing::sanitizeInserted(bool insideChord, bool rich)
{
    if (m_insertFrom < 0)
        return;
    const int from = m_insertFrom;
    const int to = std::min<int>(m_insertTo, int(plainText().size()));
    m_insertFrom = m_insertTo = -1;
    const QString incoming = plainText().mid(from, to - from);
    const markerrules::Sanitized clean = markerrules::wholeMarkersOnly(incoming, insideChord);
    {
        Guard guard(*this);
        QTextCursor c(m_edit->document());
        const int caret = m_edit->textCursor().position();
        c.beginEditBlock();
        if (!rich && !insideChord)
            docformat::setColor(m_edit->document(), from, to, m_defaultColor);
        for (int i = 0; clean.changed > 0 && i < incoming.size(); ++i) {
            if (incoming.at(i) == clean.text.at(i))
                continue;
            c.setPosition(from + i + 1);
            QTextCharFormat format = c.charFormat();
            if (!insideChord && isMarkerColor(colorOf(format)))
                format.setForeground(colorFromBgr(m_defaultColor));
            c.setPosition(from + i);
            c.setPosition(from + i + 1, QTextCursor::KeepAnchor);
            c.insertText(clean.text.mid(i, 1), format);
        }
        c.endEditBlock();
        markup::colorMarkers(m_edit->document(), from, to);
        QTextCursor caretCursor = m_edit->textCursor();
        caretCursor.setPosition(caret);
        m_edit->setTextCursor(caretCursor);
    }
    selectionChanged();
}

void MarkerEditing::mouseRelease(QMouseEvent* e)
{
    // The editor places the caret first; the click rule looks at where it went.
    m_forwarding = true;
    QCoreApplication::sendEvent(m_edit->viewport(), e);
    m_forwarding = false;
    const bool dragged = (e->position().toPoint() - m_pressPos).manhattanLength() >=
                         QApplication::startDragDistance();
    if (!m_chord || m_doubleClicked || dragged)
        return;
    const QTextCursor c = m_edit->textCursor();
    if (c.hasSelection() || !markerrules::mayInsertMarkerAt(plainText(), c.position())) {
        m_ui.beep();
        return;
    }
    insertChord();
}

void MarkerEditing::replaceSelection(const QString& text, uint32_t color)
{
    QTextCursor c = m_edit->textCursor();
    QTextCharFormat format = c.charFormat();
    format.setForeground(colorFromBgr(color));
    c.insertText(text, format);
    m_edit->setTextCursor(c);
}

bool MarkerEditing::refusedWhileHeld()
{
    if (m_heldLocked)
        m_ui.beep();
    return m_heldLocked;
}

void MarkerEditing::insertChord()
{
    if (!m_chord || refusedWhileHeld())
        return;
    if (!markerrules::mayInsertMarkerAt(plainText(), m_edit->textCursor().selectionStart())) {
        m_ui.beep();
        return;
    }
    storeCurrentFont();
    storeChange(UndoKind::Always);
    {
        Guard guard(*this);
        replaceSelection(QChar(markup::ChordOpen) + *m_chord + QChar(markup::ChordClose),
                         markup::ChordMarkerColor);
        if (m_chord->isEmpty()) {
            // Between the brackets, where the user types the name in red.
            m_edit->moveCursor(QTextCursor::PreviousCharacter);
        } else {
            restoreCurrentFont();
            m_edit->setTextColor(colorFromBgr(m_defaultColor));
        }
    }
    runSelectionRules();
}

void MarkerEditing::insertEmptyChord()
{
    if (refusedWhileHeld())
        return;
    if (!markerrules::mayInsertMarkerAt(plainText(), m_edit->textCursor().selectionStart()))
        return;
    {
        Guard guard(*this);
        replaceSelection(QString(QChar(markup::ChordOpen)) + QChar(markup::ChordClose),
                         markup::ChordMarkerColor);
        m_edit->moveCursor(QTextCursor::PreviousCharacter);
    }
    runSelectionRules();
}

void MarkerEditing::insertPageBreak()
{
    if (refusedWhileHeld())
        return;
    // A page break inside a marker would split it.
    if (!markerrules::mayInsertMarkerAt(plainText(), m_edit->textCursor().selectionStart())) {
        m_ui.beep();
        return;
    }
    storeChange(UndoKind::Always);
    m_edit->textCursor().insertText(QString(QChar(markup::PageBreak)));
}

void MarkerEditing::insertLayoutMarker(const QString& markerText)
{
    if (refusedWhileHeld())
        return;
    storeCurrentFont();
    {
        Guard guard(*this);
        replaceSelection(markerText, markup::LayoutMarkerColor);
        restoreCurrentFont();
        m_edit->setTextColor(colorFromBgr(m_defaultColor));
    }
    runSelectionRules();
}

bool MarkerEditing::transposeSelection(const std::function<void(bool)>& cover)
{
    if (refusedWhileHeld())
        return false;
    QTextCursor c = m_edit->textCursor();
    const int start = c.selectionStart();
    bool ran = false;
    {
        // The grid is not updated during the work; it catches up at the end.
        Guard guard(*this);
        const transposecmd::Hooks hooks{[this] { storeChange(UndoKind::Always); }, cover};
        ran = transposecmd::run(m_edit->document(), start, c.selectionEnd() - start, m_ui, hooks);
        if (ran) {
            c.setPosition(start);
            m_edit->setTextCursor(c);
        }
    }
    if (ran) {
        runSelectionRules();
        // Back at the very start the caret stands before the song's first marker,
        // where the selection rules find no marker in force; the grid still follows
        // that marker, whose key the transposition has just moved.
        if (start == 0)
            if (const auto marker = markup::layoutMarkerAt(plainText(), 1))
                Q_EMIT layoutInForce(marker->layoutTitle, marker->keyName);
    }
    return ran;
}

void MarkerEditing::applyColor(uint32_t bgr)
{
    Guard guard(*this);
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection()) {
        m_edit->setTextColor(colorFromBgr(bgr));
        return;
    }
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    docformat::setColor(m_edit->document(), start, end, bgr);
    markup::colorMarkers(m_edit->document(), start, end);
    m_edit->setTextCursor(c);
}

void MarkerEditing::storeCurrentFont()
{
    const QTextCursor c = m_edit->textCursor();
    const QTextDocument& doc = *m_edit->document();
    m_storedFont = c.hasSelection()
                       ? docformat::selectionFont(doc, c.selectionStart(), c.selectionEnd())
                       : docformat::fontPatchOf(c.charFormat(), doc);
    // Markers bring their own colour.
    m_storedFont.color.reset();
}

void MarkerEditing::restoreCurrentFont()
{
    m_edit->mergeCurrentCharFormat(docformat::charFormatOf(m_storedFont));
}

void MarkerEditing::setHeldLocked(bool on)
{
    m_heldLocked = on;
    setLocked(isInKey());
}

void MarkerEditing::setLocked(bool on)
{
    on = on || m_heldLocked;
    if (on == m_locked)
        return;
    m_locked = on;
    // Not setReadOnly: that would also stop the arrow keys, and the caret could
    // never leave the marker by keyboard.
    m_edit->setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::TextEditorInteraction);
}

void MarkerEditing::selectionChanged()
{
    if (m_changing)
        return;
    QTextCursor c = m_edit->textCursor();
    int start = c.selectionStart();
    int end = c.selectionEnd();
    // A move raises two notifications; the rules need to run once.
    if (!m_lastStale && start == m_lastStart && end == m_lastEnd)
        return;
    Guard guard(*this);
    const QString& text = plainText();
    setLocked(markup::isInKey(text, start));
    if (start > 0) {
        if (const auto marker = markup::layoutMarkerAt(text, start))
            Q_EMIT layoutInForce(marker->layoutTitle, marker->keyName);
    }
    if (start != end && !markerrules::holdsWholeMarkers(text, start, end)) {
        c.setPosition(start);
        m_edit->setTextCursor(c);
        end = start;
    }
    m_lastStart = start;
    m_lastEnd = end;
    m_lastStale = false;

    SelectionFormat format = readSelectionFormat(*m_edit->document(), start, end);
    if (start == end) {
        // The caret reports the format typing would take, which may have been set
        // since (the typing colour).
        const FontPatch caret = docformat::fontPatchOf(c.charFormat(), *m_edit->document());
        format.color = caret.color;
        format.bold = caret.bold;
        format.italic = caret.italic;
        format.underline = caret.underline;
    }
    Q_EMIT selectionFormatChanged(format);
}

void MarkerEditing::runSelectionRules()
{
    m_lastStale = true;
    selectionChanged();
}

UndoHistory::Snapshot MarkerEditing::capture() const
{
    UndoHistory::Snapshot s;
    const QTextCursor c = m_edit->textCursor();
    s.rtf = rtf::write(m_edit->document());
    s.selStart = c.selectionStart();
    s.selLength = c.selectionEnd() - c.selectionStart();
    return s;
}

void MarkerEditing::restore(const UndoHistory::Snapshot& s)
{
    {
        Guard guard(*this);
        // A snapshot holds the RTF this window wrote.
        (void)rtf::read(s.rtf, m_edit->document());
        QTextCursor c(m_edit->document());
        const int last = std::max(0, m_edit->document()->characterCount() - 1);
        c.setPosition(std::clamp(s.selStart, 0, last));
        c.setPosition(std::clamp(s.selStart + s.selLength, 0, last), QTextCursor::KeepAnchor);
        m_edit->setTextCursor(c);
    }
    runSelectionRules();
}
