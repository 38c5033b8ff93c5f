#pragma once
#include <QString>

class SbProject;
namespace chordpro {
struct ExportResult;
}

// What an export into a folder had done when it stopped early: which files of the
// songbook it wrote (the first songs' in book order) and how many of all.
namespace exportnote {

// "\n\n3 of 10 files were written into 'F' before the export stopped: 0001-A.cho to
// 0003-C.cho." (or "No file was written into 'F'."); empty for an export that
// succeeded or that wrote one file for the whole book.
QString writtenBeforeStop(const SbProject& project, const QString& target,
                          const chordpro::ExportResult& result);

} // namespace exportnote
