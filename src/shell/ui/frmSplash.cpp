/*
 * Draws the start-up and about dialog and turns the user's choice into a start request for the
 * main window. The constructor fixes the form: the header is built in both, the choices and the
 * recent list only in the long one. The button, Enter and a double-click on a choice meet in Ok,
 * which stores the mode and file in the main window, shows and activates it, then closes the
 * dialog. The main window opens the project itself after its first activation, so the request has
 * to be stored before it is shown. Startup.CommandLine must be set before the dialog is
 * constructed.
 */
#include "frmSplash.h"

#include "base/AppFolder.h"
#include "base/AppInfo.h"
#include "mdiMain.h"
#include "shell/CommandLine.h"
#include "shell/ContactLinks.h"
#include "shell/OlRecent.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The file name of a stored path: the text after the last separator (either
// kind, the list may come from any system), the whole text when there is none.
QString displayName(const QString& path)
{
    // lastIndexOf gives -1 for a separator that does not occur, so the larger result is the last
    // one of either kind. For "C:\Songs\Hymns" the results are 8 and -1, and mid(9) gives "Hymns";
    // with no separator at all, mid(0) gives the whole text.
    const int cut =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

} // namespace

// The form is decided once, here. When Ok sets fStarted later, this dialog keeps its layout and
// only the next one comes up short.
frmSplash::frmSplash(mdiMain& main, QWidget* parent)
    : QDialog(parent), m_main(main),
      m_shortForm(!main.Startup.CommandLine.isEmpty() || main.Startup.fStarted)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(AppInfo::Title());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 18, 24, 18);
    buildHeader();
    if (!m_shortForm)
        buildChoices();
    // A screen of few colours gets a plain background instead of the gradient.
    if (const QScreen* s = screen())
        m_plainBackground = s->depth() <= 15;
}

QToolButton* frmSplash::makeLinkButton(const char* name, const QString& text, const QIcon& icon)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumWidth(72);
    return b;
}

void frmSplash::buildHeader()
{
    // The cast holds because the constructor installs a QVBoxLayout before it calls this;
    // buildChoices relies on the same order.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* title = new QLabel(AppInfo::Title(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSize(30);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: #1d2f5c;"));
    auto* shadow = new QGraphicsDropShadowEffect(title);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(4);
    shadow->setColor(QColor(0, 0, 0, 110));
    title->setGraphicsEffect(shadow);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* version = new QLabel(tr("version %1").arg(AppInfo::VersionText()), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addSpacing(12);

    auto icon = [](const char* name) {
        return QIcon(AppFile(QLatin1String("icons/") + QLatin1String(name)));
    };
    auto* links = new QHBoxLayout;
    QToolButton* visit = makeLinkButton("cmdVisit", tr("Visit us"), icon("web.svg"));
    QToolButton* email = makeLinkButton("cmdEmail", tr("Email us"), icon("mail.svg"));
    QToolButton* ok = makeLinkButton("cmdOk", tr("Ok"), icon("ok.svg"));
    connect(visit, &QToolButton::clicked, this,
            [this] { VisitWebSite(m_main.ui(), DesktopUrlOpener()); });
    connect(email, &QToolButton::clicked, this,
            [this] { EmailSupport(m_main.ui(), DesktopUrlOpener()); });
    connect(ok, &QToolButton::clicked, this, &frmSplash::Ok);
    links->addWidget(visit);
    links->addWidget(email);
    links->addStretch(1);
    links->addWidget(ok);
    layout->addLayout(links);
}

// Runs only for the long form. Otherwise the radio button pointers stay null, which is why Ok
// tests them before use.
void frmSplash::buildChoices()
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linDivider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* grid = new QGridLayout;
    optRecent = new QRadioButton(tr("Load a recent project"), this);
    optRecent->setObjectName(QStringLiteral("optRecent"));
    cmbRecent = new QComboBox(this);
    cmbRecent->setObjectName(QStringLiteral("cmbRecent"));
    cmbRecent->setMinimumWidth(200);
    optExisting = new QRadioButton(tr("Load an existing project"), this);
    optExisting->setObjectName(QStringLiteral("optExisting"));
    optNew = new QRadioButton(tr("Start a new project"), this);
    optNew->setObjectName(QStringLiteral("optNew"));
    grid->addWidget(optRecent, 0, 0);
    grid->addWidget(cmbRecent, 0, 1);
    grid->addWidget(optExisting, 1, 0);
    grid->addWidget(optNew, 2, 0);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    // QRadioButton has no double-click signal, so the dialog watches the buttons' events itself in
    // eventFilter.
    for (QRadioButton* choice : {optRecent, optExisting, optNew})
        choice->installEventFilter(this);
    // toggled fires for the button that goes off as well as for the one that goes on; only the
    // latter decides whether the list shows.
    connect(optRecent, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setRecentListShown(true);
    });
    connect(optExisting, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setRecentListShown(false);
    });
    connect(optNew, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setRecentListShown(false);
    });
    // Comes last because it checks one of the buttons, and the connections above then react to it.
    loadRecentProjects();
}

void frmSplash::loadRecentProjects()
{
    OlRecent recent;
    // The count and the name match those the main window gives its own recent files list; change
    // them together.
    recent.setMenuCount(4);
    recent.setName(QStringLiteral("Recent songbooks"));
    for (int i = 0; i < recent.MenuCount(); ++i) {
        const QString path = recent.FileName(i);
        if (path.isEmpty())
            continue;
        // The item and its full path are added together, so both lists share one index even when
        // slots are empty. With only slots 0 and 2 filled, slot 2 becomes item 1 and path 1.
        cmbRecent->addItem(displayName(path));
        m_recentPaths.append(path);
    }
    if (cmbRecent->count() > 0) {
        cmbRecent->setCurrentIndex(0);
        optRecent->setChecked(true);
        setRecentListShown(true);
    } else {
        // With nothing to load, the choice is disabled and a new project becomes the preset, so
        // one button is checked in either case.
        optRecent->setEnabled(false);
        optNew->setChecked(true);
        setRecentListShown(false);
    }
}

void frmSplash::setRecentListShown(bool shown)
{
    // Hidden, the list keeps its place so that the dialog does not change size.
    QSizePolicy policy = cmbRecent->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cmbRecent->setSizePolicy(policy);
    cmbRecent->setVisible(shown);
}

void frmSplash::Ok()
{
    StartupState& state = m_main.Startup;
    // The start request is made only once. Opened later as the about box, the dialog skips this
    // block and Ok just brings the main window forward and closes.
    if (!state.fStarted) {
        state.fStarted = true;
        if (!state.CommandLine.isEmpty()) {
            // A file from the command line wins over the choices, which the short form does not
            // have anyway.
            m_main.StartFile = absolutePath(StartFileFromCommandLine(state.CommandLine));
            m_main.StartMode = mdiMain::OpenStartFile;
        } else if (optNew && optNew->isChecked()) {
            m_main.StartMode = mdiMain::NewEmpty;
        } else if (optRecent && optRecent->isChecked()) {
            m_main.StartMode = mdiMain::OpenStartFile;
            // value() gives an empty string for an index out of range, where at() would assert.
            m_main.StartFile = m_recentPaths.value(cmbRecent->currentIndex());
        } else if (optExisting && optExisting->isChecked()) {
            m_main.StartMode = mdiMain::AskForFile;
        }
    }
    // The main window comes up before this dialog goes, so that there is always
    // a window and the program does not end in between.
    if (!m_main.isVisible())
        m_main.showMaximized();
    m_main.raise();
    m_main.activateWindow();
    accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // The dialog has only tool buttons and so no default push button; QDialog by itself would do
    // nothing useful with Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Ok();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // An event filter also sees mouse events of a disabled button, so the enabled test keeps a
        // double-click on an unavailable recent choice from starting the program.
        if (auto* choice = qobject_cast<QRadioButton*>(watched); choice && choice->isEnabled()) {
            choice->setChecked(true);
            Ok();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_plainBackground) {
        p.fillRect(rect(), QColor(0xf4, 0xf1, 0xe8));
    } else {
        // The gradient runs over the current height, from the first colour at the top edge to the
        // second at the bottom.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0.0, QColor(0xfb, 0xf6, 0xe6));
        g.setColorAt(1.0, QColor(0xcf, 0xdd, 0xee));
        p.fillRect(rect(), g);
    }
    QDialog::paintEvent(event);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        // move() places the corner of the window frame, so the centring uses the frame's rectangle
        // and not just the client area.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}
