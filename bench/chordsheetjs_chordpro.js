#!/usr/bin/env node
// ChordSheetJS over the ChordPro files of a corpus (gen_corpus.py), as one whole
// process, to stand beside `cantorelle-cli import-chordpro` and `export-chordpro`.
//
// usage: node chordsheetjs_chordpro.js parse|format CORPUSDIR [MODULES]
//   parse   read every chordpro/*.cho and parse it with ChordProParser
//   format  the same, then format each song with ChordProFormatter
// MODULES is the node_modules folder that holds chordsheetjs (default: the
// CHORDSHEETJS_MODULES variable, else ./node/node_modules beside this script).
// Prints one JSON line: songs, chords, failures and the in-process time.
'use strict';
const fs = require('fs');
const path = require('path');

const [mode, dir, modules] = process.argv.slice(2);
if (!['parse', 'format'].includes(mode) || !dir) {
  process.stderr.write('usage: node chordsheetjs_chordpro.js parse|format CORPUSDIR [MODULES]\n');
  process.exit(2);
}
const moduleDir = modules ? path.resolve(modules) : undefined;
const moduleRoot = moduleDir || process.env.CHORDSHEETJS_MODULES || path.join(__dirname, 'node', 'node_modules');
const ChordSheetJS = require(path.join(moduleRoot, 'chordsheetjs'));

const t0 = process.hrtime.bigint();
const folder = path.join(dir, 'chordpro');
const files = fs.readdirSync(folder).filter((f) => f.endsWith('.cho')).sort();
let chords = 0; let failures = 0; let bytesOut = 0;
for (const f of files) {
  try {
    const song = new ChordSheetJS.ChordProParser().parse(fs.readFileSync(path.join(folder, f), 'utf8'));
    for (const line of song.lines) for (const item of line.items) if (item.chords) chords += 1;
    if (mode === 'format') bytesOut += new ChordSheetJS.ChordProFormatter().format(song).length;
  } catch (e) {
    failures += 1;
  }
}
const secs = Number(process.hrtime.bigint() - t0) / 1e9;
process.stdout.write(JSON.stringify({ mode, songs: files.length, chords, failures, chars_out: bytesOut,
  in_process_s: +secs.toFixed(4) }) + '\n');
process.exit(failures ? 1 : 0);
