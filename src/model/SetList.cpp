/*
 * Answers questions about set lists without changing them: which values are in range, which names
 * are free, and how an entry reads. Names are matched ignoring case, and nextName() relies on
 * find() for that, so a name it offers differs from the present ones by more than case.
 */
#include "SetList.h"

#include "base/Translate.h"

namespace setlist {

bool isValidTranspose(int semitones)
{
    return semitones >= -kMaxTranspose && semitones <= kMaxTranspose;
}

bool isValidCapo(int capo)
{
    return capo == SetListEntry::SongCapo || (capo >= 0 && capo <= kMaxCapo);
}

int find(const std::vector<SetList>& lists, const QString& name)
{
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].name == name)
            return int(i);
    // A second pass, so that an exact match wins wherever it stands: with "gala" and "Gala" in the
    // book, "Gala" gives 1, while "GALA" gives 0, the first that fits.
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList names(const std::vector<SetList>& lists)
{
    QStringList out;
    for (const SetList& list : lists)
        out.append(list.name);
    return out;
}

QString nextName(const std::vector<SetList>& lists)
{
    for (int n = 1;; ++n) {
        const QString name = trc("SetList", "Set list %1").arg(n);
        if (find(lists, name) < 0)
            return name;
    }
}

Result<QString> checkName(const std::vector<SetList>& lists, const QString& name, int renaming)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return Failure{trc("SetList", "Please enter a name for the set list.")};
    // The list being renamed is skipped, so a change of case alone, "gala" to "Gala", is accepted.
    // The default of -1 equals no position, so a new name is checked against all lists.
    for (size_t i = 0; i < lists.size(); ++i)
        if (int(i) != renaming && lists[i].name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return Failure{
                trc("SetList", "There is already a set list named '%1'.").arg(lists[i].name)};
    return trimmed;
}

QString describe(const SetListEntry& entry)
{
    const QString title = entry.song ? entry.song->Title() : QString();
    QStringList notes;
    // Only a positive number needs its sign added; -3 already reads "-3".
    if (entry.transpose != 0)
        notes.append(entry.transpose > 0 ? QStringLiteral("+%1").arg(entry.transpose)
                                         : QString::number(entry.transpose));
    if (entry.capo == 0)
        notes.append(trc("SetList", "no capo"));
    else if (entry.capo > 0)
        notes.append(trc("SetList", "capo %1").arg(entry.capo));
    // Both parts go in with one arg() call, so a "%2" inside a song title stays as typed.
    return notes.isEmpty() ? title
                           : QStringLiteral("%1 (%2)").arg(title, notes.join(QStringLiteral(", ")));
}

} // namespace setlist
