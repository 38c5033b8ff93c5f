// Chord diagrams drawn with lines, discs and text, so the preview, the printer and
// the PDF draw them alike.
#include "ChordDiagramBlock.h"

#include "DrawingSurface.h"
#include "chords/ChordDiagrams.h"
#include "model/SbFont.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t Black = 0;
constexpr float NameRow = 260;   // the chord's name above its diagram
constexpr float MarkRow = 150;   // open and silent string marks above the nut
constexpr float StringGap = 130; // between strings
constexpr float FretGap = 160;   // between frets
constexpr int FretsShown = 5;
constexpr float LabelWidth = 260; // the "5fr" label left of a diagram up the neck
constexpr float CellGap = 160;
constexpr float WhiteKey = 110; // keyboard
constexpr float KeyboardHeight = 480;

int octavesFor(const ChordDiagram& d)
{
    int top = 0;
    for (int k : d.keys)
        top = std::max(top, k);
    return top / 12 + 1;
}

float fretboardWidth(DiagramInstrument instrument)
{
    return (instrument == DiagramInstrument::Ukulele ? 3 : 5) * StringGap;
}

bool isBlackKey(int key)
{
    const int pc = key % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

// The white keys before a key, and its x inside the keyboard.
float keyCentre(int key)
{
    static constexpr int WhiteIndex[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    const int white = (key / 12) * 7 + WhiteIndex[key % 12];
    return isBlackKey(key) ? float(white) * WhiteKey : (float(white) + 0.5f) * WhiteKey;
}

using Lines = std::vector<DrawingSurface::Line>;

// The lines go into lines, drawn in one call for the whole block; dots and labels are
// drawn at once.
void drawFretted(const ChordDiagram& d, DiagramInstrument instrument, DrawingSurface& s, float x,
                 float y, float scale, Lines& lines)
{
    const int strings = int(d.frets.size());
    int high = 0, low = 99;
    for (int f : d.frets)
        if (f > 0) {
            high = std::max(high, f);
            low = std::min(low, f);
        }
    // Up the neck when the fingering does not fit the first frets shown.
    const int first = high > FretsShown ? low : 1;
    const float gridX = x + LabelWidth * scale;
    const float gridY = y + (NameRow + MarkRow) * scale;
    const float width = fretboardWidth(instrument) * scale;
    for (int i = 0; i < strings; ++i) {
        const float sx = gridX + float(i) * StringGap * scale;
        lines.push_back({sx, gridY, sx, gridY + FretsShown * FretGap * scale});
    }
    for (int f = 0; f <= FretsShown; ++f) {
        const float fy = gridY + float(f) * FretGap * scale;
        lines.push_back({gridX, fy, gridX + width, fy});
    }
    if (first == 1) { // the nut, drawn thick
        s.fillRect(gridX, gridY - 30 * scale, width, 30 * scale, Black);
    } else {
        s.setPosition(x, gridY);
        s.print(QString::number(first) + QStringLiteral("fr"), false);
    }
    const float radius = StringGap * 0.38f * scale;
    for (int i = 0; i < strings; ++i) {
        const float sx = gridX + float(i) * StringGap * scale;
        const int f = d.frets[size_t(i)];
        if (f > 0) {
            const float fy = gridY + (float(f - first) + 0.5f) * FretGap * scale;
            s.fillCircle(sx, fy, radius, Black);
        } else {
            // "o" over an open string, "x" over a silent one, as letters: a PDF holds a
            // letter in a few bytes where a drawn ring takes a path.
            const QString mark = f == 0 ? QStringLiteral("o") : QStringLiteral("x");
            s.setPosition(sx - s.textWidth(mark) / 2, gridY - MarkRow * scale);
            s.print(mark, false);
        }
    }
}

void drawKeyboard(const ChordDiagram& d, DrawingSurface& s, float x, float y, float scale,
                  Lines& lines)
{
    const int octaves = octavesFor(d);
    const int whites = octaves * 7;
    const float top = y + NameRow * scale;
    const float h = KeyboardHeight * scale;
    const float w = WhiteKey * scale;
    lines.push_back({x, top, x + float(whites) * w, top});
    lines.push_back({x, top + h, x + float(whites) * w, top + h});
    for (int i = 0; i <= whites; ++i)
        lines.push_back({x + float(i) * w, top, x + float(i) * w, top + h});
    // Black keys as outlined narrow keys over the upper part.
    const float bw = w * 0.6f, bh = h * 0.6f;
    for (int k = 0; k < octaves * 12; ++k) {
        if (!isBlackKey(k))
            continue;
        const float cx = x + keyCentre(k) * scale;
        s.fillRect(cx - bw / 2, top, bw, bh, Black);
    }
    const float radius = w * 0.3f;
    for (int k : d.keys) {
        const float cx = x + keyCentre(k) * scale;
        // A dot on a black key is drawn white on black, so it shows as a ring.
        const float cy = isBlackKey(k) ? top + bh - radius * 1.6f : top + h - radius * 1.8f;
        s.fillCircle(cx, cy, radius, isBlackKey(k) ? 0xFFFFFF : Black);
        if (isBlackKey(k))
            s.fillCircle(cx, cy, radius * 0.6f, Black);
    }
}

} // namespace

float ChordDiagramBlock::height() const
{
    if (diagrams.empty())
        return 0;
    const int rows = int((diagrams.size() + size_t(perRow) - 1) / size_t(perRow));
    return float(rows) * cellHeight;
}

ChordDiagramBlock makeChordDiagrams(const std::vector<QString>& chordNames,
                                    DiagramInstrument instrument, float printableWidth)
{
    ChordDiagramBlock block;
    block.instrument = instrument;
    if (instrument == DiagramInstrument::None)
        return block;
    std::vector<QString> seen;
    int widestOctaves = 1;
    for (const QString& name : chordNames) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            continue;
        seen.push_back(name);
        ChordDiagram d;
        d.name = name;
        if (instrument == DiagramInstrument::Keyboard) {
            const auto tones = chorddiagram::chordTones(name);
            if (!tones)
                continue;
            d.keys = chorddiagram::keyboardKeys(*tones);
            widestOctaves = std::max(widestOctaves, octavesFor(d));
        } else {
            const auto frets = chorddiagram::fingering(name, instrument);
            if (!frets)
                continue;
            d.frets = *frets;
        }
        block.diagrams.push_back(std::move(d));
    }
    if (instrument == DiagramInstrument::Keyboard) {
        block.cellWidth = float(widestOctaves * 7) * WhiteKey + CellGap;
        block.cellHeight = NameRow + KeyboardHeight + CellGap;
    } else {
        block.cellWidth = LabelWidth + fretboardWidth(instrument) + CellGap;
        block.cellHeight = NameRow + MarkRow + FretsShown * FretGap + CellGap;
    }
    block.perRow = std::max(1, int(printableWidth / block.cellWidth));
    return block;
}

void drawChordDiagrams(const ChordDiagramBlock& block, DrawingSurface& surface,
                       const SbFont& chordFont, float left, float top, float scale)
{
    Lines lines;
    for (size_t i = 0; i < block.diagrams.size(); ++i) {
        const ChordDiagram& d = block.diagrams[i];
        const float x = left + float(i % size_t(block.perRow)) * block.cellWidth * scale;
        const float y = top + float(i / size_t(block.perRow)) * block.cellHeight * scale;
        SetFont(chordFont, surface);
        surface.setFontSize(std::min(surface.fontSize(), 10.0f) * scale);
        surface.setForeColor(Black);
        const float nameX =
            block.instrument == DiagramInstrument::Keyboard ? x : x + LabelWidth * scale;
        surface.setPosition(nameX, y);
        surface.print(d.name, false);
        surface.setFont(QStringLiteral("Arial"), 8 * scale);
        if (block.instrument == DiagramInstrument::Keyboard)
            drawKeyboard(d, surface, x, y, scale, lines);
        else
            drawFretted(d, block.instrument, surface, x, y, scale, lines);
    }
    surface.drawLines(lines, Black);
}
