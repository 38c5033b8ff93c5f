#pragma once
#include "base/Result.h"

#include <QString>

class SbProject;

// Reads the readable source of the layout template (data/layout-template.txt)
// into the layouts of project, encoding every chord in the layout's key.
//
//   [Title]            starts a layout
//   key C              the key the following chords are written in
//   narrow C Dm Em     narrow buttons, left to right, top to bottom (35 of them)
//   wide Am7/G G7sus4  wide buttons, the same way (12 are drawn)
//   # comment          "-" leaves a button empty
//
// On a mistake, a failure whose message names the line.
Result<void> ReadLayoutTemplateSource(const QString& source, SbProject& project);

// The chord index of the n-th wide button in reading order. Wide buttons sit in
// rows of three whose columns follow the index modulo 3, so the first row reads
// 36, 37, 35.
int WideButtonIndex(int n);
