// Window and Help menu commands.
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

namespace commands {

// The flag picks the direction: true tiles horizontally, false, as in the next command,
// vertically.
void windowTileHorizontally(CommandContext& c)
{
    c.main.tileWindows(true);
}

void windowTileVertically(CommandContext& c)
{
    c.main.tileWindows(false);
}

void windowCascade(CommandContext& c)
{
    c.main.cascadeWindows();
}

void windowArrangeIcons(CommandContext& c)
{
    c.main.arrangeIcons();
}

void helpTopic(CommandContext& c)
{
    // The topic is read from the row of the command that ran, so one function can serve several
    // commands.
    c.main.ShowHelpTopic(c.row.help);
}

void helpTipOfTheDay(CommandContext& c)
{
    c.main.HelpTipOfTheDay();
}

void helpAbout(CommandContext& c)
{
    c.main.ShowAbout();
}

} // namespace commands
