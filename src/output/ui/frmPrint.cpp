/*
 * Lets the user choose a printer, a layout, the parts to print and the songs, and turns them into
 * print choices on Ok. The constructor fills the controls from the project and the shared session;
 * prepare() has to follow before the dialog is shown, since selecting a printer there is what sets
 * the copies box. values() and setValues() carry the state of the controls out and in as plain
 * data, and ok() checks that data before it writes any choices. A set list given to the dialog
 * locks the song list and sends ok() down another branch. The session belongs to the caller, so
 * what is stored in it outlasts the dialog.
 */
#include "frmPrint.h"

#include "ChordDisplayControls.h"
#include "PrinterSystem.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/Named.h"
#include "base/ui/frmHelp.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/OutputChordDisplay.h"
#include "output/PaperPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Selects the whole copies text when the box gains the focus, so typing replaces it.
class SelectAllOnFocus : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The selection waits for the event loop. When a mouse click gives the focus, the press
        // itself is handled after FocusIn and would drop a selection made here. The edit is the
        // timer's context, so nothing runs if it is destroyed first.
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        // False lets the edit handle the event as usual; the filter only adds to it.
        return false;
    }
};

} // namespace

// The project, printers, session and user interaction are kept as references and must outlive the
// dialog.
frmPrint::frmPrint(const SbProject& project, PrinterSystem& printers, PrintSession& session,
                   UserInteraction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_project(project), m_printers(printers), m_session(session), m_ui(ui)
{
    setWindowTitle(tr("Print"));
    setModal(true);
    lblSelect = named(new QLabel(tr("Select printer"), this), "lblSelect");
    cmbPrinters = named(new QComboBox(this), "cmbPrinters");
    lblCopies = named(new QLabel(tr("Number of copies"), this), "lblCopies");
    txtCopies = named(new QLineEdit(QStringLiteral("1"), this), "txtCopies");
    // The filter is a child of the edit it watches, so it is deleted along with it.
    txtCopies->installEventFilter(new SelectAllOnFocus(txtCopies));
    lblLayout = named(new QLabel(tr("Pages per sheet"), this), "lblLayout");
    cmbLayout = named(new QComboBox(this), "cmbLayout");
    // In the order of imposition::Layout.
    cmbLayout->addItem(tr("One page"), int(imposition::Layout::OnePerSheet));
    cmbLayout->addItem(tr("Two pages side by side (2-up)"), int(imposition::Layout::TwoUp));
    cmbLayout->addItem(tr("Booklet (print both sides, fold in the middle)"),
                       int(imposition::Layout::Booklet));
    cmbLayout->setToolTip(tr("2-up and booklets print two pages on each side of a sheet twice "
                             "the page (A5 pages on A4, Letter on Tabloid), or on the book's "
                             "paper turned, with the pages made smaller"));
    // Each item carries its layout as int data, so the layout kept in the session is found by
    // value and not by row.
    cmbLayout->setCurrentIndex(cmbLayout->findData(int(session.layout)));
    lblLayout->setBuddy(cmbLayout);
    lblSheet = named(new QLabel(this), "lblSheet");
    chkSongs = named(new QCheckBox(tr("Print song sheets"), this), "chkSongs");
    chkSongs->setChecked(true);
    chkOverhead = named(new QCheckBox(tr("Print overheads"), this), "chkOverhead");
    chkNumeric = named(new QCheckBox(tr("Print Table Of Contents"), this), "chkNumeric");
    chkAlphabetical = named(new QCheckBox(tr("Print Index"), this), "chkAlphabetical");
    chkSeparate = named(new QCheckBox(tr("Each song a separate print job"), this), "chkSeparate");
    chkSeparate->setToolTip(tr("Print every song as a document of its own; the copies of "
                               "each song then come out together"));
    cmdProperties = named(new QPushButton(tr("Printer properties..."), this), "cmdProperties");
    // An auto-default button takes over Enter while it has the focus. Without this, Enter could
    // open the printer's dialog in place of pressing Ok.
    cmdProperties->setAutoDefault(false);
    lstSongs = named(new QListWidget(this), "lstSongs");
    lstSongs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstSongs->addItems(sortedSongTitles(project));
    lstSongs->setAccessibleName(tr("Songs to print"));
    lblSelect->setBuddy(cmbPrinters);
    lblCopies->setBuddy(txtCopies);
    // Made in the order they stand, which is the order Tab goes through them.
    auto* grpChords = named(new QGroupBox(tr("Chords on the song sheets"), this), "grpChords");
    ctlChords = new ChordDisplayControls(false, grpChords);
    ctlChords->setValue(loadOutputChordDisplay());
    (new QVBoxLayout(grpChords))->addWidget(ctlChords);
    cmdOk = named(new QPushButton(tr("Ok"), this), "cmdOk");
    cmdOk->setDefault(true);
    cmdCancel = named(new QPushButton(tr("Cancel"), this), "cmdCancel");
    cmdHelp = named(new QPushButton(tr("Help"), this), "cmdHelp");

    auto* grid = new QGridLayout;
    grid->addWidget(lblSelect, 0, 0);
    grid->addWidget(cmbPrinters, 0, 1);
    grid->addWidget(cmdProperties, 0, 2);
    grid->addWidget(lblCopies, 1, 0);
    grid->addWidget(txtCopies, 1, 1);
    grid->addWidget(lblLayout, 2, 0);
    grid->addWidget(cmbLayout, 2, 1, 1, 2);
    grid->addWidget(lblSheet, 3, 1, 1, 2);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c : {chkSongs, chkOverhead, chkNumeric, chkAlphabetical})
        checks->addWidget(c);
    checks->addSpacing(8);
    checks->addWidget(chkSeparate);
    checks->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(checks);
    middle->addWidget(lstSongs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(middle, 1);
    all->addWidget(grpChords);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    // Connected after the controls have their first values, so setting those calls no handler.
    // That is why updateSheetNote() is called once by hand below.
    connect(cmbPrinters, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmPrint::printerChanged);
    connect(cmbLayout, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmPrint::updateSheetNote);
    updateSheetNote();
    connect(chkSongs, &QCheckBox::toggled, this, &frmPrint::updateSongList);
    connect(chkOverhead, &QCheckBox::toggled, this, &frmPrint::updateSongList);
    connect(cmdOk, &QPushButton::clicked, this, &frmPrint::ok);
    connect(cmdProperties, &QPushButton::clicked, this, &frmPrint::editPrinterProperties);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::Print, m_ui); });
}

bool frmPrint::prepare()
{
    const QStringList names = m_printers.printerNames();
    if (names.isEmpty()) {
        m_ui.message(tr("No printers are installed."), UserInteraction::Icon::Warning);
        return false;
    }
    {
        // Adding names to an empty box makes the first one current. Unblocked, that would run
        // printerChanged(), which would overwrite the session's printer before it is looked up
        // below.
        const QSignalBlocker block(cmbPrinters);
        cmbPrinters->clear();
        cmbPrinters->addItems(names);
    }
    // The default printer is used only while the session has none; a printer used earlier takes
    // precedence.
    if (m_session.printer.isEmpty())
        m_session.printer = m_printers.defaultPrinterName();
    const int inUse = names.indexOf(m_session.printer);
    // The box already stands at row 0 after the silent filling, and choosing row 0 again would
    // send no signal. Going through -1, which printerChanged() ignores, makes the next line a real
    // change, so the copies box is always set for the chosen printer. A printer that is no longer
    // in the list gives way to the first one.
    cmbPrinters->setCurrentIndex(-1);
    cmbPrinters->setCurrentIndex(inUse >= 0 ? inUse : 0);
    return true;
}

bool frmPrint::SelectPrinter()
{
    if (!prepare())
        return false;
    return exec() == QDialog::Accepted;
}

// Takes the printer into the session as soon as it is picked, without waiting for Ok, and fits the
// copies box to it. When the printer system gives no copy count, the label and box are hidden, and
// values() then reports the copies as not shown.
void frmPrint::printerChanged(int index)
{
    if (index < 0)
        return;
    m_session.printer = cmbPrinters->itemText(index);
    const std::optional<int> copies = m_printers.copyCount(m_session.printer);
    lblCopies->setVisible(copies.has_value());
    txtCopies->setVisible(copies.has_value());
    if (copies)
        txtCopies->setText(QString::number(*copies));
}

void frmPrint::editPrinterProperties()
{
    // No value means there is nothing to take over, and the dialog stays as it was.
    const std::optional<QString> chosen =
        m_printers.editProperties(this, cmbPrinters->currentText(), m_run);
    if (!chosen)
        return;
    // The printer chosen there is the printer in use, its copies count the dialog's.
    const int at = cmbPrinters->findText(*chosen);
    // Choosing another row runs printerChanged() through the signal. For the same row, or a name
    // not in the list, no signal would come, so it is called directly to read the copy count
    // again.
    if (at >= 0 && at != cmbPrinters->currentIndex())
        cmbPrinters->setCurrentIndex(at);
    else
        printerChanged(cmbPrinters->currentIndex());
}

namespace {
// A sheet's name as the user knows it: "A4", "Tabloid", else its sides.
QString paperName(const paper::Paper& p)
{
    if (p.size != paper::Size::Custom)
        return paper::sizeName(p.size);
    // Sides given as custom may still match a size Qt knows, whose name is then used. The plain
    // description of the sides is the last resort.
    const QPageSize size = pageSizeOf(p);
    if (size.id() == QPageSize::Tabloid)
        return QStringLiteral("Tabloid"); // Qt adds " / ANSI B"
    return size.id() != QPageSize::Custom ? size.name() : paper::describe(p);
}
} // namespace

void frmPrint::updateSheetNote()
{
    const auto layout = imposition::Layout(cmbLayout->currentData().toInt());
    // The line stays (empty) for one page a side, so the dialog keeps its size.
    if (layout == imposition::Layout::OnePerSheet) {
        lblSheet->clear();
        return;
    }
    // A double-size sheet takes the pages at full size, so the note names both papers. Otherwise
    // the page's own paper is used and the note gives the scale as a rounded percentage: 0.707 is
    // shown as 71%.
    const paper::Paper page = bookpage::paperOf(m_project);
    const imposition::Sheet sheet = imposition::sheetFor(page, layout);
    lblSheet->setText(sheet.doubleSize ? tr("Two %1 pages on each side of %2 paper")
                                             .arg(paperName(page), paperName(sheet.paper))
                                       : tr("Two %1 pages at %2% on each side of %1 paper turned")
                                             .arg(paperName(page))
                                             .arg(qRound(sheet.scale * 100)));
}

void frmPrint::updateSongList()
{
    // A set list prints all its entries: the list only shows them.
    lstSongs->setEnabled(!m_setList && (chkSongs->isChecked() || chkOverhead->isChecked()));
}

void frmPrint::setSetList(const SetList& list)
{
    // Set before anything else, because updateSongList() and ok() both go by whether a set list is
    // present.
    m_setList = list;
    setWindowTitle(tr("Print set list '%1'").arg(list.name));
    lstSongs->clear();
    int n = 0;
    // Entries without a song are left out and take no number: of three entries with the second one
    // empty, the list shows 1 and 2. The description is put in last, so a percent sign in a title
    // is not taken for a placeholder.
    for (const SetListEntry& e : list.entries)
        if (e.song)
            lstSongs->addItem(QStringLiteral("%1. %2").arg(++n).arg(setlist::describe(e)));
    // The list is disabled below, so this selection stays, and values() reports all the shown
    // entries as selected.
    lstSongs->selectAll();
    // A set list is one document: neither the book's lists nor separate jobs.
    for (QCheckBox* c : {chkNumeric, chkAlphabetical, chkSeparate}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    // The entries carry their own transposition and capo; the controls add to them.
    ChordDisplay display = ctlChords->value();
    display.transpose = 0;
    display.capo = ChordDisplay::SongCapo;
    ctlChords->setValue(display);
    updateSongList();
}

PrintDialogValues frmPrint::values() const
{
    PrintDialogValues v;
    v.copies = txtCopies->text();
    // isHidden() follows the setVisible() call in printerChanged() even before the dialog is on
    // screen. isVisible() would still be false then, and runPrintCommand() reads the values at
    // that point for a preset.
    v.copiesShown = !txtCopies->isHidden();
    v.songSheets = chkSongs->isChecked();
    v.overheads = chkOverhead->isChecked();
    v.contents = chkNumeric->isChecked();
    v.index = chkAlphabetical->isChecked();
    v.separateDocuments = chkSeparate->isChecked();
    v.layout = imposition::Layout(cmbLayout->currentData().toInt());
    for (int i = 0; i < lstSongs->count(); ++i)
        if (lstSongs->item(i)->isSelected())
            v.selectedTitles.append(lstSongs->item(i)->text());
    return v;
}

// Sets the controls from plain values. The printer and the chord controls are left as they are.
void frmPrint::setValues(const PrintDialogValues& v)
{
    txtCopies->setText(v.copies);
    chkSongs->setChecked(v.songSheets);
    chkOverhead->setChecked(v.overheads);
    chkNumeric->setChecked(v.contents);
    chkAlphabetical->setChecked(v.index);
    chkSeparate->setChecked(v.separateDocuments);
    // A layout that is not in the box gives -1, which becomes row 0, one page per sheet.
    cmbLayout->setCurrentIndex(std::max(0, cmbLayout->findData(int(v.layout))));
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < lstSongs->count(); ++i) {
        QListWidgetItem* item = lstSongs->item(i);
        // Songs are matched by title. Titles that are not in the list are passed over, and items
        // not named are deselected.
        item->setSelected(v.selectedTitles.contains(item->text()));
        if (item->isSelected() && !first)
            first = item;
    }
    if (first)
        lstSongs->scrollToItem(first);
}

// Checks the values, stores them in the session and the choices, and closes the dialog. A failed
// check shows its message and leaves the dialog open with nothing stored.
void frmPrint::ok()
{
    const PrintDialogValues v = values();
    const PrintCheck check = checkPrintDialog(v);
    if (!check.ok()) {
        m_ui.message(check.message, UserInteraction::Icon::Warning);
        if (check.field == PrintField::Copies)
            txtCopies->setFocus();
        return;
    }
    if (cmbPrinters->currentIndex() >= 0)
        m_session.printer = cmbPrinters->currentText();
    // With the copies box hidden no number is stored, so text left in the hidden box cannot reach
    // the printer.
    m_session.copies = v.copiesShown ? parseCopies(v.copies) : std::nullopt;
    m_session.layout = v.layout;
    if (m_setList) {
        // A set list takes its content from its entries, not from the titles selected in the list.
        // The layout is set for both branches below.
        m_choices = setListPrintChoices(*m_setList, v.songSheets, v.overheads, ctlChords->value());
    } else {
        m_choices = printChoices(m_project, v);
        m_choices.display = ctlChords->value();
    }
    m_choices.layout = v.layout;
    // Reached only when the check has passed, so neither Cancel nor a refused Ok stores the chord
    // settings. This comes before accept(), after which the caller reads choices().
    saveOutputChordDisplay(m_choices.display);
    accept();
}
