#pragma once
#include "SbProject.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// What the Link information dialog shows and does for one song or layout of the
// open project: the object's link split into the source file and the remote title,
// the source file's titles to choose from, and the three ways out (relink, break
// the link, cancel). The dialog is a thin view over this.
class LinkInfo
{
public:
    using Kind = SbProject::LinkKind;

    // byLink: opened by SbProject::Link for a link it could not resolve (the
    // dialog's fCancel on entry) rather than from a menu.
    LinkInfo(SbProject& project, Kind kind, int position, bool byLink);

    // --- texts and states as the dialog opens, and as they change ---
    QString caption() const;
    QString listLabel() const;
    QString cancelCaption() const;
    QString relinkCaption() const { return m_relinkCaption; }
    QString infoText() const { return m_info; }
    bool relinkEnabled() const { return m_relinkEnabled; }
    bool breakEnabled() const { return m_breakEnabled; }

    // The source file named in the path box and the titles of its songs (layouts),
    // sorted; selected is an index into titles, -1 for none.
    QString projectPath() const { return m_projectPath; }
    const QStringList& titles() const { return m_titles; }
    int selected() const { return m_selected; }
    void select(int index);

    // Puts path in the path box: loads that project and lists its titles. The
    // entry equal to the remote title is selected, else the one with the object's
    // own title, else none. A project that fails to load only disables relinking.
    void setProjectPath(const QString& path);

    // A file chosen with the "..." button. Refuses the open project's own file
    // (however it is reached) with the message returned; otherwise the path box
    // takes the file. An empty path (the file dialog was cancelled) changes nothing.
    QString browse(const QString& path);

    // The question Break link asks first.
    QString breakQuestion() const;

    // Asked before relink() when the selected object's content differs from this
    // object's (names both); empty when they are the same.
    QString relinkQuestion() const;

    // Puts the selected object of the source file in the linked object's place
    // (a song keeps its number, the object keeps this project's title) and links it
    // to its title in the file of the path box. False when nothing can be relinked.
    bool relink();
    // Makes the object an ordinary object of this project.
    void breakLink();

    // After relink() of an object whose linked file could not be found: the other
    // songs and layouts linked to that same file whose remote titles the new file
    // holds, the question offering to link them there too (empty when there are
    // none), and doing it. Each keeps its own object, title and remote title and
    // takes its content from the new file; the songs changed are returned (their
    // windows show them again).
    int othersOfMovedFile() const;
    QString relinkOthersQuestion() const;
    std::vector<SongPtr> relinkOthers();

    // The object the dialog is about: after relink(), the one that took its place.
    SongPtr song() const;
    LayoutPtr layout() const;
    Kind kind() const { return m_kind; }
    QString title() const;

private:
    SbProject& m_project;
    Kind m_kind;
    int m_position;
    bool m_byLink;
    QString m_remoteTitle;
    QString m_projectPath;
    // The file the link named as the dialog opened, whether it could not be loaded,
    // and after a relink from such a file, that file.
    QString m_linkedPath;
    bool m_linkedFileMissing = false;
    QString m_relinkedFrom;
    std::unique_ptr<SbProject> m_source;
    QStringList m_titles;
    int m_selected = -1;
    QString m_info;
    QString m_relinkCaption;
    bool m_relinkEnabled = true;
    bool m_breakEnabled = true;
};

// Tools, Break links: the question, and the answer Yes. Every song's and layout's
// link is cleared and the project is marked changed, also when it had no links.
QString breakAllLinksQuestion();
void BreakAllLinks(SbProject& project);

// Titles sorted the way the dialogs' lists show them: alphabetically without regard
// to case, then with it, so two titles differing only in case keep a fixed order.
void sortTitles(QStringList& titles);
