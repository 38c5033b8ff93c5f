// Every window and dialog of the program, walked as assistive technology sees it:
// each control the keyboard can reach has a name (its own, or its label's as a
// buddy), and Tab moves through a dialog in reading order.
#include "MainWindowFixture.h"
#include "base/ui/frmHelp.h"
#include "base/ui/frmReport.h"
#include "chords/ui/ChordLayout.h"
#include "editor/ui/frmColor.h"
#include "editor/ui/frmInsertMarker.h"
#include "editor/ui/frmNewSong.h"
#include "model/Paths.h"
#include "model/ui/frmLink.h"
#include "model/ui/frmSave.h"
#include "model/ui/frmSelectObjects.h"
#include "output/ui/BookFixture.h"
#include "output/ui/PdfExport.h"
#include "output/ui/frmBookSetup.h"
#include "output/ui/frmContents.h"
#include "output/ui/frmPreview.h"
#include "output/ui/frmPrint.h"
#include "output/ui/frmPrintProgress.h"
#include "output/ui/frmTextFile.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/frmTip.h"
#include "tools/ui/frmAdjustFonts.h"
#include "tools/ui/frmAdjustProgress.h"
#include "tools/ui/frmImportSong.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Shown as the user meets it: hidden only when the widget or an ancestor (short of a
// page of a tab or stack, which is one click away) is hidden.
bool isShown(const QWidget* w, const QWidget* window)
{
    for (const QWidget* a = w; a && a != window; a = a->parentWidget())
        if (a->isHidden() && !qobject_cast<const QStackedWidget*>(a->parentWidget()))
            return false;
    return true;
}

// Named as a screen reader names it: its accessible name, a label whose buddy it is,
// or the text the widget shows of itself (a button's caption). A list box is not
// named by its current entry (Qt on Linux gives that as a combo box's name), so it
// needs one of the first two.
bool isNamed(QWidget* w, const QWidget* window)
{
    if (!w->accessibleName().trimmed().isEmpty())
        return true;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == w && !label->text().isEmpty())
            return true;
    if (qobject_cast<QComboBox*>(w))
        return false;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// The editor inside a spin box speaks through its owner, a tab bar's scroll buttons
// through the tab bar, and a widget that hands its focus to another (a tab widget
// to its tab bar) through that one. (The box typed into of an editable list is a
// control of its own on the accessibility bus: it needs its own name.)
bool speaksThroughAnother(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return w->focusProxy() || qobject_cast<const QAbstractSpinBox*>(parent) ||
           qobject_cast<const QTabBar*>(parent);
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
}

// The focusable controls of window that have no accessible name.
QStringList unnamedControls(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !isShown(w, window))
            continue;
        if (speaksThroughAnother(w))
            continue;
        if (!isNamed(w, window))
            missing << describe(w);
    }
    return missing;
}

// Steps of the Tab chain that go back against reading order: to a control above and
// not right of the one before (a new column starts to the right), or left of it on
// the same row.
QStringList tabOrderBreaks(QWidget* window)
{
    if (QLayout* l = window->layout())
        l->activate();
    std::vector<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            !speaksThroughAnother(w) && std::find(chain.begin(), chain.end(), w) == chain.end())
            chain.push_back(w);
        if (chain.size() > 500)
            break;
    }
    QStringList breaks;
    const int tolerance = 4;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint()), chain[i]->size());
        const bool sameRow = b.top() < a.bottom() - tolerance && a.top() < b.bottom() - tolerance;
        const bool back = sameRow ? b.left() < a.left() - tolerance
                                  : b.top() < a.top() && b.left() <= a.left() + tolerance;
        if (back)
            breaks << describe(chain[i - 1]) + QStringLiteral(" -> ") + describe(chain[i]);
    }
    return breaks;
}

struct Accessibility : MainWindowFixture
{
    // The window table's makers use the fixture's parts.
    using MainWindowFixture::main;
    using MainWindowFixture::path;
    using MainWindowFixture::ui;

    std::unique_ptr<SbProject> project = outputuitest::book();
    outputuitest::FakePrinters printers;
    PrintSession session;
    Settings settings = quietSettings();
};

using Make = std::function<std::unique_ptr<QWidget>(Accessibility&)>;

struct WindowCase
{
    const char* name;
    bool dialog; // its Tab order is checked
    Make make;
    bool shown = true; // false for a progress window, whose showing starts its work
};

template <class W, class... A> std::unique_ptr<QWidget> make(A&&... args)
{
    return std::make_unique<W>(std::forward<A>(args)...);
}

const std::vector<WindowCase>& windows()
{
    using A = Accessibility;
    static const std::vector<WindowCase> table = {
        {"frmHelp", false, [](A&) { return make<frmHelp>(nullptr); }},
        {"frmReport", true,
         [](A&) {
             ReportList list{{QStringLiteral("Title")}, {{QStringLiteral("A song")}}};
             return make<frmReport>(QStringLiteral("Text"), list, QStringLiteral("Go on?"),
                                    UserInteraction::Icon::Warning,
                                    UserInteraction::Buttons::YesNo);
         }},
        {"frmColor", false, [](A&) { return make<frmColor>(); }},
        {"frmInsertMarker", true, [](A& t) { return make<frmInsertMarker>(*t.project); }},
        {"frmNewSong", true, [](A& t) { return make<frmNewSong>(*t.project, t.ui); }},
        {"frmLink", true,
         [](A& t) {
             t.project->Song(0)->SharePath = JoinSharePath(t.path("gone.sgb"), QStringLiteral("x"));
             return make<frmLink>(*t.project, SbProject::LinkKind::Song, 0, true, t.ui);
         }},
        {"frmSave", true,
         [](A& t) {
             return make<frmSave>(*t.project, std::vector<SongPtr>{t.project->Song(0)},
                                  SavePromptActions{});
         }},
        {"frmSelectObjects", true,
         [](A& t) {
             static SbProject other;
             other.clearSongs();
             other.AddNewSong(outputuitest::makeSong(QStringLiteral("Other"), QString(), 1));
             return make<frmSelectObjects>(*t.project, other, SbProject::LinkKind::Song, t.ui);
         }},
        {"frmBookSetup", true, [](A& t) { return make<frmBookSetup>(*t.project, t.ui); }},
        {"frmContents", true, [](A& t) { return make<frmContents>(*t.project, t.ui); }},
        {"frmPreview", false,
         [](A& t) {
             SbProject* p = t.project.get();
             return make<frmPreview>([p] { return p; }, t.ui);
         }},
        {"frmPrint", true,
         [](A& t) {
             auto d = std::make_unique<frmPrint>(*t.project, t.printers, t.session, t.ui);
             d->prepare();
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"frmPrintProgress", true,
         [](A& t) {
             PrintChoices choices;
             choices.songs = {t.project->Song(0)};
             return make<frmPrintProgress>(*t.project, choices, t.printers, t.session, t.ui);
         },
         false},
        {"frmTextFile", true, [](A& t) { return make<frmTextFile>(*t.project, t.ui); }},
        {"frmExportProgress", true, [](A&) { return make<frmExportProgress>(); }, false},
        {"frmOptions", true, [](A& t) { return make<frmOptions>(t.settings, t.ui); }},
        {"frmSplash", true, [](A& t) { return make<frmSplash>(t.main); }},
        {"frmTip", true, [](A& t) { return make<frmTip>(t.settings); }},
        {"frmAdjustFonts", true,
         [](A& t) {
             AdjustFontsSetup setup;
             setup.fontNames = {QStringLiteral("Arial")};
             setup.sizes = {QStringLiteral("12")};
             return make<frmAdjustFonts>(*t.project, setup, t.ui);
         }},
        {"frmAdjustProgress", true,
         [](A& t) {
             return make<frmAdjustProgress>(*t.project, fontadjust::Request{},
                                            fontadjust::OpenDocumentLookup{});
         },
         false},
        {"frmImportSong", true, [](A& t) { return make<frmImportSong>(*t.project, t.ui); }},
    };
    return table;
}

} // namespace

TEST_F(Accessibility, EveryControlOfEveryDialogHasANameAndTabFollowsReadingOrder)
{
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window = c.make(*this);
        ASSERT_NE(window, nullptr);
        // Shown, and roomy, so that tool bars lay out every control they hold.
        if (c.shown) {
            window->resize(window->size().expandedTo(QSize(1000, 700)));
            window->show();
        }
        EXPECT_EQ(unnamedControls(window.get()), QStringList());
        if (c.dialog) {
            EXPECT_EQ(tabOrderBreaks(window.get()), QStringList());
        }
    }
}

TEST_F(Accessibility, TheMainWindowWithASongOpenHasNoUnnamedControl)
{
    showWithNewProject();
    ASSERT_NE(addSong(QStringLiteral("Amazing Grace")), nullptr);
    EXPECT_EQ(unnamedControls(&main), QStringList());
}

TEST_F(Accessibility, TheGridsButtonsAreNamedByTheirChords)
{
    showWithNewProject();
    ChordLayout* grid = main.projectPane()->chordGrid();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Chord grid"));
    ASSERT_EQ(iface->childCount(), ChordLayout::ButtonCount);
    // Each button says its chord as the grid shows it, letters or numbers.
    int named = 0;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* button = iface->child(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(iface->indexOfChild(button), i);
        const QString chord = grid->shownChordAt(i);
        if (!chord.isEmpty()) {
            EXPECT_EQ(button->text(QAccessible::Name), chord);
            ++named;
        }
    }
    EXPECT_GT(named, 10);
    // Pressing a button through its action selects its chord, as a click does.
    QAccessibleInterface* first = iface->child(0);
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(grid->iSelectedButton(), 0);
    EXPECT_TRUE(first->state().checked);
    grid->setNotation(ChordNotation::Nashville);
    EXPECT_EQ(first->text(QAccessible::Name), grid->shownChordAt(0));
}
