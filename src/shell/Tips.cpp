/*
 * Holds the fixed list of tip sentences and works out which number comes after a given one. The
 * two functions share no state: nextTip() only does arithmetic and never looks at the list, so the
 * caller has to pass the size of tipTexts() as count for the numbers to fit the texts. The current
 * position is not kept here either; the caller stores it and hands it back in. Tip numbers start
 * at 1 and list indexes at 0, so number 1 is read at index 0.
 */
#include "shell/Tips.h"
#include "base/Translate.h"

namespace tips {

// Returns a reference to one list that lives until the program ends, so a caller may keep the
// reference. A tip is known by its position alone: putting a new one at the front makes a stored
// number 5 stand for the text that used to be number 4, while adding at the end leaves all stored
// numbers as they were.
const QStringList& tipTexts()
{
    // Filled once, on the first call, and the language makes that safe even when threads race for
    // it. Whatever trc returns at that moment stays for the rest of the run, so the language has
    // to be set up before the first call. Adjacent literals are joined without a gap, which is why
    // a broken line carries its own space at the break.
    static const QStringList texts = {
        trc("Tips", "You can find a full tutorial for Cantorelle in the Windows Start Menu.  "
                    "Just look under Programs/Zelvo Software/Tutorials and Help Files."),
        trc("Tips", "To insert a chord in your song, select a chord from the grid, then click "
                    "with the mouse where you want to insert to the chord."),
        trc("Tips", "An alternate method for inserting chords:  Press <CTRL>-Y to insert an "
                    "'empty' chord, then type the chord name between the brackets."),
        trc("Tips", "Another method for inserting chords: click a 'blank' chord button, and "
                    "then insert it in the document.  The cursor will be positioned inside the "
                    "chord markers, so you can type the chord name."),
        trc("Tips", "You can add chords to the grid by right clicking on a button, then typing "
                    "the name of the chord."),
        trc("Tips", "You can change a chord in your song by placing the cursor inside the chord "
                    "marker, and then typing the text you want."),
        trc("Tips",
            "You cannot directly edit the layout markers.  To change the key, delete one layout "
            "marker and insert another by selecting 'Layout marker' from the tools menu."),
        trc("Tips", "'Transposing'  and 'Inserting layout markers' perform two separate "
                    "functions; 'Transposing' changes chords in the song, while 'Inserting key "
                    "markers' changes chords in the chord layout."),
        trc("Tips", "Change the color of text by selecting it, then clicking the color tool on "
                    "the toolbar.  Note: this changes the color of all selected text except for "
                    "chord markers and layout markers."),
        trc("Tips", "You can change the formatting of the text all you want without your chords "
                    "getting out-of-sync with the text."),
        trc("Tips", "The font used to display chords in the edit window is not necessarily the "
                    "font used to display chords in the preview window or final printout.  "
                    "Choose 'Book setup' from the 'File' menu to change the chord font."),
        trc("Tips",
            "To deselect a chord in the chord grid, click on it a second time, or press <Ctrl-D>"),
        trc("Tips", "Use the 'Table of Contents' option in the 'Tools' menu to change the order "
                    "of the songs in your project."),
        trc("Tips", "The 'Print overhead' option in the print dialog box allows you to print "
                    "the songs without the chords"),
        trc("Tips", "The 'Print Table Of Contents' option in the print dialog box allows you to "
                    "print a sorted list of songs in your project."),
        trc("Tips", "Use the 'Print Preview' option to see how your song(s) will look before "
                    "printing them."),
        trc("Tips", "Use the 'Book Setup' option in the 'File' menu to set margins and fonts."),
        trc("Tips", "If you want to share your songs with another project, use the the 'Load "
                    "from file' option in the 'Songs' menu."),
        trc("Tips", "If you want the same song to be updated simultaneously in more than one "
                    "project, use the 'Link information' option in the 'Songs' menu."),
        trc("Tips", "'Global text' (found in the 'Book Setup' dialog box) is a text item which "
                    "is displayed at the bottom of each song."),
        trc("Tips", "If you want to change the fonts in all your songs, use the 'Adjust fonts' "
                    "option in the 'Tools' menu."),
        trc("Tips", "If you have a song that's longer than one page, you can insert a page "
                    "break by selecting 'Page Break' in the 'Insert' menu."),
        trc("Tips", "Add new songs to your project by clicking the 'note' icon on the toolbar, "
                    "or by selecting Add New' from the songs menu."),
        trc("Tips", "If you have changed more than one song in a project, but don't want to "
                    "save all your changes, close the program without saving; you will be "
                    "prompted for which parts to save"),
        trc("Tips",
            "If you have created song sheets with a word processor, you may be able to import them "
            "using the 'Import song from word processor' option in the 'Tools' menu."),
        trc("Tips",
            "You can save your songbook as a text file with or without chords, by choosing the "
            "'Convert to Text' or 'Save lyrics' options in the 'Tools' menu."),
        trc("Tips", "Cantorelle has an autosave feature, which can be accessed from 'Options' "
                    "under the 'Tools' menu."),
        trc("Tips", "If you want to transpose part or all of your song, highlight the part you "
                    "want to transpose, then select 'Transpose' from the 'Tools' menu."),
        trc("Tips", "You can change the key by selecting 'Layout marker' from the 'Insert' menu."),
        trc("Tips", "The chord grid has rows of wide buttons so you can enter long chord names, "
                    "such as Cm(maj7), or Ebm6/Bb"),
    };
    return texts;
}

// Numbers in and out are 1-based. With a count of 30, current 29 gives 30, and 30, 0, -4 and 31
// all give 1.
int nextTip(int current, int count)
{
    // An empty list still yields 1, so the result is no valid index by itself; a caller with no
    // tips must check for that before reading a text.
    if (count <= 0)
        return 1;
    // Testing current < count before adding leaves the last tip to wrap, and also keeps current +
    // 1 from overflowing.
    return current >= 1 && current < count ? current + 1 : 1;
}

} // namespace tips
