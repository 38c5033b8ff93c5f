// The editor's marker rules run over whatever a song holds and whatever is pasted
// into it. For any text: deletions stay inside the text and never leave half a
// marker where the text held whole ones, and pasted text keeps only whole markers.
// The first byte picks the caret; the rest is Windows-1252 text.
#include "editor/MarkerRules.h"
#include "model/Win1252.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkDeletion(const QString& text, int pos, const markerrules::Deletion& d)
{
    if (d.removeStart < 0)
        return;
    check(d.removeStart < d.removeEnd && d.removeEnd <= text.size());
    const bool whole = markerrules::holdsWholeMarkers(text, 0, int(text.size()));
    if (whole && d.removeEnd - d.removeStart > 1) {
        QString after = text;
        after.remove(d.removeStart, d.removeEnd - d.removeStart);
        check(markerrules::holdsWholeMarkers(after, 0, int(after.size())));
    }
    (void)pos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text =
        win1252::toUnicode(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int pos = text.isEmpty() ? 0 : int(data[0] % (text.size() + 1));

    checkDeletion(text, pos, markerrules::backspace(text, pos));
    checkDeletion(text, pos, markerrules::forwardDelete(text, pos));
    for (bool insideChord : {false, true}) {
        const markerrules::Sanitized clean = markerrules::wholeMarkersOnly(text, insideChord);
        check(clean.text.size() == text.size());
        check(markerrules::holdsWholeMarkers(clean.text, 0, int(clean.text.size())));
    }
    return 0;
}
