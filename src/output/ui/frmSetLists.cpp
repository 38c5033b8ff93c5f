/*
 * Edits the project's set lists in a dialog, working on a copy that run() writes back only when
 * the dialog is accepted. Two list boxes mirror that copy row by row: the set lists, and the
 * entries of the selected one. Changes to the lists or to the order of entries go into the copy
 * first and are then shown through showLists() or showEntries(), which end in entryChosen() and
 * updateButtons(). The m_filling flag marks changes the code itself makes to the controls, so that
 * their signals are not taken for the user's edits.
 */
#include "frmSetLists.h"

#include "base/UserInteraction.h"
#include "model/SbProject.h"
#include "output/PrintJob.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// No button made here takes over Enter by having the focus, so Ok stays the default button
// throughout.
QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The capo list: the song's own first, then none, then the frets; the item data is
// the entry's capo value.
void fillCapos(QComboBox* box)
{
    // Rows and capo values differ: fret 2 stands in row 3. Code that sets or reads the capo
    // therefore goes by the item data.
    box->addItem(QObject::tr("Song's own"), SetListEntry::SongCapo);
    box->addItem(QObject::tr("No capo"), 0);
    for (int fret = 1; fret <= setlist::kMaxCapo; ++fret)
        box->addItem(QString::number(fret), fret);
}

} // namespace

frmSetLists::frmSetLists(const SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_ui(ui), m_lists(project.SetLists())
{
    setObjectName(QStringLiteral("frmSetLists"));
    setWindowTitle(tr("Set lists"));
    buildControls();
    // With no set lists, -1 selects nothing, and showLists() still brings the entries and buttons
    // into the matching state.
    showLists(m_lists.empty() ? -1 : 0);
}

void frmSetLists::buildControls()
{
    auto* listsBox = new QGroupBox(tr("Set lists"), this);
    lstSetLists = new QListWidget(listsBox);
    lstSetLists->setObjectName(QStringLiteral("lstSetLists"));
    cmdNew = button("cmdNew", tr("&New..."), listsBox);
    cmdRename = button("cmdRename", tr("&Rename..."), listsBox);
    cmdDelete = button("cmdDelete", tr("&Delete..."), listsBox);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdNew);
    listButtons->addWidget(cmdRename);
    listButtons->addWidget(cmdDelete);
    auto* listsLayout = new QVBoxLayout(listsBox);
    listsLayout->addWidget(lstSetLists, 1);
    listsLayout->addLayout(listButtons);

    auto* entriesBox = new QGroupBox(tr("Songs in order"), this);
    lstEntries = new QListWidget(entriesBox);
    lstEntries->setObjectName(QStringLiteral("lstEntries"));
    cmbSongs = new QComboBox(entriesBox);
    cmbSongs->setObjectName(QStringLiteral("cmbSongs"));
    cmbSongs->addItems(sortedSongTitles(m_project));
    cmbSongs->setToolTip(tr("The song Add puts below the selected entry"));
    cmdAdd = button("cmdAdd", tr("&Add"), entriesBox);
    cmdRemove = button("cmdRemove", tr("Re&move"), entriesBox);
    cmdUp = button("cmdUp", tr("Move &up"), entriesBox);
    cmdDown = button("cmdDown", tr("Move do&wn"), entriesBox);
    spnTranspose = new QSpinBox(entriesBox);
    spnTranspose->setObjectName(QStringLiteral("spnTranspose"));
    spnTranspose->setRange(-setlist::kMaxTranspose, setlist::kMaxTranspose);
    spnTranspose->setSuffix(tr(" semitones"));
    cmbCapo = new QComboBox(entriesBox);
    cmbCapo->setObjectName(QStringLiteral("cmbCapo"));
    fillCapos(cmbCapo);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(cmbSongs, 1);
    addRow->addWidget(cmdAdd);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(cmdRemove);
    moveRow->addWidget(cmdUp);
    moveRow->addWidget(cmdDown);
    auto* values = new QFormLayout;
    auto* lblTranspose = new QLabel(tr("&Transpose:"), entriesBox);
    lblTranspose->setBuddy(spnTranspose);
    auto* lblCapo = new QLabel(tr("&Capo:"), entriesBox);
    lblCapo->setBuddy(cmbCapo);
    values->addRow(lblTranspose, spnTranspose);
    values->addRow(lblCapo, cmbCapo);
    auto* entriesLayout = new QVBoxLayout(entriesBox);
    entriesLayout->addWidget(lstEntries, 1);
    entriesLayout->addLayout(moveRow);
    entriesLayout->addLayout(values);
    entriesLayout->addLayout(addRow);

    cmdPreview = button("cmdPreview", tr("Pre&view"), this);
    cmdPrint = button("cmdPrint", tr("&Print..."), this);
    cmdExport = button("cmdExport", tr("&Export to PDF..."), this);
    cmdOk = button("cmdOk", tr("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = button("cmdCancel", tr("Cancel"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdPreview);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExport);
    bottom->addStretch(1);
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdCancel);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(listsBox, 2);
    boxes->addWidget(entriesBox, 3);
    auto* all = new QVBoxLayout(this);
    all->addLayout(boxes, 1);
    all->addLayout(bottom);
    resize(640, 420);

    // Connected last, so that filling the boxes above calls no handler.
    connect(lstSetLists, &QListWidget::currentRowChanged, this, [this] { listChosen(); });
    connect(lstEntries, &QListWidget::currentRowChanged, this, [this] { entryChosen(); });
    connect(cmdNew, &QPushButton::clicked, this, &frmSetLists::newList);
    connect(cmdRename, &QPushButton::clicked, this, &frmSetLists::renameList);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSetLists::deleteList);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSetLists::addEntry);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSetLists::removeEntry);
    connect(cmdUp, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveEntry(1); });
    connect(spnTranspose, qOverload<int>(&QSpinBox::valueChanged), this,
            &frmSetLists::entryValuesEdited);
    connect(cmbCapo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmSetLists::entryValuesEdited);
    // The three output buttons accept the dialog as Ok does, so the edits are kept; the action
    // tells the caller what to do next.
    connect(cmdPreview, &QPushButton::clicked, this, [this] { finish(Action::Preview); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { finish(Action::Print); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { finish(Action::ExportPdf); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { finish(Action::None); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The set list of the selected row, or null when none is selected. The pointer leads into m_lists
// and must not be used after a list is added or deleted.
SetList* frmSetLists::current()
{
    const int row = lstSetLists->currentRow();
    return row >= 0 && size_t(row) < m_lists.size() ? &m_lists[size_t(row)] : nullptr;
}

int frmSetLists::currentEntry() const
{
    return lstEntries->currentRow();
}

QString frmSetLists::currentName() const
{
    const int row = lstSetLists->currentRow();
    return row >= 0 && size_t(row) < m_lists.size() ? m_lists[size_t(row)].name : QString();
}

QStringList frmSetLists::shownEntries() const
{
    QStringList out;
    for (int i = 0; i < lstEntries->count(); ++i)
        out.append(lstEntries->item(i)->text());
    return out;
}

// Selecting the row shows its entries through the signal. An unknown name leaves the selection as
// it was.
void frmSetLists::selectSetList(const QString& name)
{
    for (size_t i = 0; i < m_lists.size(); ++i)
        if (m_lists[i].name == name)
            lstSetLists->setCurrentRow(int(i));
}

// Rebuilds the list box from the copy and selects a row, where -1 means none.
void frmSetLists::showLists(int select)
{
    m_filling = true;
    lstSetLists->clear();
    for (const SetList& list : m_lists)
        lstSetLists->addItem(list.name);
    m_filling = false;
    lstSetLists->setCurrentRow(select);
    // Called directly because setCurrentRow() sends no signal when the row does not change. After
    // the last list is deleted the row is -1 before and after, and its entries would otherwise
    // stay on screen.
    listChosen();
}

void frmSetLists::listChosen()
{
    if (!m_filling)
        showEntries(0);
}

// Rebuilds the entries of the selected set list, numbered from 1. With no set list selected the
// box is left empty.
void frmSetLists::showEntries(int select)
{
    m_filling = true;
    lstEntries->clear();
    if (const SetList* list = current()) {
        int n = 0;
        for (const SetListEntry& e : list->entries)
            lstEntries->addItem(QStringLiteral("%1. %2").arg(++n).arg(setlist::describe(e)));
    }
    m_filling = false;
    // The wanted row is held to the last one: after removing row 2 of three entries, row 1 is
    // selected. With no entries left this gives -1, no selection.
    lstEntries->setCurrentRow(std::min(select, lstEntries->count() - 1));
    entryChosen();
}

void frmSetLists::entryChosen()
{
    if (m_filling)
        return;
    const SetList* list = current();
    const int at = currentEntry();
    // Without the flag, setting the transposition would run entryValuesEdited(), which would write
    // the capo still shown for the previous entry into this one before it is read below.
    m_filling = true;
    if (list && at >= 0) {
        const SetListEntry& e = list->entries[size_t(at)];
        spnTranspose->setValue(e.transpose);
        cmbCapo->setCurrentIndex(cmbCapo->findData(e.capo));
    } else {
        // With no entry selected the controls go back to neutral values, and updateButtons()
        // disables them.
        spnTranspose->setValue(0);
        cmbCapo->setCurrentIndex(0);
    }
    m_filling = false;
    updateButtons();
}

// Enables what fits the selection. Changes of list, entry or order all end in entryChosen(), which
// calls this, so the handlers need not do it themselves.
void frmSetLists::updateButtons()
{
    const bool haveList = current() != nullptr;
    const int at = currentEntry();
    const int count = lstEntries->count();
    cmdRename->setEnabled(haveList);
    cmdDelete->setEnabled(haveList);
    cmdAdd->setEnabled(haveList && cmbSongs->count() > 0);
    cmbSongs->setEnabled(haveList);
    cmdRemove->setEnabled(at >= 0);
    cmdUp->setEnabled(at > 0);
    // With three entries, row 2 gives 3 < 3, so the last entry cannot move down; row 0 cannot move
    // up by the line above.
    cmdDown->setEnabled(at >= 0 && at + 1 < count);
    spnTranspose->setEnabled(at >= 0);
    cmbCapo->setEnabled(at >= 0);
    // Output needs songs to show.
    for (QPushButton* b : {cmdPreview, cmdPrint, cmdExport})
        b->setEnabled(count > 0);
}

void frmSetLists::newList()
{
    // The checks run on the copy being edited, so they see the names typed so far.
    const std::optional<QString> typed = m_ui.input(tr("Enter the set list's name."),
                                                    tr("New set list"), setlist::nextName(m_lists));
    if (!typed)
        return;
    const Result<QString> name = setlist::checkName(m_lists, *typed);
    // A refused name ends the command with its message; the user starts again with the button.
    if (!name) {
        m_ui.message(name.error(), UserInteraction::Icon::Warning);
        return;
    }
    m_lists.push_back({*name, {}, {}});
    // The new list stands at the end, so with three lists row 2 is selected, and its entries are
    // shown empty.
    showLists(int(m_lists.size()) - 1);
}

void frmSetLists::renameList()
{
    SetList* list = current();
    if (!list)
        return;
    const std::optional<QString> typed =
        m_ui.input(tr("Enter the set list's new name."), tr("Rename set list"), list->name);
    if (!typed)
        return;
    const int row = lstSetLists->currentRow();
    // The row tells the check which list is being renamed.
    const Result<QString> name = setlist::checkName(m_lists, *typed, row);
    if (!name) {
        m_ui.message(name.error(), UserInteraction::Icon::Warning);
        return;
    }
    list->name = *name;
    // Only the text of this row changes. Rebuilding the lists would move the selection back to the
    // first entry.
    lstSetLists->item(row)->setText(*name);
}

void frmSetLists::deleteList()
{
    const int row = lstSetLists->currentRow();
    const SetList* list = current();
    if (!list)
        return;
    // Any answer but Yes keeps the list.
    if (m_ui.message(tr("Are you sure you want to delete the set list '%1'?").arg(list->name),
                     UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    m_lists.erase(m_lists.begin() + row);
    // The following list moves into the freed row and is selected. Deleting row 2 of three gives
    // min(2, 1) = 1, the new last row; deleting the only list gives -1.
    showLists(std::min(row, int(m_lists.size()) - 1));
}

// Puts the chosen song below the selected entry, untransposed and with the song's own capo.
// Without a set list, or when the project has no song of that title, nothing happens.
void frmSetLists::addEntry()
{
    SetList* list = current();
    const SongPtr song = m_project.Song(cmbSongs->currentText());
    if (!list || !song)
        return;
    // With row 1 selected the song goes in at 2; with no selection it goes to the end.
    const int at = currentEntry() < 0 ? int(list->entries.size()) : currentEntry() + 1;
    list->entries.insert(list->entries.begin() + at, {song, 0, SetListEntry::SongCapo});
    // The new entry becomes the selected one, so pressing Add repeatedly keeps the songs in the
    // order they were added.
    showEntries(at);
}

void frmSetLists::removeEntry()
{
    SetList* list = current();
    const int at = currentEntry();
    if (!list || at < 0)
        return;
    list->entries.erase(list->entries.begin() + at);
    // The entry that followed is now at this row and gets selected; after removing the last one,
    // showEntries() falls back to the row before.
    showEntries(at);
}

void frmSetLists::moveEntry(int by)
{
    SetList* list = current();
    const int at = currentEntry();
    // The callers pass -1 for up and 1 for down. A target outside the list is refused below; the
    // test for a negative row must come before the cast to size_t.
    const int to = at + by;
    if (!list || at < 0 || to < 0 || size_t(to) >= list->entries.size())
        return;
    std::swap(list->entries[size_t(at)], list->entries[size_t(to)]);
    // The selection goes along with the moved entry, so the button can be pressed again to move it
    // further. Rebuilding also renumbers the rows.
    showEntries(to);
}

// Stores both values whichever control changed; this is correct because entryChosen() has set both
// from the same entry.
void frmSetLists::entryValuesEdited()
{
    SetList* list = current();
    const int at = currentEntry();
    if (m_filling || !list || at < 0)
        return;
    SetListEntry& e = list->entries[size_t(at)];
    e.transpose = spnTranspose->value();
    e.capo = cmbCapo->currentData().toInt();
    // The row's text is replaced in place, so the selection stays and editing can go on. The row
    // number plus 1 matches the numbering in showEntries().
    lstEntries->item(at)->setText(QStringLiteral("%1. %2").arg(at + 1).arg(setlist::describe(e)));
}

void frmSetLists::finish(Action action)
{
    // Set before accept(), since run() reads it once the dialog has returned.
    m_action = action;
    accept();
}

// Shows the dialog and applies its result. Cancel returns a default Outcome and leaves the project
// untouched, because the dialog worked on its own copy.
frmSetLists::Outcome frmSetLists::run(QWidget* parent, SbProject& project, UserInteraction& ui,
                                      const QString& select, const DialogRunner& run)
{
    frmSetLists dialog(project, ui, parent);
    if (!select.isEmpty())
        dialog.selectSetList(select);
    Outcome out;
    if (runModal(run, dialog) != QDialog::Accepted)
        return out;
    out.accepted = true;
    out.action = dialog.action();
    // The name is taken from the edited lists, so a list renamed in the dialog is reported under
    // its new name.
    out.setList = dialog.currentName();
    // The project is marked as changed only when the lists differ in the end. Moving an entry up
    // and down again does not count as a change.
    if (dialog.setLists() != project.SetLists()) {
        project.setSetLists(dialog.setLists());
        project.Changed = true;
    }
    return out;
}
