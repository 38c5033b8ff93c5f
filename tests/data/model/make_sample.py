#!/usr/bin/env python3
"""Writes sample.sgb, the songbook the model tests read.

It is written here, independently of the program's own writer, straight from the
file layout: magic, version, title, layouts, songs, settings, five fonts; little-
endian; texts in Windows-1252 with int32 lengths (int16 in layout records);
booleans as -1/0.

    python3 make_sample.py   (from this folder)
"""
import struct

def text32(s):
    b = s.encode('cp1252') if isinstance(s, str) else s
    return struct.pack('<i', len(b)) + b

def text16(s):
    b = s.encode('cp1252') if isinstance(s, str) else s
    return struct.pack('<h', len(b)) + b

def boolean(v):
    return struct.pack('<h', -1 if v else 0)

def code(steps, semis):
    # A coded root: U+2039 "~" D SS U+203A, bytes 8B .. 9B in Windows-1252.
    return b'\x8b~%d%02d\x9b' % (steps, semis)

def layout(title, chords, share=b'', date=0.0):
    out = text16(title)
    for i in range(51):
        out += text16(chords.get(i, b''))
    return out + text16(share) + struct.pack('<d', date)

def song(title, rtf, copyright, share=b'', date=0.0):
    return text32(title) + text32(rtf) + text32(copyright) + text32(share) + struct.pack('<d', date)

def font(name, desc, bold, italic, underline, size, color):
    return (text32(name) + text32(desc) + boolean(bold) + boolean(italic) + boolean(underline)
            + struct.pack('<hi', size, color))

rtf_a = open('song-a.rtf', 'rb').read()
rtf_b = open('song-b.rtf', 'rb').read()

layouts = [
    layout('Layout1', {0: code(0, 0), 1: code(1, 2) + b'm', 4: code(4, 7) + b'7', 35: code(5, 9) + b'm7/' + code(4, 7)}),
    layout('Minor', {0: code(5, 9) + b'm'}, share='/srv/songs/master.sgb\x80Minor master'.encode('latin-1'), date=45000.25),
    layout('Empty', {}),
]
songs = [
    song('Amazing Grace', rtf_a, '\u00a9 1998 Mara Voss'),
    song('K\u00f6nig \u2013 Psalm 23', rtf_b, '', share='/srv/songs/master.sgb\x80Psalm 23'.encode('latin-1'), date=44927.5),
    song('Blank', b'', ''),
]

data = b'/Zelvo Software/Cantorelle/' + struct.pack('<i', 20106)
data += text32('Hymns & Carols')
data += struct.pack('<i', len(layouts)) + b''.join(layouts)
data += struct.pack('<i', len(songs)) + b''.join(songs)
data += text32('Contents of the book')
data += struct.pack('<h', 3)
data += struct.pack('<6f', 0.75, 0.5, 1.25, 1.0, 0.1, 0.2)
data += boolean(False)
data += text32('Printed for the choir \u2022 2026')
data += boolean(True)
data += font('Times New Roman', 'Default font for new songs', False, False, False, 18, 0)
data += font('Georgia', 'Contents heading font', True, True, True, 24, 0x00336699)
data += font('Arial', 'Contents font', False, True, False, 11, 0)
data += font('Times New Roman', 'Song title font', True, False, True, 24, 0x00FF0000)
data += font('Arial', 'Chord font', True, False, False, 14, 255)
open('sample.sgb', 'wb').write(data)
