#pragma once

class QTextEdit;

// One notch of the mouse wheel scrolls a text view by the desktop's number of
// lines (three unless the desktop says otherwise) of its text, rather than by
// Qt's fixed step of 20 pixels, which is under a line of a large font and
// several of a small one. A line is the height of the document's default font.
void scrollWheelByLines(QTextEdit* view);
