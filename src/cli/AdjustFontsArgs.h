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

// Fills out from args (the words after the verb); false with the reason in error.
// The choices still go through fontadjust::check.
bool parseAdjustFontsArgs(const QStringList& args, AdjustFontsArgs& out, QString& error);

extern const char* const kAdjustFontsUsage;
