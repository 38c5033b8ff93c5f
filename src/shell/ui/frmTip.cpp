/*
 * Shows one tip at a time and keeps both the position in the list and the show-at-startup setting
 * in the settings store. The constructor builds the controls, opens the store, refreshes the
 * setting from it and then calls LoadTips, which reads the last position and moves on by one. The
 * Next Tip button takes the same step through showNextTip. The store must be open before any of
 * these methods runs, since they read or write through m_store.
 */
#include "shell/ui/frmTip.h"

#include "shell/Tips.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

frmTip::frmTip(Settings& settings, QWidget* parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(tr("Tip of the Day"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraTip"));
    panel->setFrameShape(QFrame::StyledPanel);
    // A plain frame does not fill its own background; without this the white Window colour set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);

    auto* heading = new QLabel(tr("Did you know..."), panel);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    lblTipText = new QLabel(panel);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Characters such as < and & in a tip appear as they are and are not read as markup.
    lblTipText->setTextFormat(Qt::PlainText);
    // Room for the longest tip without the dialog changing size from tip to tip.
    lblTipText->setFixedSize(fontMetrics().averageCharWidth() * 52,
                             fontMetrics().lineSpacing() * 6);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(heading);
    panelLayout->addWidget(lblTipText);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdNextTip = new QPushButton(tr("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setAutoDefault(false);
    chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));

    auto* side = new QVBoxLayout;
    side->addWidget(cmdOK);
    side->addWidget(cmdNextTip);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chkLoadTipsAtStartup);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The store may have been changed by another window since the record was loaded.
    m_store = OpenSettingsStore();
    // The shared record is refreshed too, not just the check box: the main window saves the whole
    // record when it closes and would otherwise put an old value back.
    m_settings.StartupShowTips = ReadStartupShowTips(*m_store);
    chkLoadTipsAtStartup->setChecked(m_settings.StartupShowTips);
    LoadTips();

    // OK closes; Escape closes the same way (QDialog's reject).
    connect(cmdOK, &QPushButton::clicked, this, &frmTip::accept);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::showNextTip);
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, &frmTip::showTipsChanged);
}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
frmTip::~frmTip() = default;

void frmTip::LoadTips()
{
    m_tips = tips::tipTexts();
    CurrentTip = ReadCurrentTip(*m_store);
    // Ends by advancing, so each call of LoadTips moves to another tip and stores it.
    showNextTip();
}

void frmTip::showNextTip()
{
    CurrentTip = tips::nextTip(CurrentTip, int(m_tips.size()));
    DisplayCurrentTip();
    // Stored as soon as it is shown, so the next opening goes on from this tip however the dialog
    // is closed.
    WriteCurrentTip(*m_store, CurrentTip);
}

void frmTip::DisplayCurrentTip()
{
    // Tips count from 1 and the list from 0: tip 3 is m_tips.at(2). With an empty list no number
    // passes, and the label keeps its text.
    if (CurrentTip >= 1 && CurrentTip <= m_tips.size())
        lblTipText->setText(m_tips.at(CurrentTip - 1));
}

void frmTip::showTipsChanged(bool show)
{
    // Record and store change together, so a later save of the record does not undo the choice.
    m_settings.StartupShowTips = show;
    WriteStartupShowTips(*m_store, show);
}
