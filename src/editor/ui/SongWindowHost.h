#pragma once

class SbProject;
class UserInteraction;
class frmSong;

// What a song window needs from the frame that holds it: the open project, the
// user-interaction seam, the "song windows open maximized" setting and a word when
// it activates or closes, so that the frame can refresh its menus and forget it.
class SongWindowHost
{
public:
    virtual ~SongWindowHost() = default;
    virtual SbProject* project() = 0;
    virtual UserInteraction& ui() = 0;
    virtual bool songWindowsMaximized() const = 0;
    virtual void setSongWindowsMaximized(bool maximized) = 0;
    virtual void songWindowActivated(frmSong* window) = 0;
    virtual void songWindowClosed(frmSong* window) = 0;
};
