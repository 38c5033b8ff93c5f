#pragma once
#include <QCoreApplication>
#include <QString>

// User-facing texts of code that is not a QObject (the core's messages, the
// command tables) are translated through these. lupdate extracts every
// `trc("Context", "text")` call (src/CMakeLists.txt declares trc an alias of
// QCoreApplication::translate) and every QT_TRANSLATE_NOOP("Context", "text")
// mark; the English text is the key, so it is never changed for a translation's
// sake.
//
//   return Failure{trc("InputFile", "Cannot read '%1': %2.").arg(path, reason)};
//
// A text kept in a table until it is shown is marked where it stands and looked
// up with the same context where it is shown:
//
//   const char* const caption = QT_TRANSLATE_NOOP("CommandTable", "&File");
//   menu->setTitle(trc("CommandTable", caption));
inline QString trc(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Installs the translations for the user's language (QLocale(), from the
// system's locale): Qt's own texts (standard buttons, file dialogs) from Qt's
// translations folder, then the program's from <data folder>/translations.
// English needs neither; a language without a file stays English. Called once
// by each program at start-up, after the application object exists.
void installTranslations();

// The language the program's own texts are shown in, as a lower-case language
// code ("de"): the language of the translation installTranslations() loaded, or
// "en" when none is loaded (an English or untranslated locale). Whatever else
// follows the user's language (the help topics) asks this, so it always agrees
// with the menus and dialogs.
QString uiLanguage();
