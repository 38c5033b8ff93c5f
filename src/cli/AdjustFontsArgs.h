#pragma once
#include "tools/FontAdjustChoices.h"

#include <QString>
#include <QStringList>

// The arguments of `cantorelle-cli adjust-fonts`, kept apart from the verb so the
// verb's work does not depend on how its options are spelt.
struct AdjustFontsArgs
{
    QString file;
    QString song; // empty: every song of the book
    fontadjust::Choices choices;
};

class QCommandLineParser;

// Fills out from the parsed arguments (the verb's options are declared where it
// registers); false with the reason in error. The choices still go through
// fontadjust::check.
bool readAdjustFontsArgs(const QCommandLineParser& parser, AdjustFontsArgs& out, QString& error);
