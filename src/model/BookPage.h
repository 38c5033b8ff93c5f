#pragma once
#include "base/Paper.h"

class SbProject;

// The book's page choices, kept in the project file's extension block as book-level
// records (ExtensionBlock.h, docs/PROJECT_FORMAT.md) among the records the project
// keeps in file order, so a book's file keeps its bytes:
//
//   "PAGE" (14 bytes): int16 size (0 Letter, 1 A4, 2 A5, 3 Legal, 4 custom), int32
//          width and int32 height in twips (portrait, 2 to 48 inches each), int16
//          orientation (0 portrait, 1 landscape), int16 unit shown (0 in, 1 mm)
//   "PAGN" (4 bytes):  int32 flags, kKeepStanzas | kPageNumbers
//
// The first record of a kind that reads as above holds the value; one that does not
// (another length, a value out of range, an unknown flag) is kept as it is. Setting a
// value rewrites that record in place, or adds one when the value is not the default.
namespace bookpage {

constexpr int kKeepStanzas = 1;
constexpr int kPageNumbers = 2;

// Letter, portrait, when the book has no such record.
paper::Paper paperOf(const SbProject& project);
void setPaper(SbProject& project, const paper::Paper& paper);

struct Pagination
{
    // A stanza stays on one page unless longer than a page; in the book, a
    // two-page song starts on a left-hand page.
    bool keepStanzas = false;
    // Every page of the book document shows its number; the contents and index
    // give page numbers.
    bool pageNumbers = false;
    bool operator==(const Pagination& o) const
    {
        return keepStanzas == o.keepStanzas && pageNumbers == o.pageNumbers;
    }
};
// Both off when the book has no such record (a book from elsewhere); a new book is
// created with keepStanzas on.
Pagination paginationOf(const SbProject& project);
void setPagination(SbProject& project, const Pagination& pagination);

} // namespace bookpage
