/*
 * Runs the songbook setup dialog on a BookSetupValues record. The first show loads the record from
 * the project into the controls; Apply and Ok gather the controls into a new record, check it and,
 * when it passes, write it to the project. Edits end in changed(), which enables Apply, and since
 * filling the text boxes fires the same signals, the first load disables Apply again as its last
 * word on the matter. m_paperUnit is the unit the side texts are written in, so it has to change
 * together with them.
 */
#include "frmBookSetup.h"

#include "UpDown.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/Named.h"
#include "base/ui/frmHelp.h"
#include "editor/ui/FontChooser.h"
#include "model/SbProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Makes object names for the members of a control array: indexed("txtMargin", 2) gives
// txtMargin(2).
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Packs one or two widgets at the left of a form row. With no spacing an up-down touches its text
// box, and the stretch takes up the remaining width so that neither widget grows into it.
QHBoxLayout* row(QWidget* a, QWidget* b = nullptr)
{
    auto* r = new QHBoxLayout;
    r->setSpacing(0);
    r->addWidget(a);
    if (b)
        r->addWidget(b);
    r->addStretch();
    return r;
}
} // namespace

// The chooser has no parent when it is returned. Adding it to the layout of a tab gives it one,
// and with that an owner.
FontChooser* frmBookSetup::fontChooser()
{
    auto* chooser = new FontChooser;
    chooser->setInteraction(&m_ui);
    return chooser;
}

// Builds and connects the controls but loads nothing into them, so values() called before the
// first show or a setValues() reads empty boxes. Most widgets start without a parent and are
// adopted when a layout or the tab widget takes them.
frmBookSetup::frmBookSetup(SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_project(project), m_ui(ui)
{
    setWindowTitle(tr("Songbook setup"));
    setModal(true);
    tabSetup = named(new QTabWidget(this), QStringLiteral("tabSetup"));

    // Tab 0: contents.
    auto* contents = new QWidget;
    txtContentsHeading = named(new QLineEdit, QStringLiteral("txtContentsHeading"));
    txtContentsHeading->setMinimumWidth(260);
    FCContentsHeading = named(fontChooser(), QStringLiteral("FCContentsHeading"));
    txtColumns = named(new QLineEdit, QStringLiteral("txtColumns"));
    txtColumns->setMaximumWidth(60);
    udColumns = named(new UpDown, QStringLiteral("udColumns"));
    FCContents = named(fontChooser(), QStringLiteral("FCContents"));
    auto* contentsForm = new QFormLayout(contents);
    contentsForm->addRow(
        named(new QLabel(tr("Table Of Contents Heading")), QStringLiteral("lblContentsHeader")),
        txtContentsHeading);
    // The empty label keeps the chooser in the field column, right under the heading text whose
    // font it sets.
    contentsForm->addRow(QString(), FCContentsHeading);
    contentsForm->addRow(named(new QLabel(tr("Columns")), QStringLiteral("lblColumns")),
                         row(txtColumns, udColumns));
    contentsForm->addRow(QString(), FCContents);
    tabSetup->addTab(contents, tr("Contents"));

    // Tab 1: page setup.
    auto* page = new QWidget;
    auto* pageForm = new QFormLayout(page);
    cmbPaperSize = named(new QComboBox, QStringLiteral("cmbPaperSize"));
    // Each item carries its enum value as data. Reading and selecting go through that data, so
    // neither depends on the order of this list or on the translated text.
    for (paper::Size s : {paper::Size::Letter, paper::Size::A4, paper::Size::A5, paper::Size::Legal,
                          paper::Size::Custom})
        cmbPaperSize->addItem(s == paper::Size::Custom ? tr("Custom") : paper::sizeName(s), int(s));
    pageForm->addRow(named(new QLabel(tr("Paper size:")), QStringLiteral("lblPaperSize")),
                     row(cmbPaperSize));
    txtPaperWidth = named(new QLineEdit, QStringLiteral("txtPaperWidth"));
    txtPaperWidth->setMaximumWidth(60);
    txtPaperHeight = named(new QLineEdit, QStringLiteral("txtPaperHeight"));
    txtPaperHeight->setMaximumWidth(60);
    cmbPaperUnit = named(new QComboBox, QStringLiteral("cmbPaperUnit"));
    cmbPaperUnit->addItem(tr("in"), int(paper::Unit::Inches));
    cmbPaperUnit->addItem(tr("mm"), int(paper::Unit::Millimetres));
    auto* sides = new QHBoxLayout;
    sides->setSpacing(4);
    sides->addWidget(txtPaperWidth);
    sides->addWidget(named(new QLabel(QStringLiteral("x")), QStringLiteral("lblPaperBy")));
    sides->addWidget(txtPaperHeight);
    sides->addWidget(cmbPaperUnit);
    sides->addStretch();
    pageForm->addRow(named(new QLabel(tr("Width x height:")), QStringLiteral("lblPaperSides")),
                     sides);
    // Unlike the paper lists, these items carry no data. values() and setValues() take index 1 as
    // landscape, so the order of the two must stay.
    cmbOrientation = named(new QComboBox, QStringLiteral("cmbOrientation"));
    cmbOrientation->addItem(tr("Portrait"));
    cmbOrientation->addItem(tr("Landscape"));
    pageForm->addRow(named(new QLabel(tr("Orientation:")), QStringLiteral("lblOrientation")),
                     row(cmbOrientation));
    // This order gives the margin indexes their meaning: 0 left, 1 right, 2 top, 3 bottom. The
    // same index is used for the text boxes, the up-downs and the margins of BookSetupValues.
    const QString marginCaptions[4] = {tr("Left:"), tr("Right:"), tr("Top:"), tr("Bottom:")};
    for (int i = 0; i < 4; ++i) {
        txtMargin[size_t(i)] = named(new QLineEdit, indexed("txtMargin", i));
        txtMargin[size_t(i)]->setMaximumWidth(60);
        udMargin[size_t(i)] = named(new UpDown, indexed("udMargin", i));
        pageForm->addRow(named(new QLabel(marginCaptions[i]), indexed("lblMargin", i)),
                         row(txtMargin[size_t(i)], udMargin[size_t(i)]));
    }
    txtLineBreak = named(new QLineEdit, QStringLiteral("txtLineBreak"));
    txtLineBreak->setMaximumWidth(60);
    udLineBreak = named(new UpDown, QStringLiteral("udLineBreak"));
    pageForm->addRow(named(new QLabel(tr("Width of line break")), QStringLiteral("lblLineBreak")),
                     row(txtLineBreak, udLineBreak));
    txtChordSpace = named(new QLineEdit, QStringLiteral("txtChordSpace"));
    txtChordSpace->setMaximumWidth(60);
    udChordSpace = named(new UpDown, QStringLiteral("udChordSpace"));
    pageForm->addRow(
        named(new QLabel(tr("Minimum chord spacing")), QStringLiteral("lblChordSpace")),
        row(txtChordSpace, udChordSpace));
    FCChord = named(fontChooser(), QStringLiteral("FCChord"));
    pageForm->addRow(QString(), FCChord);
    chkKeepStanzas = named(new QCheckBox(tr("Keep stanzas together on a page")),
                           QStringLiteral("chkKeepStanzas"));
    chkKeepStanzas->setToolTip(
        tr("A stanza moves whole to the next page unless it is longer than a page, and a "
           "two-page song starts on a left-hand page of the book."));
    pageForm->addRow(QString(), chkKeepStanzas);
    chkPageNumbers =
        named(new QCheckBox(tr("Number the pages of the book")), QStringLiteral("chkPageNumbers"));
    chkPageNumbers->setToolTip(
        tr("Every page shows its number, and the contents and index give page numbers."));
    pageForm->addRow(QString(), chkPageNumbers);
    tabSetup->addTab(page, tr("Page setup"));

    // Tab 2: header and footer.
    auto* footer = new QWidget;
    auto* footerBox = new QVBoxLayout(footer);
    chkSongNumber =
        named(new QCheckBox(tr("Display song number")), QStringLiteral("chkSongNumber"));
    FCSongTitle = named(fontChooser(), QStringLiteral("FCSongTitle"));
    txtGlobalText = named(new QLineEdit, QStringLiteral("txtGlobalText"));
    chkDisplayZelvo =
        named(new QCheckBox(tr("Display Cantorelle text")), QStringLiteral("chkDisplayZelvo"));
    footerBox->addWidget(chkSongNumber);
    footerBox->addWidget(FCSongTitle);
    footerBox->addWidget(named(new QLabel(tr("Text to display in footer of each song")),
                               QStringLiteral("lblGlobalText")));
    footerBox->addWidget(txtGlobalText);
    footerBox->addWidget(chkDisplayZelvo);
    footerBox->addStretch();
    tabSetup->addTab(footer, tr("Header/Footer"));

    // Tab 3: defaults.
    auto* defaults = new QWidget;
    auto* defaultsBox = new QVBoxLayout(defaults);
    FCDefaultSongFont = named(fontChooser(), QStringLiteral("FCDefaultSongFont"));
    defaultsBox->addWidget(FCDefaultSongFont);
    defaultsBox->addStretch();
    tabSetup->addTab(defaults, tr("Defaults"));

    cmdHelp = named(new QPushButton(tr("Help")), QStringLiteral("cmdHelp"));
    cmdOk = named(new QPushButton(tr("Ok")), QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = named(new QPushButton(tr("Cancel")), QStringLiteral("cmdCancel"));
    cmdApply = named(new QPushButton(tr("Apply")), QStringLiteral("cmdApply"));
    cmdApply->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    for (QPushButton* b : {cmdOk, cmdCancel, cmdApply})
        buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabSetup);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    // bind() also reports edits of these text boxes to changed(), which is why they are absent
    // from the loops below.
    bind({txtColumns, udColumns, &ColumnsField});
    for (size_t i = 0; i < 4; ++i)
        bind({txtMargin[i], udMargin[i], &MarginField});
    bind({txtLineBreak, udLineBreak, &LineBreakField});
    bind({txtChordSpace, udChordSpace, &ChordSpaceField});
    for (QLineEdit* e : {txtContentsHeading, txtGlobalText})
        connect(e, &QLineEdit::textChanged, this, &frmBookSetup::changed);
    for (QLineEdit* e : {txtPaperWidth, txtPaperHeight})
        connect(e, &QLineEdit::textChanged, this, &frmBookSetup::changed);
    // activated is sent for a choice by the user and not for setCurrentIndex(). setValues() can
    // therefore select a size and a unit without these handlers rewriting the side texts it is
    // about to fill in.
    connect(cmbPaperSize, qOverload<int>(&QComboBox::activated), this,
            &frmBookSetup::paperSizeChosen);
    connect(cmbPaperUnit, qOverload<int>(&QComboBox::activated), this,
            &frmBookSetup::paperUnitChosen);
    connect(cmbOrientation, qOverload<int>(&QComboBox::activated), this, &frmBookSetup::changed);
    // clicked is likewise silent when setChecked() is called from code, so loading the check boxes
    // does not count as an edit.
    for (QCheckBox* c : {chkSongNumber, chkDisplayZelvo, chkKeepStanzas, chkPageNumbers})
        connect(c, &QCheckBox::clicked, this, &frmBookSetup::changed);
    for (FontChooser* f : {FCContentsHeading, FCContents, FCChord, FCSongTitle, FCDefaultSongFont})
        connect(f, &FontChooser::FontChanged, this, &frmBookSetup::changed);
    connect(cmdOk, &QPushButton::clicked, this, &frmBookSetup::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &frmBookSetup::apply);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::BookSetup, m_ui); });
}

// Ties a text box and its up-down together in both directions. Text that converts to steps moves
// the up-down, and text that does not leaves it where it was; stepping the up-down writes its
// value as text. In either case the text box holds the value that values() reads, and the up-down
// merely follows it.
void frmBookSetup::bind(const Stepped& pair)
{
    // The range is set before the signals are connected. A minimum above the spin box's initial 0
    // moves its value, and with the connection in place that would write into the text box.
    pair.upDown->setRange(pair.field->minSteps, pair.field->maxSteps);
    // pair is captured by copy because the callers pass a temporary that is gone once bind()
    // returns.
    connect(pair.text, &QLineEdit::textChanged, this, [this, pair](const QString& text) {
        // setValue() sends valueChanged, whose handler would replace the text while the user is
        // typing. As setValue() also limits the number to the range, a larger typed value could
        // turn into the maximum. The flag blocks that way back.
        m_updating = true;
        if (const std::optional<int> steps = pair.field->stepsForText(text))
            pair.upDown->setValue(*steps);
        m_updating = false;
        changed();
    });
    // A step by the user arrives with the flag clear and sets the text. That runs the handler
    // above, which calls changed() and sets the up-down with the flag raised, so the exchange ends
    // there.
    connect(pair.upDown, qOverload<int>(&QSpinBox::valueChanged), this, [this, pair](int steps) {
        if (!m_updating)
            pair.text->setText(pair.field->textForSteps(steps));
    });
}

// Going to Custom leaves the side texts alone: after A4, the user starts from the sides of an A4
// sheet and can edit them. Going to a named size overwrites whatever was typed, in the unit now
// shown.
void frmBookSetup::paperSizeChosen()
{
    const auto size = paper::Size(cmbPaperSize->currentData().toInt());
    const bool custom = size == paper::Size::Custom;
    txtPaperWidth->setReadOnly(!custom);
    txtPaperHeight->setReadOnly(!custom);
    if (!custom) {
        const paper::Paper sheet = paper::named(size);
        txtPaperWidth->setText(paperSideText(sheet.width, m_paperUnit));
        txtPaperHeight->setText(paperSideText(sheet.height, m_paperUnit));
    }
    changed();
}

void frmBookSetup::paperUnitChosen()
{
    const auto unit = paper::Unit(cmbPaperUnit->currentData().toInt());
    // activated also comes when the current item is picked again. Returning here keeps the texts
    // as they are and does not enable Apply for nothing.
    if (unit == m_paperUnit)
        return;
    const auto size = paper::Size(cmbPaperSize->currentData().toInt());
    if (size != paper::Size::Custom) {
        // A named sheet's sides are shown exactly in either unit.
        const paper::Paper sheet = paper::named(size);
        txtPaperWidth->setText(paperSideText(sheet.width, unit));
        txtPaperHeight->setText(paperSideText(sheet.height, unit));
    } else {
        // A typed number is read in the old unit, rounded to whole twips and written in the new
        // one: 8.5 inches is 12240 twips, which is then shown in millimetres. Text that is no
        // number stays as typed, for the check in apply() to deal with.
        for (QLineEdit* box : {txtPaperWidth, txtPaperHeight})
            if (const std::optional<double> n = bookSetupNumber(box->text()))
                box->setText(
                    paperSideText(float(std::round(paper::toTwips(*n, m_paperUnit))), unit));
    }
    // This has to follow the conversion, which still needs the old unit to read the boxes.
    m_paperUnit = unit;
    changed();
}

// Takes no arguments, so signals that carry a text, an index or a check state can all connect to
// it. It compares nothing: typing a value and then restoring it still leaves Apply enabled.
void frmBookSetup::changed()
{
    cmdApply->setEnabled(true);
}

// Loads the project on the first show. Later show events, such as after the dialog was hidden,
// return early and so keep what the user has entered.
void frmBookSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    const BookSetupValues loaded = bookSetupValues(m_project);
    // setValues() fills the controls but not these members, so they are copied here from the same
    // record. values() puts them back into each record it makes, next to the current texts.
    m_storedMargins = loaded.storedMargins;
    m_shownMargins = loaded.shownMargins;
    m_storedPaper = loaded.storedPaper;
    m_shownPaperWidth = loaded.shownPaperWidth;
    m_shownPaperHeight = loaded.shownPaperHeight;
    setValues(loaded);
    cmdApply->setEnabled(false);
    tabSetup->setCurrentIndex(0);
}

// Collects the texts as typed, without parsing them. Bad input therefore reaches checkBookSetup()
// unchanged, and calling this has no effect on the dialog or the project.
BookSetupValues frmBookSetup::values() const
{
    BookSetupValues v;
    v.contentsHeading = txtContentsHeading->text();
    v.columns = txtColumns->text();
    for (size_t i = 0; i < 4; ++i)
        v.margins[i] = txtMargin[i]->text();
    v.storedMargins = m_storedMargins;
    v.shownMargins = m_shownMargins;
    v.lineBreak = txtLineBreak->text();
    v.chordSpace = txtChordSpace->text();
    v.songNumber = chkSongNumber->isChecked();
    v.footerText = txtGlobalText->text();
    v.cantorelleText = chkDisplayZelvo->isChecked();
    v.paperSize = paper::Size(cmbPaperSize->currentData().toInt());
    v.paperWidth = txtPaperWidth->text();
    v.paperHeight = txtPaperHeight->text();
    v.paperUnit = paper::Unit(cmbPaperUnit->currentData().toInt());
    v.landscape = cmbOrientation->currentIndex() == 1;
    v.storedPaper = m_storedPaper;
    v.shownPaperWidth = m_shownPaperWidth;
    v.shownPaperHeight = m_shownPaperHeight;
    v.keepStanzas = chkKeepStanzas->isChecked();
    v.pageNumbers = chkPageNumbers->isChecked();
    // The fonts start from the project's, so that what a chooser does not show
    // (the description) is kept.
    v.contentsHeadingFont = m_project.ContentsHeadingFont;
    v.contentsFont = m_project.ContentsFont;
    v.chordFont = m_project.ChordFont;
    v.titleFont = m_project.TitleFont;
    v.defaultSongFont = m_project.DefaultSongFont;
    // GetFont writes into the font it is given, so these calls must follow the copies from the
    // project. In the other order the copies would overwrite what the user chose.
    FCContentsHeading->GetFont(v.contentsHeadingFont);
    FCContents->GetFont(v.contentsFont);
    FCChord->GetFont(v.chordFont);
    FCSongTitle->GetFont(v.titleFont);
    FCDefaultSongFont->GetFont(v.defaultSongFont);
    return v;
}

// Fills the controls from a record. The up-downs are not set here, because each follows its text
// box through the connection made in bind(). Changed texts also enable Apply, so a caller that
// wants it off must disable it afterwards, as showEvent() does.
void frmBookSetup::setValues(const BookSetupValues& v)
{
    FCContentsHeading->SetFont(v.contentsHeadingFont);
    FCContents->SetFont(v.contentsFont);
    FCChord->SetFont(v.chordFont);
    FCSongTitle->SetFont(v.titleFont);
    FCDefaultSongFont->SetFont(v.defaultSongFont);
    txtContentsHeading->setText(v.contentsHeading);
    txtColumns->setText(v.columns);
    for (size_t i = 0; i < 4; ++i)
        txtMargin[i]->setText(v.margins[i]);
    txtLineBreak->setText(v.lineBreak);
    txtChordSpace->setText(v.chordSpace);
    chkSongNumber->setChecked(v.songNumber);
    txtGlobalText->setText(v.footerText);
    chkDisplayZelvo->setChecked(v.cantorelleText);
    // findData gives -1 for a value that is not in the list, and selecting -1 would leave the box
    // empty. The lower limit of 0 picks the first entry instead: Letter here, inches for the unit.
    cmbPaperSize->setCurrentIndex(std::max(0, cmbPaperSize->findData(int(v.paperSize))));
    cmbPaperUnit->setCurrentIndex(std::max(0, cmbPaperUnit->findData(int(v.paperUnit))));
    // Selecting the unit from code does not run paperUnitChosen(), so the unit of the texts is
    // recorded here. With a stale one, the next change of unit would convert from the wrong unit.
    m_paperUnit = v.paperUnit;
    txtPaperWidth->setText(v.paperWidth);
    txtPaperHeight->setText(v.paperHeight);
    // paperSizeChosen() does not run either, so the side boxes are locked or opened here by the
    // same rule.
    const bool custom = v.paperSize == paper::Size::Custom;
    txtPaperWidth->setReadOnly(!custom);
    txtPaperHeight->setReadOnly(!custom);
    cmbOrientation->setCurrentIndex(v.landscape ? 1 : 0);
    chkKeepStanzas->setChecked(v.keepStanzas);
    chkPageNumbers->setChecked(v.pageNumbers);
}

// Finds the control to focus for a field named by the check. The result is null for
// BookSetupField::None, so callers must test it.
QWidget* frmBookSetup::fieldOf(BookSetupField field) const
{
    switch (field) {
    case BookSetupField::Margin0:
    case BookSetupField::Margin1:
    case BookSetupField::Margin2:
    case BookSetupField::Margin3:
        // Relies on the four margin enumerators being consecutive and in the order of the boxes:
        // Margin2 gives index 2, the top margin.
        return txtMargin[size_t(int(field) - int(BookSetupField::Margin0))];
    case BookSetupField::PaperWidth:
        return txtPaperWidth;
    case BookSetupField::PaperHeight:
        return txtPaperHeight;
    case BookSetupField::Columns:
        return txtColumns;
    case BookSetupField::LineBreak:
        return txtLineBreak;
    case BookSetupField::ChordSpace:
        return txtChordSpace;
    case BookSetupField::ContentsHeading:
        return txtContentsHeading;
    case BookSetupField::FooterText:
        return txtGlobalText;
    case BookSetupField::ContentsHeadingFont:
        return FCContentsHeading;
    case BookSetupField::ContentsFont:
        return FCContents;
    case BookSetupField::ChordFont:
        return FCChord;
    case BookSetupField::TitleFont:
        return FCSongTitle;
    case BookSetupField::DefaultSongFont:
        return FCDefaultSongFont;
    // With no default label, a compiler that checks switches over enums can point out a new field
    // that has no control here.
    case BookSetupField::None:
        break;
    }
    return nullptr;
}

// One snapshot is both checked and written, so what reaches the project is exactly what passed. A
// failed check returns before applyBookSetup(), which leaves the project untouched and Apply as it
// was.
bool frmBookSetup::apply()
{
    const BookSetupValues v = values();
    const BookSetupCheck check = checkBookSetup(v);
    if (!check.ok()) {
        // The tab with the wrong value comes forward before the message, so the user can see the
        // field while reading about it. The focus is set last, when the message call has returned.
        tabSetup->setCurrentIndex(check.tab);
        m_ui.message(check.message, UserInteraction::Icon::Warning);
        if (QWidget* w = fieldOf(check.field))
            w->setFocus();
        return false;
    }
    applyBookSetup(v, m_project);
    cmdApply->setEnabled(false);
    return true;
}

// A failed check keeps the dialog open with the entries in place, ready to be corrected.
void frmBookSetup::ok()
{
    if (apply())
        accept();
}

// The dialog lives on the stack, so run has to be done with it before returning. No result is read
// afterwards, as apply() has already written any accepted values.
void bookSetupCommand(QWidget* parent, SbProject& project, UserInteraction& ui,
                      const DialogRunner& run)
{
    frmBookSetup dialog(project, ui, parent);
    runModal(run, dialog);
}
