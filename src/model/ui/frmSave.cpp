/*
 * Asks what to do with unsaved work and carries out the answer through the callbacks in
 * SavePromptActions. Row 0 of the list is the songbook and row i + 1 is m_songs[i], an order that
 * Yes() relies on. Yes and No end in accept() and Cancel in reject(), which is what mayClose()
 * reads. A Yes that cannot finish returns without closing the prompt.
 */
#include "frmSave.h"

#include "model/SbProject.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSave::frmSave(SbProject& project, std::vector<SongPtr> editedSongs, SavePromptActions actions,
                 QWidget* parent)
    : QDialog(parent), m_project(project), m_songs(std::move(editedSongs)),
      m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(tr("Save songbook files"));
    setModal(true);

    auto* question = new QLabel(tr("Do you want to save your changes?"), this);
    question->setObjectName(QStringLiteral("lblQuestion"));
    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setSelectionMode(QAbstractItemView::MultiSelection);
    lstFiles->addItem(tr("Songbook '%1'").arg(m_project.Title()));
    for (const SongPtr& s : m_songs)
        lstFiles->addItem(QStringLiteral("     ") + s->Title());
    // Everything starts selected, so a plain Yes keeps all edits. The signal is connected
    // afterwards, as this first selection needs no correcting.
    lstFiles->selectAll();
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, &frmSave::keepSongbookSelected);

    auto* buttons = new QDialogButtonBox(this);
    auto add = [&](const char* name, const QString& text, void (frmSave::*slot)()) {
        // ActionRole makes the button box neither accept nor reject by itself, so the connected
        // slot alone decides whether the dialog closes.
        QPushButton* b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add("cmdYes", tr("Yes"), &frmSave::Yes)->setDefault(true);
    add("cmdNo", tr("No"), &frmSave::No);
    add("cmdCancel", tr("Cancel"), &frmSave::Cancel);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_actions.showHelp)
            m_actions.showHelp();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(lstFiles);
    layout->addWidget(buttons);
}

void frmSave::keepSongbookSelected()
{
    // Selecting the row again emits the same signal and re-enters this slot once; the second pass
    // finds the row selected and stops.
    if (QListWidgetItem* songbook = lstFiles->item(0); songbook && !songbook->isSelected())
        songbook->setSelected(true);
}

void frmSave::Yes()
{
    // Must run before the song windows are closed, since it is the windows' edits that are being
    // kept. The + 1 skips the songbook row: m_songs[0] is row 1.
    for (size_t i = 0; i < m_songs.size(); ++i)
        if (lstFiles->item(int(i) + 1)->isSelected())
            m_songs[i]->Update();
    if (m_actions.closeSongWindows)
        m_actions.closeSongWindows();
    // The path is asked for when the project has none. An unset or refusing callback leaves the
    // prompt open, with the updates and the closing of windows already done.
    if (m_project.Path.isEmpty() && !(m_actions.setProjectPath && m_actions.setProjectPath()))
        return;
    // An unset save callback counts as a failed save, so the prompt never accepts without one
    // having succeeded.
    if (!m_actions.save || !m_actions.save(tr("Cantorelle could not save the file.")))
        return;
    accept();
}

void frmSave::No()
{
    // No Update() call comes first, so the edits in the windows are not taken over.
    if (m_actions.closeSongWindows)
        m_actions.closeSongWindows();
    accept();
}

void frmSave::Cancel()
{
    reject();
}
