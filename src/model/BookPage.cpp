/*
 * Keeps a book's paper and pagination as tagged binary records in the project's list of unknown
 * extensions. The getters decode the first readable record with the tag, or give the default
 * value; the setters find the same record and replace its payload, or append a new one. Numbers
 * are stored low byte first, and each reader must match the layout its payload function writes.
 */
#include "BookPage.h"

#include "ExtensionBlock.h"
#include "SbProject.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace bookpage {
namespace {

// Sizes 0 to 4 are accepted by readPaper(); a further paper size needs this count raised, or its
// records are ignored on reading.
constexpr int16_t kPaperSizes = 5; // Letter, A4, A5, Legal, custom

int16_t int16At(const QByteArray& b, int at)
{
    return int16_t(uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8));
}
int32_t int32At(const QByteArray& b, int at)
{
    // Each byte goes through uint8_t, as a signed char of 0xD0 would otherwise spread its sign
    // over the higher bytes. D0 2F 00 00 gives 0x2FD0 = 12240.
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                   uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24);
}
void putInt16(QByteArray& b, int16_t v)
{
    b.append(char(uint16_t(v) & 0xFF)).append(char(uint16_t(v) >> 8));
}
void putInt32(QByteArray& b, int32_t v)
{
    const auto u = uint32_t(v);
    b.append(char(u & 0xFF)).append(char((u >> 8) & 0xFF));
    b.append(char((u >> 16) & 0xFF)).append(char(u >> 24));
}

// The 14 bytes are size (2), width (4), height (4), orientation (2) and unit (2). Sides are in
// 1440ths of an inch, so 12240 is 8.5 inches. A value out of range rejects the whole record;
// nothing is clamped.
std::optional<paper::Paper> readPaper(const QByteArray& b)
{
    if (b.size() != 14)
        return std::nullopt;
    const int16_t size = int16At(b, 0);
    const int32_t width = int32At(b, 2), height = int32At(b, 6);
    const int16_t orientation = int16At(b, 10), unit = int16At(b, 12);
    const auto low = int32_t(paper::MinSideInches * 1440);
    const auto high = int32_t(paper::MaxSideInches * 1440);
    if (size < 0 || size >= kPaperSizes || width < low || width > high || height < low ||
        height > high || (orientation != 0 && orientation != 1) || (unit != 0 && unit != 1))
        return std::nullopt;
    paper::Paper p;
    p.size = paper::Size(size);
    p.width = float(width);
    p.height = float(height);
    p.landscape = orientation == 1;
    p.unit = unit == 1 ? paper::Unit::Millimetres : paper::Unit::Inches;
    return p;
}

QByteArray paperPayload(const paper::Paper& p)
{
    QByteArray b;
    putInt16(b, int16_t(p.size));
    putInt32(b, int32_t(std::lround(p.width)));
    putInt32(b, int32_t(std::lround(p.height)));
    putInt16(b, p.landscape ? 1 : 0);
    putInt16(b, p.unit == paper::Unit::Millimetres ? 1 : 0);
    return b;
}

std::optional<Pagination> readPagination(const QByteArray& b)
{
    if (b.size() != 4)
        return std::nullopt;
    const int32_t flags = int32At(b, 0);
    // A bit outside the two known flags makes the record unreadable, so a setter appends its own
    // record and leaves that one untouched.
    if ((flags & ~(kKeepStanzas | kPageNumbers)) != 0)
        return std::nullopt;
    return Pagination{(flags & kKeepStanzas) != 0, (flags & kPageNumbers) != 0};
}

QByteArray paginationPayload(const Pagination& p)
{
    QByteArray b;
    putInt32(b, (p.keepStanzas ? kKeepStanzas : 0) | (p.pageNumbers ? kPageNumbers : 0));
    return b;
}

// The first record with the tag that reads, with its value.
template <typename Read>
auto find(const ExtensionRecords& records, uint32_t tag, Read read)
    -> std::pair<int, decltype(read(QByteArray()))>
{
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].tag == tag)
            if (auto value = read(records[i].payload))
                return {int(i), value};
    return {-1, std::nullopt};
}

// Here `at` is the index from find(), or -1. An existing record is overwritten even with the
// default, not removed, so an earlier choice can be reset. An equal payload returns before the
// project is touched.
void store(SbProject& project, uint32_t tag, int at, QByteArray payload, bool isDefault)
{
    if (at < 0 && isDefault)
        return; // a book without the record keeps its bytes
    ExtensionRecords records = project.UnknownExtensions();
    if (at >= 0) {
        if (records[size_t(at)].payload == payload)
            return;
        records[size_t(at)].payload = std::move(payload);
    } else {
        records.push_back({tag, std::move(payload)});
    }
    project.setUnknownExtensions(std::move(records));
}

} // namespace

paper::Paper paperOf(const SbProject& project)
{
    return find(project.UnknownExtensions(), extblock::kPageSize, readPaper)
        .second.value_or(paper::Paper());
}

// If the only paper record is unreadable, `at` is -1: a default paper then changes nothing, and
// any other paper is added after the unreadable record, where paperOf() finds it.
void setPaper(SbProject& project, const paper::Paper& paper)
{
    const int at = find(project.UnknownExtensions(), extblock::kPageSize, readPaper).first;
    store(project, extblock::kPageSize, at, paperPayload(paper), paper == paper::Paper());
}

Pagination paginationOf(const SbProject& project)
{
    return find(project.UnknownExtensions(), extblock::kPagination, readPagination)
        .second.value_or(Pagination());
}

void setPagination(SbProject& project, const Pagination& pagination)
{
    const int at = find(project.UnknownExtensions(), extblock::kPagination, readPagination).first;
    store(project, extblock::kPagination, at, paginationPayload(pagination),
          pagination == Pagination());
}

} // namespace bookpage
