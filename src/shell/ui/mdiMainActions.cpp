// Builds the menus, the context menu and the toolbars from the command rows
// (CommandTable.cpp) and runs every command through one guarded dispatch.
#include "AppIcons.h"
#include "CommandTable.h"
#include "MenuAccessKeys.h"
#include "ProjectPane.h"
#include "base/Translate.h"
#include "base/UserInteraction.h"
#include "mdiMain.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>
#include <exception>

// Turns the command table's rows into actions and places them in the menu bar, the song window's
// context menu and two toolbars. Each row's action leads to runCommand, which calls its handler
// through runGuarded, where an exception ends in a message. commandAction builds the action for
// menus and toolbars alike and collects its enabled rule in the list the caller passes,
// m_menuRules or m_buttonRules. createActions has to run before createMenus, which finds the menu
// bar's actions by name in m_actions. The connections keep references to the rows, so the tables
// must outlive the window's actions.
void mdiMain::runGuarded(const QString& command, const std::function<void()>& work)
{
    // No exception may cross the event loop: a command that fails unexpectedly says
    // so and leaves the project as it is at that moment.
    QString reason;
    try {
        work();
        return;
    } catch (const std::bad_alloc&) {
        reason = tr("There is not enough memory.");
    } catch (const std::exception& e) {
        // what() returns plain bytes, read here in the system's local encoding.
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = tr("Unknown error.");
    }
    QString what = command;
    // Takes the access-key mark and the dots out of the caption, so "Save &as..." is reported as
    // "Save as".
    what.remove(QLatin1Char('&'));
    what.remove(QStringLiteral("..."));
    // Both texts go in through a single arg call, so a "%2" inside the command's name is not
    // replaced by the reason.
    m_ui.message(
        tr("An unexpected error occurred while running the command \"%1\".\n%2").arg(what, reason),
        UserInteraction::Icon::Critical);
}

void mdiMain::runCommand(const CommandRow& row)
{
    // A row may have no handler; triggering it then does nothing.
    if (!row.handler)
        return;
    runGuarded(trc("CommandTable", row.caption), [this, &row] {
        // Built inside the guarded work, so a failure here is reported too. The project is looked
        // up at each trigger and is null when none is open, and m_pane must already exist because
        // it is dereferenced.
        CommandContext context{*this, openProject(), m_ui, runDialog, *m_pane, row};
        row.handler(context);
    });
}

QAction* mdiMain::makeAction(const QString& name, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    return a;
}

// Makes a new action on every call, so a command with a row in a menu and another in a toolbar has
// two independent actions, each with its own rule. The row is captured by reference, not copied.
QAction* mdiMain::commandAction(const CommandRow& row, std::vector<RuleOf>& rules)
{
    QAction* a = makeAction(QLatin1String(row.name), trc("CommandTable", row.caption));
    a->setShortcut(row.shortcut);
    a->setCheckable(row.checkable);
    if (row.iconFile)
        a->setIcon(appIcon(QLatin1String(row.iconTheme), QLatin1String(row.iconFile)));
    // A row with an icon but no tip shows its caption as the tip; with neither, Qt's default tip,
    // taken from the action's text, remains.
    if (row.iconFile || row.tip)
        a->setToolTip(trc("CommandTable", row.tip ? row.tip : row.caption));
    connect(a, &QAction::triggered, this, [this, &row] { runCommand(row); });
    if (row.enabled != EnabledWhen::Always)
        rules.push_back({a, row.enabled});
    return a;
}

void mdiMain::createActions()
{
    // Rows lacking a name (separators) or a caption get no action here.
    for (const CommandMenu& menuRows : commandtable::menus())
        for (const CommandRow& row : menuRows.rows)
            if (row.name && row.caption)
                m_actions.insert(QLatin1String(row.name), commandAction(row, m_menuRules));
    // Never shown: it only carries its enabled state.
    action(QStringLiteral("mnuFileCloseSong"))->setVisible(false);

    // Recent-file items 0..3 and their separator (4), hidden until the list has entries.
    for (int i = 0; i < 5; ++i) {
        // The separator carries no text: the menu style would draw it as a heading.
        QAction* a = makeAction(QStringLiteral("mnuFileRecent"), i < 4 ? tr("Recent") : QString());
        // The five actions share one object name, so the index tells them apart. They are kept in
        // mnuFileRecent because m_actions holds one action per name.
        a->setProperty("index", i);
        a->setSeparator(i == 4);
        a->setVisible(false);
        if (i < 4)
            connect(a, &QAction::triggered, this,
                    [this, i] { runGuarded(tr("Open"), [this, i] { OpenRecent(i); }); });
        mnuFileRecent.append(a);
    }
}

void mdiMain::createMenus()
{
    for (const CommandMenu& menuRows : commandtable::menus()) {
        QMenu* m = menuBar()->addMenu(trc("CommandTable", menuRows.caption));
        m->setObjectName(QLatin1String(menuRows.name));
        m_menus.insert(m->objectName(), m);
        for (const CommandRow& row : menuRows.rows) {
            if (!row.name)
                m->addSeparator();
            else if (row.name == commandtable::kRecentItems)
                m->addActions(mnuFileRecent);
            else
                m->addAction(action(QLatin1String(row.name)));
        }
    }
    // Connected after the loop, since the menu must be in m_menus by then. The window list is
    // filled afresh each time the menu is about to open.
    connect(menu(QStringLiteral("mnuWindow")), &QMenu::aboutToShow, this, &mdiMain::fillWindowMenu);
    new MenuAccessKeys(menuBar());

    // The song window's context menu.
    auto* popup = new QMenu(tr("PopupEdit"), this);
    popup->setObjectName(QStringLiteral("mnuEditPopup"));
    m_menus.insert(popup->objectName(), popup);
    for (const CommandRow& row : commandtable::popup()) {
        if (!row.name) {
            popup->addSeparator();
            continue;
        }
        // Context-menu actions are made here rather than in createActions, but their rules join
        // those of the menu bar.
        QAction* a = commandAction(row, m_menuRules);
        popup->addAction(a);
        // Inserting replaces an entry of the same name, so a name shared with a menu bar row would
        // make action() return this one instead.
        m_actions.insert(a->objectName(), a);
    }
}

void mdiMain::createToolbars()
{
    Toolbar1 = addToolBar(tr("Start"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // These buttons are not entered in m_buttons, so button() finds only those of the editing
    // toolbar.
    for (const CommandRow& row : commandtable::startToolbar())
        Toolbar1->addAction(commandAction(row, m_buttonRules));

    Toolbar2 = new QToolBar(tr("Editing"), this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Toolbar2);
    Toolbar2->hide();
    for (const CommandRow& row : commandtable::editingToolbar()) {
        // A row without a caption marks the place of the format boxes. createFormatBoxes must run
        // first because it sets ColorPH, which the widget action then takes over. One such row is
        // expected, as a second would overwrite the box pointers.
        if (!row.caption) {
            createFormatBoxes();
            QWidgetAction* placeholder = new QWidgetAction(this);
            placeholder->setObjectName(QLatin1String(row.name));
            placeholder->setDefaultWidget(ColorPH);
            Toolbar2->addAction(placeholder);
            m_buttons.insert(placeholder->objectName(), placeholder);
            continue;
        }
        QAction* a = commandAction(row, m_buttonRules);
        Toolbar2->addAction(a);
        m_buttons.insert(a->objectName(), a);
    }
}

// The colour box, the font-name list and the size list, which sit over the
// "ColorPH" placeholder: the colour box at its left, the size list at its right
// and the font-name list between them (2 px, then 4 px apart).
void mdiMain::createFormatBoxes()
{
    ColorPH = new QWidget(this);
    ColorPH->setObjectName(QStringLiteral("ColorPHBox"));
    fraColor = new QFrame(ColorPH);
    fraColor->setObjectName(QStringLiteral("fraColor"));
    fraColor->setFrameShape(QFrame::Box);
    fraColor->setFixedSize(22, 22);
    // Without this the frame would not paint its palette's Window colour, and the box could not
    // show the chosen colour.
    fraColor->setAutoFillBackground(true);
    QPalette pal = fraColor->palette();
    pal.setColor(QPalette::Window, Qt::black);
    fraColor->setPalette(pal);
    lblToolColor = new QLabel(fraColor);
    lblToolColor->setObjectName(QStringLiteral("lblToolColor"));
    lblToolColor->setToolTip(tr("Font colour"));
    // Covers the whole 22 by 22 frame, so the tip appears anywhere over the box.
    lblToolColor->setGeometry(0, 0, 22, 22);
    cmbFontName = new QComboBox(ColorPH);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontName->setToolTip(tr("Font"));
    // With the size policy below, the width follows this 16-character minimum and not the longest
    // font name.
    cmbFontName->setMinimumContentsLength(16);
    cmbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSize = new QComboBox(ColorPH);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->setToolTip(tr("Font size"));
    // Lets the user type a size the list lacks, such as 13.
    cmbSize->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 56, 64, 72})
        cmbSize->addItem(QString::number(s));
    cmbSize->setMinimumContentsLength(3);
    auto* row = new QHBoxLayout(ColorPH);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(fraColor);
    row->addSpacing(2);
    row->addWidget(cmbFontName);
    row->addSpacing(4);
    row->addWidget(cmbSize);
    // A QFrame has no click signal, so the window's eventFilter receives its events first.
    fraColor->installEventFilter(this);
    // textActivated comes only from the user's choice, so setting either list from code does not
    // call these handlers.
    connect(cmbFontName, &QComboBox::textActivated, this, &mdiMain::FontNameChosen);
    connect(cmbSize, &QComboBox::textActivated, this, &mdiMain::FontSizeChosen);
}
