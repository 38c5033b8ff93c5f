#pragma once
#include <QString>
#include <vector>

class SbProject;
class UserInteraction;
class frmSong;

// After a layout of project was renamed from oldTitle to newTitle: when songs of
// the book hold layout markers naming the old title, asks whether they should name
// the new one. Yes renames them all at once: in the committed text of every song
// (an open window without unsaved edits shows it again), and in the text of each
// window with unsaved edits, as one step of that window's undo list; the project
// is marked changed. No leaves every marker as it is. Returns the songs changed.
int offerLayoutMarkerRename(SbProject& project, const std::vector<frmSong*>& windows,
                            const QString& oldTitle, const QString& newTitle, UserInteraction& ui);
