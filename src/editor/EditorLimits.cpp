/*
 * Measures the longest unbroken run in a text and words the refusal of a paste larger than a song
 * can hold.
 */
#include "EditorLimits.h"

#include "base/Translate.h"
#include "model/InputFile.h"

#include <algorithm>

namespace editorlimits {

qsizetype longestWord(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        // A space resets the run, so "ab cde" gives 3 and empty text gives 0.
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

QString pasteRefusal(qsizetype size)
{
    // A size equal to the limit is still accepted.
    if (size <= inputfile::kTextLimit)
        return {};
    return trc("EditorLimits", "The text to paste is %1, more than a song can hold (%2). Nothing "
                               "was pasted.")
        .arg(trc("EditorLimits", "%1 MB").arg(double(size) / (1 << 20), 0, 'f', 1),
             inputfile::describeSize(inputfile::kTextLimit));
}

} // namespace editorlimits
