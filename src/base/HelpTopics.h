#pragma once
#include "Result.h"
#include "Translate.h"

#include <QString>
#include <vector>

// Help topics are HTML files in the "help" folder of the application folder,
// one per context number: help/<number>.html in English, and beside it a folder
// per translated language with the same file names (help/de/<number>.html).
namespace HelpContext {
enum : int {
    Contents = 1000,
    NewSong = 1020,
    LinkInformation = 2000,
    LoadFromFile = 2020,
    Preview = 1080,
    BookView = 1085,
    BookSetup = 1090,
    Print = 1100,
    SaveChanges = 1110,
    AdjustFonts = 3020,
    SongOrder = 3030,
    ImportSong = 3040,
    Options = 3070,
};
}

// Every context number the program asks for.
const std::vector<int>& HelpContextNumbers();

// The help folder, set from the application folder.
QString HelpFolder();

// The topic file of a context in the given language (a language code, by default
// the one the program's texts are shown in), the English one where that language
// has none; or a failure saying what went wrong, for the user.
Result<QString> FindHelpTopic(int context, const QString& helpFolder = HelpFolder(),
                              const QString& language = uiLanguage());
