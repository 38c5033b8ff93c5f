// Song texts come from project files, the clipboard and other programs' RTF: the
// song sheet layout and rendering must take any of them without crashing or
// hanging. The first byte picks the mode (chords or not, printer or preview, narrow
// or wide margins); the rest is the song's RTF as Windows-1252 bytes.
#include "HeadlessGuiApp.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "output/FixedMetricsSurface.h"
#include "output/RenderSong.h"
#include "output/SongLayout.h"
#include "output/SongLists.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication("fuzz_song_sheet");
    if (size == 0 || size > 32768)
        return 0;
    const uint8_t mode = data[0];
    SbProject project;
    if (mode & 4) {
        project.sLeftMargin = project.sRightMargin = 4.0f; // half an inch of line
        project.sChordSpace = 0;
    }
    project.tFooterText = (mode & 8) ? QStringLiteral("Footer") : QString();
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Fuzz"));
    song->setText(win1252::toUnicode(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    song->setCopyright((mode & 16) ? QStringLiteral("(c)") : QString());
    project.AddNewSong(song);

    FixedMetricsSurface surface;
    const SongLayout layout = LayoutSong(project, *song, surface, (mode & 1) != 0);
    RenderPlacement placement;
    placement.printer = (mode & 2) == 0;
    placement.scale = (mode & 32) ? 0.25f : 1.0f;
    (void)RenderSong(layout, project, surface, placement);
    if (mode & 64)
        (void)PrintIndex(project, surface);
    return 0;
}
