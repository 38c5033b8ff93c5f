// The formatting toolbar's mirror of the caret's format, the font lists, the
// colour tool and the Undo and Redo state of the active song window. The editing
// commands themselves are in commands/ (EditCommands.cpp, FormatCommands.cpp).
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "chords/Keys.h"
#include "chords/ui/ChordLayout.h"
#include "editor/DocumentFormat.h"
#include "editor/MarkerRules.h"
#include "editor/NewSong.h"
#include "editor/ui/ColorTool.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/SongFormatting.h"
#include "editor/ui/SongTextEdit.h"
#include "editor/ui/frmColor.h"
#include "editor/ui/frmInsertMarker.h"
#include "editor/ui/frmNewSong.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>

void mdiMain::connectEditingTools()
{
    // In the toolbar the swatch would paint with the toolbar's background role and
    // never show its colour.
    fraColor->setBackgroundRole(QPalette::Window);
    auto* tool = new ColorTool(fraColor, lblToolColor, this);
    connect(tool, &ColorTool::clicked, this, &mdiMain::showColorPalette);
    // The toolbar's alignment buttons and the Format menu's items (checkable rows)
    // show the alignment at the caret, one at a time (a justified paragraph checks
    // none).
    auto* alignments = new QActionGroup(this);
    alignments->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const char* name : {"mnuFormatLeft", "mnuFormatCenter", "mnuFormatRight"})
        alignments->addAction(action(QLatin1String(name)));
    // A chord chosen in the grid is what a click in a song window inserts; every
    // window's pointer shows whether one is chosen.
    connect(m_pane->chordGrid(), &ChordLayout::SelChange, this, [this] {
        const std::optional<QString> chord = selectedChord();
        for (frmSong* w : ChildWindows.windows())
            w->rules().setSelectedChord(chord);
    });
}

void mdiMain::SetUndoButtons()
{
    const frmSong* w = activeSongWindow();
    const bool canUndo = w && w->rules().history().canUndo();
    const bool canRedo = w && w->rules().history().canRedo();
    action(QStringLiteral("mnuEditUndo"))->setEnabled(canUndo);
    action(QStringLiteral("mnuEditRedo"))->setEnabled(canRedo);
    m_buttons.value(QStringLiteral("Undo"))->setEnabled(canUndo);
    m_buttons.value(QStringLiteral("Redo"))->setEnabled(canRedo);
}

void mdiMain::undoStateChanged(frmSong* window)
{
    if (window == activeSongWindow())
        SetUndoButtons();
}

std::optional<QString> mdiMain::selectedChord() const
{
    const ChordLayout* grid = m_pane->chordGrid();
    if (!grid || grid->iSelectedButton() < 0)
        return std::nullopt;
    return grid->Chord();
}

void mdiMain::layoutInForce(frmSong* window, const QString& layoutTitle, const QString& keyName)
{
    if (window != activeSongWindow() || !openProject())
        return;
    LayoutPtr shown = m_pane->shownLayout();
    if (const LayoutPtr layout = CurrentProject->Layout(layoutTitle); layout && layout != shown) {
        m_pane->ShowLayout(layout);
        shown = layout;
    }
    // A marker whose layout the project lacks still sets the key.
    // The grid's key re-keys the layout it shows; putting a layout into the grid
    // gives it the grid's key, so the key is set on the grid, after the layout.
    if (shown && m_pane->chordGrid()->Key() != keyName)
        m_pane->chordGrid()->setKey(keyName);
}

void mdiMain::selectionFormatChanged(frmSong* window, const SelectionFormat& f)
{
    if (window != activeSongWindow())
        return;
    if (f.color)
        frmColor::setControlColor(fraColor, *f.color);
    const std::pair<const char*, std::optional<bool>> toggles[] = {
        {"Bold", f.bold}, {"Italic", f.italic}, {"Underline", f.underline}};
    for (const auto& [key, value] : toggles)
        if (value)
            m_buttons.value(QLatin1String(key))->setChecked(*value);
    // Both boxes are fixed lists: a value not in the list leaves the box as it was.
    if (f.size) {
        const int i = cmbSize->findText(sizeBoxText(*f.size));
        if (i >= 0)
            cmbSize->setCurrentIndex(i);
    }
    if (f.name) {
        int i = cmbFontName->findText(*f.name);
        if (i < 0 && !f.name->isEmpty()) {
            // A font the song names but this system has only under a substitute
            // (Times New Roman drawn with a metric-compatible family, say) is still
            // the song's font: list it in its sorted place rather than show another.
            i = 0;
            while (i < cmbFontName->count() &&
                   cmbFontName->itemText(i).compare(*f.name, Qt::CaseInsensitive) < 0)
                ++i;
            cmbFontName->insertItem(i, *f.name);
        }
        if (i >= 0)
            cmbFontName->setCurrentIndex(i);
    }
    if (f.alignment)
        showAlignment(*f.alignment);
}

void mdiMain::showAlignment(int alignment)
{
    const std::pair<const char*, const char*> items[] = {
        {"left", "mnuFormatLeft"}, {"right", "mnuFormatRight"}, {"center", "mnuFormatCenter"}};
    const int values[] = {docformat::AlignLeft, docformat::AlignRight, docformat::AlignCentre};
    for (int i = 0; i < 3; ++i) {
        m_buttons.value(QLatin1String(items[i].first))->setChecked(values[i] == alignment);
        action(QLatin1String(items[i].second))->setChecked(values[i] == alignment);
    }
}

void mdiMain::FontNameChosen(const QString& name)
{
    if (frmSong* w = activeSongWindow()) {
        songformat::setFontName(w->rules(), name);
        w->songEditor()->setFocus();
    }
}

void mdiMain::FontSizeChosen(const QString& size)
{
    frmSong* w = activeSongWindow();
    bool ok = false;
    const double points = size.trimmed().toDouble(&ok);
    if (!w || !ok || points <= 0 || points > 1638)
        return;
    songformat::setFontSize(w->rules(), points);
    w->songEditor()->setFocus();
}

void mdiMain::showColorPalette()
{
    if (!activeSongWindow() || !fraColor->isEnabled())
        return;
    auto* palette = new frmColor(this);
    palette->ActiveColorControl = fraColor;
    connect(palette, &frmColor::ColorChosen, this, &mdiMain::applyPaletteColor);
    palette->popUp(fraColor->mapToGlobal(QPoint(0, fraColor->height())));
}

void mdiMain::applyPaletteColor(uint32_t bgr)
{
    frmSong* w = activeSongWindow();
    if (!w)
        return;
    w->ShowCover();
    w->rules().applyColor(bgr);
    w->HideCover();
}

QStringList mdiMain::fontNameChoices() const
{
    QStringList names;
    for (int i = 0; i < cmbFontName->count(); ++i)
        names << cmbFontName->itemText(i);
    return names;
}

QStringList mdiMain::fontSizeChoices() const
{
    QStringList sizes;
    for (int i = 0; i < cmbSize->count(); ++i)
        sizes << cmbSize->itemText(i);
    return sizes;
}
