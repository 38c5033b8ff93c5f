#pragma once

class SbProject;
class SbSong;
class UserInteraction;

// Songs > Capo...: asks for the fret of the song's capo (0 for none). Song sheets,
// the preview and exports then show the shapes played with it unless the output
// sets a capo of its own. A changed value marks the project changed. Returns true
// when the capo changed.
bool songCapoCommand(SbProject& project, SbSong& song, UserInteraction& ui);
