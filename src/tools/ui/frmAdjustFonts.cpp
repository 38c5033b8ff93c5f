/*
 * Lets the user pick font attributes to look for and the ones to put in their place, then runs the
 * replacement over the book or the active song. The twelve rows live in m_rows, indexed by side
 * and attribute, and the constructor fills them before anything else reads them. Colours have no
 * value control of their own: m_colors holds them, and the event filter keeps that array in step
 * with the palettes of the two swatch labels. On a run the controls are read into Choices,
 * checked, turned into a request and handed to a progress window, whose result is kept in
 * m_lastRun.
 */
#include "frmAdjustFonts.h"

#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "editor/DocumentFormat.h"
#include "editor/ui/frmColor.h"
#include "model/BgrColor.h"
#include "tools/ui/frmAdjustProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace fontadjust;

namespace {

// The values index m_rows and kAttributeNames and give the grid row, and the caption lists passed
// to buildColumn follow the same order. A new attribute has to be added in all these places, and
// the literal 6 in the loops has to grow with it.
enum Attribute { Name, Size, Bold, Italic, Underline, Color };
// Indexes m_rows and m_colors; doubled, it gives the grid column of the check box, so Change (1)
// starts at column 2.
enum Side { Find = 0, Change = 1 };

// Parts of the object names: side "Find" and attribute "Size" give chkFindSize and cmbFindSize.
// These are not translated, unlike the captions.
const char* const kAttributeNames[] = {"Name", "Size", "Bold", "Italic", "Underline", "Color"};

// The caption stays readable: white on middle grey, else the opposite colour.
uint32_t captionColor(uint32_t bgr)
{
    // Subtracting from white inverts each colour byte without a borrow: 0x0000FF gives 0xFFFF00.
    // Middle grey would give 0x7F7F7F, almost itself, so it is treated apart.
    return bgr == 0x808080 ? 0xFFFFFF : 0xFFFFFF - bgr;
}

} // namespace

// Returns true when the tool may go on. Answering No goes on without saving, and save is called
// only after Yes.
bool confirmAdjustFonts(bool unsaved, UserInteraction& ui, const std::function<bool()>& save)
{
    if (!unsaved)
        return true;
    const auto answer = ui.message(
        QObject::tr("Warning: You cannot undo changes made with this tool.\nDo you want to save "
                    "your project before continuing?"),
        UserInteraction::Icon::Warning, UserInteraction::Buttons::YesNoCancel);
    if (answer == UserInteraction::Answer::Cancel)
        return false;
    // A save that failed leaves no copy to go back to, so the tool does not run.
    return answer != UserInteraction::Answer::Yes || save();
}

// The project and the UserInteraction are kept as references and must outlive the dialog. The
// setup is moved into m_setup, so the body reads it from there and not from the parameter.
frmAdjustFonts::frmAdjustFonts(SbProject& project, AdjustFontsSetup setup, UserInteraction& ui,
                               QWidget* parent)
    : QDialog(parent), m_project(project), m_setup(std::move(setup)), m_ui(ui)
{
    setObjectName(QStringLiteral("frmAdjustFonts"));
    setWindowTitle(tr("Adjust fonts"));
    // Both columns are built before the layout, since the grid loop needs all the pointers in
    // m_rows. Widgets are reached by Tab in the order of their creation, so Tab runs down the Find
    // column first and then down the Change column.
    buildColumn(Find, "Find",
                {tr("Font name is:"), tr("Font size is:"), tr("Bold state is:"),
                 tr("Italic state is:"), tr("Underline state is:"), tr("Color is:")});
    buildColumn(Change, "Change",
                {tr("Change font name to:"), tr("Change font size to:"), tr("Change font bold to:"),
                 tr("Change font italic to:"), tr("Change font underline to:"),
                 tr("Change font color to:")});
    auto* grid = new QGridLayout;
    for (int side = 0; side < 2; ++side)
        for (int a = 0; a < 6; ++a) {
            // Four grid columns: check box and value for Find in 0 and 1, for Change in 2 and 3.
            grid->addWidget(m_rows[side][a].check, a, side * 2);
            grid->addWidget(m_rows[side][a].value, a, side * 2 + 1);
        }
    // Only the value columns take up extra width; the captions keep their natural size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // In a dialog a push button is auto-default unless told otherwise and would take over
        // Enter once focused. With this off, the default button stays cmdChangeAll.
        b->setAutoDefault(false);
        return b;
    };
    cmdChangeAll = button(tr("Change all songs"), "cmdChangeAll");
    cmdChangeAll->setDefault(true);
    cmdChangeOne = button(tr("Change this song"), "cmdChangeOne");
    cmdClose = button(tr("Close"), "cmdClose");
    cmdHelp = button(tr("Help"), "cmdHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    for (QPushButton* b : {cmdChangeAll, cmdChangeOne, cmdClose})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    // Help stands first in the row of buttons.
    QWidget::setTabOrder(m_rows[Change][Color].value, cmdHelp);
    QWidget::setTabOrder(cmdHelp, cmdChangeAll);

    // Search criteria start ticked, changes unticked.
    for (int a = 0; a < 6; ++a)
        m_rows[Find][a].check->setChecked(true);
    // Gives both swatches a black palette that matches the initial zeros in m_colors. It comes
    // before presetFromSelection, which may then put the selection's colour into the Find swatch.
    setSwatch(static_cast<QLabel*>(m_rows[Find][Color].value), 0);
    setSwatch(static_cast<QLabel*>(m_rows[Change][Color].value), 0);
    // Without an active editor there is no song to change alone, and presetFromSelection leaves
    // the criteria empty as well.
    cmdChangeOne->setEnabled(m_setup.activeDocument != nullptr);
    presetFromSelection();
    // Ticking the Find boxes has already run this through their toggled signal when they changed.
    // The call here settles the final state once the presets are in, whatever signals were sent.
    updateEnabling();

    connect(cmdChangeAll, &QPushButton::clicked, this, [this] { change(true); });
    connect(cmdChangeOne, &QPushButton::clicked, this, [this] { change(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::AdjustFonts, m_ui); });
}

// Creates the six check boxes of one side with their value controls and stores them in m_rows. The
// captions are taken by attribute index, so the list needs six entries. The Color row gets a
// QLabel and the others a QComboBox; the static_casts elsewhere in the class rely on exactly this.
void frmAdjustFonts::buildColumn(int side, const char* prefix, const QStringList& captions)
{
    const QStringList states{tr("Off"), tr("On")};
    for (int a = 0; a < 6; ++a) {
        auto* check = new QCheckBox(captions[a], this);
        check->setObjectName(QStringLiteral("chk%1%2").arg(QLatin1String(prefix),
                                                           QLatin1String(kAttributeNames[a])));
        QWidget* value;
        if (a == Color) {
            // A box showing the colour as its background, as the colour palette
            // gives it to the control it was opened for.
            auto* swatch = new QLabel(this);
            swatch->setObjectName(QStringLiteral("lbl%1Color").arg(QLatin1String(prefix)));
            swatch->setAlignment(Qt::AlignCenter);
            swatch->setFrameShape(QFrame::Box);
            swatch->setMinimumHeight(24);
            swatch->setAutoFillBackground(true);
            // Reached by Tab; Space, Enter or Down opens the palette.
            swatch->setFocusPolicy(Qt::StrongFocus);
            swatch->setAccessibleName(captions[a]);
            swatch->installEventFilter(this);
            value = swatch;
        } else {
            auto* combo = new QComboBox(this);
            combo->setObjectName(QStringLiteral("cmb%1%2").arg(QLatin1String(prefix),
                                                               QLatin1String(kAttributeNames[a])));
            // The check box beside it says what the value is for.
            combo->setAccessibleName(captions[a]);
            if (a == Name || a == Size) {
                // Editable, so that a font or size missing from the list can be typed, and so that
                // setCurrentText can show one coming from the selection or from setValues.
                combo->setEditable(true);
                combo->lineEdit()->setAccessibleName(captions[a]);
                // A copy, so sorting the names leaves m_setup as it was. Sizes keep the order they
                // were given in, as sorting them as text would put 10 before 8.
                QStringList items = a == Name ? m_setup.fontNames : m_setup.sizes;
                if (a == Name)
                    items.sort(Qt::CaseInsensitive);
                combo->addItems(items);
            } else {
                // Off is index 0 and On index 1; presetFromSelection relies on this order.
                combo->addItems(states);
            }
            // Adding items to an empty combo box selects the first one. Clearing that leaves the
            // value blank, so values() reports an empty text or index -1 until something is
            // chosen.
            combo->setCurrentIndex(-1);
            value = combo;
        }
        m_rows[side][a] = {check, value};
        // updateEnabling walks both sides, so no box may be ticked until the second column has
        // been built too.
        connect(check, &QCheckBox::toggled, this, &frmAdjustFonts::updateEnabling);
    }
}

// Fills the Find side from the active editor's selection. Where a query returns no value, the
// control stays as it was, blank or black, and its check box stays ticked.
void frmAdjustFonts::presetFromSelection()
{
    const QTextDocument* doc = m_setup.activeDocument;
    if (!doc)
        return;
    const int a = m_setup.selectionStart, b = m_setup.selectionEnd;
    auto combo = [this](int attribute) {
        return static_cast<QComboBox*>(m_rows[Find][attribute].value);
    };
    if (const auto name = docformat::fontName(*doc, a, b))
        combo(Name)->setCurrentText(*name);
    // The box holds text, so the size is rounded by roundedPoints before it is written out.
    if (const auto size = docformat::fontSize(*doc, a, b))
        combo(Size)->setCurrentText(QString::number(roundedPoints(*size)));
    if (const auto on = docformat::bold(*doc, a, b))
        combo(Bold)->setCurrentIndex(*on ? 1 : 0);
    if (const auto on = docformat::italic(*doc, a, b))
        combo(Italic)->setCurrentIndex(*on ? 1 : 0);
    if (const auto on = docformat::underline(*doc, a, b))
        combo(Underline)->setCurrentIndex(*on ? 1 : 0);
    if (const auto color = docformat::color(*doc, a, b))
        setSwatch(static_cast<QLabel*>(m_rows[Find][Color].value), *color);
}

// Brings all twelve value controls in line with their check boxes. It sets the whole state each
// time, so it can be called repeatedly and in any order with the ticks.
void frmAdjustFonts::updateEnabling()
{
    for (int side = 0; side < 2; ++side)
        for (int a = 0; a < 6; ++a) {
            const bool on = m_rows[side][a].check->isChecked();
            m_rows[side][a].value->setEnabled(on);
            if (a == Color)
                static_cast<QLabel*>(m_rows[side][a].value)
                    ->setText(on ? tr("Click to change") : QString());
        }
}

// Whatever is not the Find swatch counts as Change, so callers must pass one of the two swatches.
int frmAdjustFonts::sideOf(const QObject* swatch) const
{
    return swatch == m_rows[Find][Color].value ? Find : Change;
}

void frmAdjustFonts::setSwatch(QLabel* swatch, uint32_t color)
{
    // Stored before the palette is set: setPalette sends a PaletteChange at once, and the event
    // filter compares the new background with this entry. If the old colour were still here, the
    // filter would call setSwatch again from inside this call.
    m_colors[sideOf(swatch)] = color;
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, colorFromBgr(color));
    p.setColor(QPalette::WindowText, colorFromBgr(captionColor(color)));
    swatch->setPalette(p);
}

void frmAdjustFonts::openPalette(QLabel* swatch, bool byKeyboard)
{
    // The palette's second mode: a click only colours the swatch, which tells this
    // dialog through its palette change.
    auto* palette = new frmColor(this);
    palette->UseControl = true;
    palette->ActiveColorControl = swatch;
    palette->popUp(swatch->mapToGlobal(QPoint(0, swatch->height())), byKeyboard);
}

// Gives the two swatch labels the behaviour of a button and picks up the colour chosen for them.
// Events of other objects go straight to the base class.
bool frmAdjustFonts::eventFilter(QObject* watched, QEvent* event)
{
    auto* swatch = qobject_cast<QLabel*>(watched);
    if (swatch && (swatch == m_rows[Find][Color].value || swatch == m_rows[Change][Color].value)) {
        // The filter sees events ahead of the label's own handling, so it has to test for the
        // disabled state itself.
        if (event->type() == QEvent::MouseButtonRelease && swatch->isEnabled())
            openPalette(swatch, false);
        // A swatch has no focus frame of its own: a thicker box shows where Tab is.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            swatch->setLineWidth(event->type() == QEvent::FocusIn ? 3 : 1);
        if (event->type() == QEvent::KeyPress && swatch->isEnabled()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                key == Qt::Key_Down) {
                // The key is consumed here; passed on, Enter would reach the dialog and press the
                // default button.
                openPalette(swatch, true);
                return true;
            }
        }
        if (event->type() == QEvent::PaletteChange) {
            // Tells the two sources of a palette change apart. After setSwatch the background
            // equals the stored colour and nothing happens; after a pick in the palette it
            // differs, and setSwatch records it and adapts the caption colour.
            const uint32_t chosen = bgrFromColor(swatch->palette().color(QPalette::Window));
            if (chosen != m_colors[sideOf(swatch)])
                setSwatch(swatch, chosen);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads each control whether its box is ticked or not, with the tick stored beside the value.
// Nothing is checked here, so blank texts and index -1 pass through to check().
Choices frmAdjustFonts::values() const
{
    Choices c;
    Column* columns[2] = {&c.find, &c.change};
    for (int side = 0; side < 2; ++side) {
        Column& col = *columns[side];
        auto on = [&](int a) { return m_rows[side][a].check->isChecked(); };
        auto combo = [&](int a) { return static_cast<QComboBox*>(m_rows[side][a].value); };
        col.name = {on(Name), combo(Name)->currentText()};
        col.size = {on(Size), combo(Size)->currentText()};
        col.bold = {on(Bold), combo(Bold)->currentIndex()};
        col.italic = {on(Italic), combo(Italic)->currentIndex()};
        col.underline = {on(Underline), combo(Underline)->currentIndex()};
        col.color = {on(Color), m_colors[side]};
    }
    return c;
}

// The reverse of values(): ticks, texts, indexes and colours go back to the controls, and an index
// of -1 clears an Off/On box.
void frmAdjustFonts::setValues(const Choices& c)
{
    const Column* columns[2] = {&c.find, &c.change};
    for (int side = 0; side < 2; ++side) {
        const Column& col = *columns[side];
        auto combo = [&](int a) { return static_cast<QComboBox*>(m_rows[side][a].value); };
        const bool ticks[6] = {col.name.on,   col.size.on,      col.bold.on,
                               col.italic.on, col.underline.on, col.color.on};
        for (int a = 0; a < 6; ++a)
            m_rows[side][a].check->setChecked(ticks[a]);
        combo(Name)->setCurrentText(col.name.text);
        combo(Size)->setCurrentText(col.size.text);
        combo(Bold)->setCurrentIndex(col.bold.index);
        combo(Italic)->setCurrentIndex(col.italic.index);
        combo(Underline)->setCurrentIndex(col.underline.index);
        setSwatch(static_cast<QLabel*>(m_rows[side][Color].value), col.color.color);
    }
    // A box whose tick did not change sends no toggled signal, so the enabled states are settled
    // once more at the end.
    updateEnabling();
}

// Maps a failed check to the control that should get the focus. ChangeAny leads to a check box,
// the first of the Change column; the other cases lead to value controls.
QWidget* frmAdjustFonts::fieldWidget(Field field) const
{
    switch (field) {
    case Field::ChangeAny:
        return m_rows[Change][Name].check;
    case Field::FindName:
        return m_rows[Find][Name].value;
    case Field::ChangeName:
        return m_rows[Change][Name].value;
    case Field::FindSize:
        return m_rows[Find][Size].value;
    case Field::ChangeSize:
        return m_rows[Change][Size].value;
    case Field::FindBold:
        return m_rows[Find][Bold].value;
    case Field::ChangeBold:
        return m_rows[Change][Bold].value;
    case Field::FindItalic:
        return m_rows[Find][Italic].value;
    case Field::ChangeItalic:
        return m_rows[Change][Italic].value;
    case Field::FindUnderline:
        return m_rows[Find][Underline].value;
    case Field::ChangeUnderline:
        return m_rows[Change][Underline].value;
    }
    return nullptr;
}

void frmAdjustFonts::change(bool allSongs)
{
    // The choices are read once, so the check and the request work on the same values.
    const Choices choices = values();
    if (const auto failure = check(choices)) {
        m_ui.message(failure->message, UserInteraction::Icon::Warning);
        if (QWidget* w = fieldWidget(failure->field))
            w->setFocus();
        return;
    }
    // Lives on the stack for this one run, and the request is built only from choices that passed
    // the check.
    frmAdjustProgress progress(m_project, toRequest(choices), m_setup.openDocument, this);
    m_lastRun = allSongs ? progress.AdjustAll() : progress.AdjustOne(m_setup.activeSong);
    // One message for each failed song, shown after the run has ended.
    for (int i = 0; i < m_lastRun.failed.size(); ++i)
        m_ui.message(tr("An unexpected error occurred while processing the song."),
                     UserInteraction::Icon::Warning);
}
