// Books of many songs and links between them, built from the input: the input
// decides the songs of a few books in a scratch folder (titles chosen to repeat, in
// and across letter case), links between the books under several spellings of their
// paths, and damage to some files. Then the first book is opened as the program
// opens one (load, resolve links, make titles unique), saved with its links pushed
// into the other books, and read back. Nothing may crash or hang, every song written
// must come back, and titles must end up distinct.
#include "model/Paths.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "shell/ProjectTree.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kBooks = 4;

// Reads the input a byte at a time; past its end every byte is 0.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, m_size - std::min(m_size, m_at));
        QByteArray b(reinterpret_cast<const char*>(m_data + m_at), qsizetype(n));
        m_at += n;
        return b;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

QString title(Input& in)
{
    static const char* const pool[] = {"Same",  "same",          "SAME", "Same (2)", "same (3)",
                                       "Grace", "Grace (2) (2)", "",     "Layout1",  "\xc9t\xe9"};
    const uint8_t b = in.byte();
    if (b < 200)
        return QString::fromLatin1(pool[b % (sizeof pool / sizeof *pool)]);
    // Any bytes of the code page, the link separator included.
    const QByteArray b8 = in.bytes(b % 8);
    return win1252::toUnicode(b8.constData(), b8.size());
}

// The spellings of one book's path that a link may use: all name the same file.
QString spelling(const QDir& dir, int book, uint8_t how)
{
    const QString name = QStringLiteral("b%1.sgb").arg(book);
    switch (how % 5) {
    case 0:
        return dir.filePath(name);
    case 1:
        return dir.path() + QStringLiteral("/./") + name;
    case 2:
        return dir.path() + QStringLiteral("//") + name;
    case 3:
        return dir.path() + QStringLiteral("/sub/../") + name;
    default:
        return dir.filePath(QStringLiteral("link%1.sgb").arg(book)); // a symbolic link
    }
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where there is such a folder: every save syncs its file.
    static QTemporaryDir scratch(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/fuzz_books-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/fuzz_books-XXXXXX"));
    if (!scratch.isValid())
        return 0;
    QDir dir(scratch.path());
    // A fresh folder for every input.
    for (const QString& f : dir.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        dir.remove(f);
    dir.mkpath(QStringLiteral("sub"));
    for (int b = 0; b < kBooks; ++b)
        ::symlink(QFile::encodeName(QStringLiteral("b%1.sgb").arg(b)).constData(),
                  QFile::encodeName(dir.filePath(QStringLiteral("link%1.sgb").arg(b))).constData());

    Input in(data, size);
    SbProject books[kBooks];
    for (int b = 0; b < kBooks; ++b) {
        books[b].Path = dir.filePath(QStringLiteral("b%1.sgb").arg(b));
        books[b].clearLayouts();
    }
    int damaged = -1;
    // At most 4096 songs in all, a few per input byte.
    int budget = 4096;
    while (!in.atEnd() && budget > 0) {
        const uint8_t op = in.byte();
        SbProject& book = books[(op >> 4) % kBooks];
        switch (op % 8) {
        case 0:
        case 1: { // a song, its text a few input bytes
            auto song = std::make_shared<SbSong>();
            song->setTitle(title(in));
            const QByteArray text = in.bytes(in.byte() % 32);
            song->setText(win1252::toUnicode(text.constData(), text.size()));
            book.AddNewSong(song);
            --budget;
            break;
        }
        case 2: { // the last song again, up to 64 times
            if (book.SongCount() == 0)
                break;
            const SongPtr last = book.Songs().back();
            for (int n = in.byte() % 64; n > 0 && budget > 0; --n, --budget) {
                auto song = std::make_shared<SbSong>(*last);
                book.AddNewSong(song);
            }
            break;
        }
        case 3:
        case 4: { // a linked song naming a song of another book
            auto song = std::make_shared<SbSong>();
            song->setTitle(title(in));
            const uint8_t how = in.byte();
            song->SharePath = JoinSharePath(spelling(dir, how % kBooks, how / kBooks), title(in));
            book.AddNewSong(song);
            --budget;
            break;
        }
        case 5: { // a layout, sometimes linked
            auto layout = std::make_shared<SbLayout>();
            layout->Title = title(in);
            const uint8_t how = in.byte();
            if (how & 1)
                layout->SharePath =
                    JoinSharePath(spelling(dir, (how >> 1) % kBooks, how >> 3), title(in));
            book.AddNewLayout(layout);
            break;
        }
        case 6: // this book's file will be cut short after it is written
            damaged = (op >> 4) % kBooks;
            break;
        default: // a link without a separator
            if (book.SongCount() > 0)
                book.Songs().back()->SharePath = title(in);
            break;
        }
    }

    // Book 0 is not written when it would be damaged: the others are its sources.
    int written[kBooks] = {};
    for (int b = 0; b < kBooks; ++b) {
        if (!books[b].Save(false, false))
            continue; // a title the file cannot hold
        written[b] = books[b].SongCount();
        if (b == damaged && b != 0) {
            QFile f(books[b].Path);
            check(f.open(QIODevice::ReadWrite));
            f.resize(f.size() / 2);
        }
    }
    if (books[0].SongCount() != written[0])
        return 0;

    // Open book 0 as the window does.
    SbProject opened;
    opened.Path = books[0].Path;
    check(opened.Load());
    check(opened.SongCount() == written[0]);
    int asked = 0;
    opened.Link([&](SbProject&, SbProject::LinkKind, int) {
        ++asked;
        return asked > 8 ? SbProject::LinkRepair::Cancel : SbProject::LinkRepair::Continue;
    });
    check(opened.SongCount() == written[0]);
    projecttree::makeTitlesUnique(opened);
    QSet<QString> titles;
    for (const SongPtr& s : opened.Songs())
        titles.insert(s->Title().toCaseFolded());
    check(titles.size() == opened.SongCount());

    // Save it with its links pushed into the other books, and read it back.
    if (!opened.Save(true, false))
        return 0; // a linked text the file cannot hold
    SbProject again;
    again.Path = opened.Path;
    check(again.Load());
    check(again.SongCount() == opened.SongCount());
    for (int i = 0; i < again.SongCount(); ++i)
        check(again.Songs()[size_t(i)]->Title() == opened.Songs()[size_t(i)]->Title());
    return 0;
}
