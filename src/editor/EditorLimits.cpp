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
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

namespace {
bool endsParagraph(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}
} // namespace

qsizetype longestParagraph(QStringView text)
{
    return longestParagraphAfterInsert(0, text, 0);
}

qsizetype longestParagraphAfterInsert(qsizetype headLength, QStringView text, qsizetype tailLength)
{
    qsizetype longest = 0;
    qsizetype run = headLength;
    for (const QChar c : text) {
        if (endsParagraph(c)) {
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    return std::max(longest, run + tailLength);
}

QString paragraphRefusal(qsizetype length)
{
    return QStringLiteral("The text would make a paragraph of %L1 characters; the song editor "
                          "takes paragraphs of at most %L2 characters. Nothing was pasted.")
        .arg(length)
        .arg(kLongestParagraph);
}

QString readOnlyNotice(const QString& title, qsizetype length)
{
    return QStringLiteral("The song '%1' has a paragraph of %L2 characters. The song editor "
                          "takes paragraphs of at most %L3 characters, so the song is shown "
                          "here without editing; it prints and exports as it is.")
        .arg(title)
        .arg(length)
        .arg(kLongestParagraph);
}

QString pasteRefusal(qsizetype size)
{
    if (size <= inputfile::kTextLimit)
        return {};
    return trc("EditorLimits", "The text to paste is %1, more than a song can hold (%2). Nothing "
                               "was pasted.")
        .arg(trc("EditorLimits", "%1 MB").arg(double(size) / (1 << 20), 0, 'f', 1),
             inputfile::describeSize(inputfile::kTextLimit));
}

} // namespace editorlimits
