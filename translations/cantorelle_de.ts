<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Autosave</name>
    <message>
        <source>Cantorelle could not create an Autosave copy of &apos;%1&apos;.

%2</source>
        <translation>Cantorelle konnte keine automatische Sicherungskopie von „%1“ anlegen.

%2</translation>
    </message>
    <message>
        <source>No autosave folder is set.</source>
        <translation>Es ist kein Ordner für die automatische Sicherung festgelegt.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; belongs to the program and is never written; choose another folder for the autosave copies.</source>
        <translation>Der Ordner „%1“ gehört zum Programm und wird nie beschrieben; wählen Sie einen anderen Ordner für die Sicherungskopien.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>BookPdf</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Overheads</source>
        <translation>Folien</translation>
    </message>
</context>
<context>
    <name>BookSetup</name>
    <message>
        <source>The left and right margins leave %1 inches for the text; they must leave at least %2 inch.</source>
        <translation>Der linke und der rechte Rand lassen %1 Zoll für den Text; es müssen mindestens %2 Zoll bleiben.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2.</source>
        <translation>%1: %2 ist darin nicht möglich.</translation>
    </message>
    <message>
        <source>table of contents heading</source>
        <translation>Überschrift des Inhaltsverzeichnisses</translation>
    </message>
    <message>
        <source>footer text</source>
        <translation>Fußzeilentext</translation>
    </message>
    <message>
        <source>Page margins must be numeric values between 0.1 and 4 inches.</source>
        <translation>Die Seitenränder müssen Zahlen zwischen 0.1 und 4 Zoll sein.</translation>
    </message>
    <message>
        <source>Page margins cannot be less than 0.1 inches</source>
        <translation>Die Seitenränder dürfen nicht kleiner als 0.1 Zoll sein</translation>
    </message>
    <message>
        <source>Page margins cannot be greater than 4 inches</source>
        <translation>Die Seitenränder dürfen nicht größer als 4 Zoll sein</translation>
    </message>
    <message>
        <source>between %1 and %2 millimetres</source>
        <translation>zwischen %1 und %2 Millimetern</translation>
    </message>
    <message>
        <source>between %1 and %2 inches</source>
        <translation>zwischen %1 und %2 Zoll</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Die Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Die Höhe</translation>
    </message>
    <message>
        <source>The paper&apos;s %1 must be a number %2.</source>
        <translation>%1 des Papiers muss eine Zahl %2 sein.</translation>
    </message>
    <message>
        <source>The top and bottom margins leave %1 inches for the text; they must leave at least %2 inch.</source>
        <translation>Der obere und der untere Rand lassen %1 Zoll für den Text; es müssen mindestens %2 Zoll bleiben.</translation>
    </message>
    <message>
        <source>Number of columns must be an integer value between 1 and 4.</source>
        <translation>Die Anzahl der Spalten muss eine ganze Zahl zwischen 1 und 4 sein.</translation>
    </message>
    <message>
        <source>Table of contents must have at least one column</source>
        <translation>Das Inhaltsverzeichnis muss mindestens eine Spalte haben</translation>
    </message>
    <message>
        <source>Table of contents can only have four columns</source>
        <translation>Das Inhaltsverzeichnis kann höchstens vier Spalten haben</translation>
    </message>
    <message>
        <source>Line break must be a value between 0.01 and 0.5 inches.</source>
        <translation>Der Zeilenabstand muss zwischen 0.01 und 0.5 Zoll liegen.</translation>
    </message>
    <message>
        <source>Line break cannot be less than 0.01 inches.</source>
        <translation>Der Zeilenabstand darf nicht kleiner als 0.01 Zoll sein.</translation>
    </message>
    <message>
        <source>Line break cannot be greater than 0.5 inches.</source>
        <translation>Der Zeilenabstand darf nicht größer als 0.5 Zoll sein.</translation>
    </message>
    <message>
        <source>Chord space must be a value between 0.1 and 1 inches.</source>
        <translation>Der Akkordabstand muss zwischen 0.1 und 1 Zoll liegen.</translation>
    </message>
    <message>
        <source>Chord space cannot be less than 0.1 inches.</source>
        <translation>Der Akkordabstand darf nicht kleiner als 0.1 Zoll sein.</translation>
    </message>
    <message>
        <source>Chord space cannot be greater than 1 inch.</source>
        <translation>Der Akkordabstand darf nicht größer als 1 Zoll sein.</translation>
    </message>
    <message>
        <source>name of the contents heading font</source>
        <translation>der Schriftname der Inhaltsüberschrift</translation>
    </message>
    <message>
        <source>name of the contents font</source>
        <translation>der Schriftname des Inhaltsverzeichnisses</translation>
    </message>
    <message>
        <source>name of the chord font</source>
        <translation>der Schriftname der Akkorde</translation>
    </message>
    <message>
        <source>name of the song title font</source>
        <translation>der Schriftname der Liedtitel</translation>
    </message>
    <message>
        <source>name of the default song font</source>
        <translation>der Schriftname der Standardschrift für Lieder</translation>
    </message>
</context>
<context>
    <name>ChordDisplay</name>
    <message>
        <source>%1: %2, %3 in the key of %4</source>
        <translation>%1: %2, %3 in der Tonart %4</translation>
    </message>
    <message>
        <source>The capo fret must be a whole number from 0 (no capo) to 11.</source>
        <translation>Der Kapodaster-Bund muss eine ganze Zahl von 0 (kein Kapodaster) bis 11 sein.</translation>
    </message>
</context>
<context>
    <name>ChordDisplayControls</name>
    <message>
        <source>Semitones to move the chords for this output</source>
        <translation>Halbtöne, um die die Akkorde für diese Ausgabe verschoben werden</translation>
    </message>
    <message>
        <source>Each song&apos;s own</source>
        <translation>Wie im Lied</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Fret %1</source>
        <translation>%1. Bund</translation>
    </message>
    <message>
        <source>Show the shapes played with a capo at this fret</source>
        <translation>Die Griffe zeigen, die mit Kapodaster in diesem Bund gespielt werden</translation>
    </message>
    <message>
        <source>Sounding chords too</source>
        <translation>Auch klingende Akkorde</translation>
    </message>
    <message>
        <source>Set the sounding chord small beside each capo shape</source>
        <translation>Den klingenden Akkord klein neben jeden Kapodaster-Griff setzen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Roman numerals</source>
        <translation>Römische Stufen</translation>
    </message>
    <message>
        <source>F# for Gb</source>
        <translation>F# statt Gb</translation>
    </message>
    <message>
        <source>Spell the key of G flat with sharps</source>
        <translation>Die Tonart Ges mit Kreuzen schreiben (als Fis)</translation>
    </message>
    <message>
        <source>No diagrams</source>
        <translation>Keine Griffbilder</translation>
    </message>
    <message>
        <source>Guitar diagrams</source>
        <translation>Gitarrengriffe</translation>
    </message>
    <message>
        <source>Ukulele diagrams</source>
        <translation>Ukulelengriffe</translation>
    </message>
    <message>
        <source>Keyboard diagrams</source>
        <translation>Klaviergriffe</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <source>Chord notation</source>
        <translation>Akkordschreibweise</translation>
    </message>
    <message>
        <source>Chord diagrams</source>
        <translation>Griffbilder</translation>
    </message>
</context>
<context>
    <name>ChordLayout</name>
    <message>
        <source>No chord</source>
        <translation>Kein Akkord</translation>
    </message>
    <message>
        <source>Chord grid</source>
        <translation>Akkordraster</translation>
    </message>
    <message>
        <source>Chord of the button</source>
        <translation>Akkord der Schaltfläche</translation>
    </message>
</context>
<context>
    <name>ChordProCommands</name>
    <message>
        <source>ChordPro files (*.cho *.chopro *.chordpro *.crd *.pro);;Text files (*.txt);;All files (*)</source>
        <translation>ChordPro-Dateien (*.cho *.chopro *.chordpro *.crd *.pro);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import ChordPro</source>
        <translation>ChordPro importieren</translation>
    </message>
    <message>
        <source>The files hold no song.</source>
        <translation>Die Dateien enthalten kein Lied.</translation>
    </message>
    <message>
        <source>Export each song to a file of its own?

Yes writes one file per song into a folder; No writes the whole songbook into one file.</source>
        <translation>Jedes Lied in eine eigene Datei exportieren?

Ja schreibt eine Datei je Lied in einen Ordner; Nein schreibt das ganze Liederbuch in eine Datei.</translation>
    </message>
    <message>
        <source>Export to ChordPro</source>
        <translation>Nach ChordPro exportieren</translation>
    </message>
    <message>
        <source>Cantorelle could not export the songbook.

%1</source>
        <translation>Cantorelle konnte das Liederbuch nicht exportieren.

%1</translation>
    </message>
    <message>
        <source>1 song was exported to %1.</source>
        <translation>1 Lied wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 songs were exported to %2.</source>
        <translation>%1 Lieder wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Cantorelle could not import the ChordPro files; no song was added.

%1</source>
        <translation>Cantorelle konnte die ChordPro-Dateien nicht importieren; es wurde kein Lied hinzugefügt.

%1</translation>
    </message>
</context>
<context>
    <name>ChordProFiles</name>
    <message>
        <source>1 song was imported.</source>
        <translation>1 Lied wurde importiert.</translation>
    </message>
    <message>
        <source>%1 songs were imported.</source>
        <translation>%1 Lieder wurden importiert.</translation>
    </message>
    <message>
        <source>a ChordPro file</source>
        <translation>eine ChordPro-Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was imported as &apos;%2&apos;: the songbook already has a song of that title.</source>
        <translation>„%1“ wurde als „%2“ importiert: Das Liederbuch hat schon ein Lied mit diesem Titel.</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ChordProParse</name>
    <message>
        <source>the character &apos;%1&apos; (U+%2) marks chords and layouts in a song and cannot stand in its text</source>
        <translation>das Zeichen „%1“ (U+%2) kennzeichnet Akkorde und Layouts in einem Lied und darf nicht in seinem Text stehen</translation>
    </message>
    <message>
        <source>the control character U+%1 cannot stand in a song</source>
        <translation>das Steuerzeichen U+%1 darf nicht in einem Lied stehen</translation>
    </message>
    <message>
        <source>the character U+%1 cannot stand in a song</source>
        <translation>das Zeichen U+%1 darf nicht in einem Lied stehen</translation>
    </message>
    <message>
        <source>the %1 cannot hold %2: the songbook file cannot hold it</source>
        <translation>%1 darf %2 nicht enthalten: Die Liederbuchdatei kann es nicht speichern</translation>
    </message>
    <message>
        <source>{key: %1} comes in as the key of %2: the songbook has no layout for minor keys</source>
        <translation>{key: %1} wird als Tonart %2 übernommen: Das Liederbuch hat kein Layout für Molltonarten</translation>
    </message>
    <message>
        <source>song %1</source>
        <translation>Lied %1</translation>
    </message>
    <message>
        <source>song %1 (&apos;%2&apos;)</source>
        <translation>Lied %1 („%2“)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>chord name</source>
        <translation>der Akkordname</translation>
    </message>
    <message>
        <source>title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>das Copyright</translation>
    </message>
</context>
<context>
    <name>CommandHints</name>
    <message>
        <source>Create a new songbook.</source>
        <translation>Ein neues Liederbuch anlegen.</translation>
    </message>
    <message>
        <source>Open a songbook file.</source>
        <translation>Eine Liederbuchdatei öffnen.</translation>
    </message>
    <message>
        <source>Save the songbook.</source>
        <translation>Das Liederbuch speichern.</translation>
    </message>
    <message>
        <source>Save the songbook under a new name.</source>
        <translation>Das Liederbuch unter einem neuen Namen speichern.</translation>
    </message>
    <message>
        <source>Set the songbook&apos;s margins, fonts, footer and contents.</source>
        <translation>Ränder, Schriften, Fußzeile und Inhaltsverzeichnis des Liederbuchs festlegen.</translation>
    </message>
    <message>
        <source>Print song sheets, overheads, the contents and the index.</source>
        <translation>Liedblätter, Folien, Inhaltsverzeichnis und Register drucken.</translation>
    </message>
    <message>
        <source>Save the songbook&apos;s pages as a PDF file.</source>
        <translation>Die Seiten des Liederbuchs als PDF-Datei speichern.</translation>
    </message>
    <message>
        <source>Close the song window.</source>
        <translation>Das Liedfenster schließen.</translation>
    </message>
    <message>
        <source>Close the songbook.</source>
        <translation>Das Liederbuch schließen.</translation>
    </message>
    <message>
        <source>Close the songbook and quit Cantorelle.</source>
        <translation>Das Liederbuch schließen und Cantorelle beenden.</translation>
    </message>
    <message>
        <source>Undo the last change to the song.</source>
        <translation>Die letzte Änderung am Lied rückgängig machen.</translation>
    </message>
    <message>
        <source>Redo the change last undone.</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen.</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard.</source>
        <translation>Die Auswahl in die Zwischenablage verschieben.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Die Auswahl in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text at the caret.</source>
        <translation>Den Text der Zwischenablage an der Schreibmarke einfügen.</translation>
    </message>
    <message>
        <source>Select the whole song.</source>
        <translation>Das ganze Lied markieren.</translation>
    </message>
    <message>
        <source>Add a new song to the songbook.</source>
        <translation>Dem Liederbuch ein neues Lied hinzufügen.</translation>
    </message>
    <message>
        <source>Copy or link songs from another songbook.</source>
        <translation>Lieder aus einem anderen Liederbuch kopieren oder verknüpfen.</translation>
    </message>
    <message>
        <source>Add the songs of ChordPro files to the songbook.</source>
        <translation>Die Lieder aus ChordPro-Dateien dem Liederbuch hinzufügen.</translation>
    </message>
    <message>
        <source>Show or change the song&apos;s link to another songbook.</source>
        <translation>Die Verknüpfung des Liedes mit einem anderen Liederbuch anzeigen oder ändern.</translation>
    </message>
    <message>
        <source>Set the fret of the song&apos;s capo.</source>
        <translation>Den Bund des Kapodasters für das Lied festlegen.</translation>
    </message>
    <message>
        <source>Rename the song.</source>
        <translation>Das Lied umbenennen.</translation>
    </message>
    <message>
        <source>Delete the song from the songbook.</source>
        <translation>Das Lied aus dem Liederbuch löschen.</translation>
    </message>
    <message>
        <source>Show the song&apos;s pages as they will print.</source>
        <translation>Die Seiten des Liedes so zeigen, wie sie gedruckt werden.</translation>
    </message>
    <message>
        <source>Show every page of the book as it will print.</source>
        <translation>Jede Seite des Buches so zeigen, wie sie gedruckt wird.</translation>
    </message>
    <message>
        <source>Make and change the book&apos;s set lists.</source>
        <translation>Die Setlisten des Buches anlegen und ändern.</translation>
    </message>
    <message>
        <source>Show the set list&apos;s pages as they will print.</source>
        <translation>Die Seiten der Setlist so zeigen, wie sie gedruckt werden.</translation>
    </message>
    <message>
        <source>Print the set list as one document.</source>
        <translation>Die Setlist als ein Dokument drucken.</translation>
    </message>
    <message>
        <source>Save the set list as one PDF file.</source>
        <translation>Die Setlist als eine PDF-Datei speichern.</translation>
    </message>
    <message>
        <source>Rename the selected set list.</source>
        <translation>Die ausgewählte Setlist umbenennen.</translation>
    </message>
    <message>
        <source>Delete the selected set list.</source>
        <translation>Die ausgewählte Setlist löschen.</translation>
    </message>
    <message>
        <source>Add a new chord layout to the songbook.</source>
        <translation>Dem Liederbuch ein neues Akkordlayout hinzufügen.</translation>
    </message>
    <message>
        <source>Copy or link chord layouts from another songbook.</source>
        <translation>Akkordlayouts aus einem anderen Liederbuch kopieren oder verknüpfen.</translation>
    </message>
    <message>
        <source>Show or change the layout&apos;s link to another songbook.</source>
        <translation>Die Verknüpfung des Layouts mit einem anderen Liederbuch anzeigen oder ändern.</translation>
    </message>
    <message>
        <source>Rename the chord layout.</source>
        <translation>Das Akkordlayout umbenennen.</translation>
    </message>
    <message>
        <source>Delete the chord layout from the songbook.</source>
        <translation>Das Akkordlayout aus dem Liederbuch löschen.</translation>
    </message>
    <message>
        <source>Clear the chord grid&apos;s selection.</source>
        <translation>Die Auswahl im Akkordraster aufheben.</translation>
    </message>
    <message>
        <source>Choose the font of the selection.</source>
        <translation>Die Schrift der Auswahl wählen.</translation>
    </message>
    <message>
        <source>Align the paragraph to the left.</source>
        <translation>Den Absatz linksbündig ausrichten.</translation>
    </message>
    <message>
        <source>Align the paragraph to the right.</source>
        <translation>Den Absatz rechtsbündig ausrichten.</translation>
    </message>
    <message>
        <source>Center the paragraph.</source>
        <translation>Den Absatz zentrieren.</translation>
    </message>
    <message>
        <source>Indent the paragraph further.</source>
        <translation>Den Absatz weiter einrücken.</translation>
    </message>
    <message>
        <source>Indent the paragraph less.</source>
        <translation>Den Absatz weniger weit einrücken.</translation>
    </message>
    <message>
        <source>Insert the chord selected in the grid at the caret.</source>
        <translation>Den im Raster ausgewählten Akkord an der Schreibmarke einfügen.</translation>
    </message>
    <message>
        <source>Insert an empty chord at the caret.</source>
        <translation>Einen leeren Akkord an der Schreibmarke einfügen.</translation>
    </message>
    <message>
        <source>Insert a marker that changes the chord layout and key.</source>
        <translation>Eine Marke einfügen, die Akkordlayout und Tonart wechselt.</translation>
    </message>
    <message>
        <source>Start a new page at the caret.</source>
        <translation>An der Schreibmarke eine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>Move the chords of the selection up or down.</source>
        <translation>Die Akkorde der Auswahl nach oben oder unten transponieren.</translation>
    </message>
    <message>
        <source>Change fonts across all songs at once.</source>
        <translation>Die Schriften aller Lieder auf einmal ändern.</translation>
    </message>
    <message>
        <source>Set the order of the songs in the songbook.</source>
        <translation>Die Reihenfolge der Lieder im Liederbuch festlegen.</translation>
    </message>
    <message>
        <source>Make a song of chord lines over lyric lines from a word processor.</source>
        <translation>Aus Akkordzeilen über Textzeilen aus einer Textverarbeitung ein Lied machen.</translation>
    </message>
    <message>
        <source>Save the songs&apos; lyrics as a text document.</source>
        <translation>Die Liedtexte als Textdokument speichern.</translation>
    </message>
    <message>
        <source>Save the songs with their chords as a text document.</source>
        <translation>Die Lieder mit ihren Akkorden als Textdokument speichern.</translation>
    </message>
    <message>
        <source>Save the songs as ChordPro files.</source>
        <translation>Die Lieder als ChordPro-Dateien speichern.</translation>
    </message>
    <message>
        <source>Make linked songs and layouts the songbook&apos;s own.</source>
        <translation>Verknüpfte Lieder und Layouts fest in das Liederbuch übernehmen.</translation>
    </message>
    <message>
        <source>Set autosave and start-up options.</source>
        <translation>Optionen für automatisches Speichern und den Programmstart festlegen.</translation>
    </message>
    <message>
        <source>Arrange the windows one above another.</source>
        <translation>Die Fenster untereinander anordnen.</translation>
    </message>
    <message>
        <source>Arrange the windows side by side.</source>
        <translation>Die Fenster nebeneinander anordnen.</translation>
    </message>
    <message>
        <source>Arrange the windows overlapping.</source>
        <translation>Die Fenster überlappend anordnen.</translation>
    </message>
    <message>
        <source>Line up the minimized windows.</source>
        <translation>Die minimierten Fenster aufreihen.</translation>
    </message>
    <message>
        <source>Show the help.</source>
        <translation>Die Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show a tip on using Cantorelle.</source>
        <translation>Einen Tipp zur Arbeit mit Cantorelle anzeigen.</translation>
    </message>
    <message>
        <source>Show Cantorelle&apos;s version and its maker.</source>
        <translation>Version und Hersteller von Cantorelle anzeigen.</translation>
    </message>
    <message>
        <source>Make the selection bold.</source>
        <translation>Die Auswahl fett formatieren.</translation>
    </message>
    <message>
        <source>Make the selection italic.</source>
        <translation>Die Auswahl kursiv formatieren.</translation>
    </message>
    <message>
        <source>Underline the selection.</source>
        <translation>Die Auswahl unterstreichen.</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Book setup...</source>
        <translation>Liederbuch ein&amp;richten...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close song</source>
        <translation>Lied s&amp;chließen</translation>
    </message>
    <message>
        <source>Close &amp;project</source>
        <translation>Projekt schl&amp;ießen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Songs</source>
        <translation>&amp;Lieder</translation>
    </message>
    <message>
        <source>Add &amp;new</source>
        <translation>&amp;Neu hinzufügen</translation>
    </message>
    <message>
        <source>Load from &amp;file...</source>
        <translation>Aus &amp;Datei laden...</translation>
    </message>
    <message>
        <source>&amp;Import ChordPro...</source>
        <translation>ChordPro &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Link information...</source>
        <translation>&amp;Verknüpfung...</translation>
    </message>
    <message>
        <source>&amp;Capo...</source>
        <translation>&amp;Kapodaster...</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Vor&amp;schau</translation>
    </message>
    <message>
        <source>&amp;Book view</source>
        <translation>&amp;Buchansicht</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>La&amp;youts</translation>
    </message>
    <message>
        <source>Deselect &amp;chord</source>
        <translation>Akkordauswahl &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>&amp;Left align</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>&amp;Right align</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Indent</source>
        <translation>&amp;Einrücken</translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation>&amp;Ausrücken</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Chord</source>
        <translation>&amp;Akkord</translation>
    </message>
    <message>
        <source>Empt&amp;y chord</source>
        <translation>&amp;Leerer Akkord</translation>
    </message>
    <message>
        <source>&amp;Layout marker...</source>
        <translation>Layout&amp;marke...</translation>
    </message>
    <message>
        <source>&amp;Page break</source>
        <translation>&amp;Seitenumbruch</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Transpose...</source>
        <translation>&amp;Transponieren...</translation>
    </message>
    <message>
        <source>Adjust &amp;Fonts...</source>
        <translation>&amp;Schriften anpassen...</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhaltsverzeichnis...</translation>
    </message>
    <message>
        <source>&amp;Import song from word processor...</source>
        <translation>Lied aus Text&amp;verarbeitung importieren...</translation>
    </message>
    <message>
        <source>&amp;Save lyrics to text document...</source>
        <translation>Liedtexte als Text&amp;dokument speichern...</translation>
    </message>
    <message>
        <source>Con&amp;vert to text document...</source>
        <translation>In Textdokument &amp;umwandeln...</translation>
    </message>
    <message>
        <source>&amp;Export to ChordPro...</source>
        <translation>Nach &amp;ChordPro exportieren...</translation>
    </message>
    <message>
        <source>Break &amp;links...</source>
        <translation>Verknüpfungen auf&amp;heben...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Tile &amp;horizontally</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;vertically</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Arrange icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tip of the day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>&amp;About Cantorelle...</source>
        <translation>Ü&amp;ber Cantorelle...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert layout marker...</source>
        <translation>Layoutmarke einfügen...</translation>
    </message>
    <message>
        <source>Insert page break</source>
        <translation>Seitenumbruch einfügen</translation>
    </message>
    <message>
        <source>Transpose selection...</source>
        <translation>Auswahl transponieren...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Add new song</source>
        <translation>Neues Lied hinzufügen</translation>
    </message>
    <message>
        <source>Add new layout</source>
        <translation>Neues Layout hinzufügen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Preview song</source>
        <translation>Liedvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left align</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right align</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>S&amp;et lists...</source>
        <translation>Se&amp;tlisten...</translation>
    </message>
    <message>
        <source>&amp;Edit set lists...</source>
        <translation>Setlisten &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xport to PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
</context>
<context>
    <name>ContactLinks</name>
    <message>
        <source>%1 was unable to perform the requested function.

%2
%3</source>
        <translation>%1 konnte die gewünschte Funktion nicht ausführen.

%2
%3</translation>
    </message>
</context>
<context>
    <name>EditorLimits</name>
    <message>
        <source>The text to paste is %1, more than a song can hold (%2). Nothing was pasted.</source>
        <translation>Der einzufügende Text ist %1 groß, mehr als ein Lied aufnehmen kann (%2). Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>ExportStopNote</name>
    <message>
        <source>

No file was written into &apos;%1&apos;.</source>
        <translation>

In „%1“ wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>

1 of %1 files was written into &apos;%2&apos; before the export stopped: %3.</source>
        <translation>

1 von %1 Dateien wurde in „%2“ geschrieben, bevor der Export abbrach: %3.</translation>
    </message>
    <message>
        <source>

%1 of %2 files were written into &apos;%3&apos; before the export stopped: %4 to %5, the first %1 songs of the book.</source>
        <translation>

%1 von %2 Dateien wurden in „%3“ geschrieben, bevor der Export abbrach: %4 bis %5, die ersten %1 Lieder des Buches.</translation>
    </message>
</context>
<context>
    <name>ExtensionBlock</name>
    <message>
        <source>The project file is damaged: the extension block at byte %1 %2.</source>
        <translation>Die Projektdatei ist beschädigt: Der Erweiterungsblock bei Byte %1 %2.</translation>
    </message>
    <message>
        <source>ends before its version</source>
        <translation>endet vor seiner Versionsangabe</translation>
    </message>
    <message>
        <source>The songbook was saved by a later version of Cantorelle: its extension block has version %1, and this version reads version %2 only.</source>
        <translation>Das Liederbuch wurde mit einer neueren Version von Cantorelle gespeichert: Sein Erweiterungsblock hat die Version %1, und diese Version liest nur Version %2.</translation>
    </message>
    <message>
        <source>has the version %1</source>
        <translation>hat die Version %1</translation>
    </message>
    <message>
        <source>gives a length that its %1 bytes cannot hold</source>
        <translation>nennt eine Länge, die seine %1 Bytes nicht fassen</translation>
    </message>
    <message>
        <source>has a record at byte %1 that runs past its end</source>
        <translation>hat bei Byte %1 einen Datensatz, der über sein Ende hinausreicht</translation>
    </message>
    <message>
        <source>has a song record at byte %1 for song position %2, which is not a later song of the %3 in the file</source>
        <translation>hat bei Byte %1 einen Liedeintrag für Liedposition %2, die kein späteres der %3 Lieder in der Datei ist</translation>
    </message>
    <message>
        <source>has a song field at byte %1 that runs past its record</source>
        <translation>hat bei Byte %1 ein Liedfeld, das über seinen Datensatz hinausreicht</translation>
    </message>
    <message>
        <source>has a set list at byte %1 without a readable name</source>
        <translation>hat bei Byte %1 eine Setlist ohne lesbaren Namen</translation>
    </message>
    <message>
        <source>has a set list field at byte %1 that runs past its record</source>
        <translation>hat bei Byte %1 ein Setlist-Feld, das über seinen Datensatz hinausreicht</translation>
    </message>
    <message>
        <source>has a set list entry at byte %1 of %2 bytes instead of 8</source>
        <translation>hat bei Byte %1 einen Setlist-Eintrag mit %2 statt 8 Bytes</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot save &apos;%1&apos;: &apos;%2&apos; is a symbolic link. Cantorelle keeps a lock file under that name while it saves; remove the link to save the file.</source>
        <translation>„%1“ kann nicht gespeichert werden: „%2“ ist eine symbolische Verknüpfung. Cantorelle legt beim Speichern eine Sperrdatei unter diesem Namen an; entfernen Sie die Verknüpfung, um die Datei zu speichern.</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source> Cantorelle keeps a lock file under that name while it saves; remove it to save &apos;%1&apos;.</source>
        <translation> Cantorelle legt beim Speichern eine Sperrdatei unter diesem Namen an; entfernen Sie sie, um „%1“ zu speichern.</translation>
    </message>
    <message>
        <source>Another program is saving &apos;%1&apos; at this moment; try again when it has finished.</source>
        <translation>Ein anderes Programm speichert „%1“ gerade; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The file has no name yet.</source>
        <translation>Die Datei hat noch keinen Namen.</translation>
    </message>
    <message>
        <source> Cantorelle saves only to regular files.</source>
        <translation> Cantorelle speichert nur in reguläre Dateien.</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: it is a symbolic link that another user made in a folder shared by all users, and Cantorelle follows such a link no more than the system does. Save under another name.</source>
        <translation>„%1“ kann nicht gespeichert werden: Es ist eine symbolische Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner aller Benutzer angelegt hat, und Cantorelle folgt einer solchen Verknüpfung so wenig wie das System. Speichern Sie unter einem anderen Namen.</translation>
    </message>
</context>
<context>
    <name>FileName</name>
    <message>
        <source>&apos;%1&apos; is not a usable file name.</source>
        <translation>„%1“ ist kein verwendbarer Dateiname.</translation>
    </message>
</context>
<context>
    <name>FontAdjustChoices</name>
    <message>
        <source>You have not selected any changes to make.</source>
        <translation>Sie haben keine Änderungen ausgewählt.</translation>
    </message>
    <message>
        <source>You must select a font name to search for.</source>
        <translation>Wählen Sie die Schriftart, nach der gesucht werden soll.</translation>
    </message>
    <message>
        <source>You must select a font name to change to.</source>
        <translation>Wählen Sie die neue Schriftart.</translation>
    </message>
    <message>
        <source>You must select a font size to search for.</source>
        <translation>Wählen Sie die Schriftgröße, nach der gesucht werden soll.</translation>
    </message>
    <message>
        <source>You must select a font size to change to.</source>
        <translation>Wählen Sie die neue Schriftgröße.</translation>
    </message>
    <message>
        <source>You must select a bold state to search for.</source>
        <translation>Wählen Sie, nach welchem Fettdruck gesucht werden soll.</translation>
    </message>
    <message>
        <source>You must select a bold state to change to.</source>
        <translation>Wählen Sie den neuen Fettdruck.</translation>
    </message>
    <message>
        <source>You must select an italic state to change to.</source>
        <translation>Wählen Sie die neue Kursivschrift.</translation>
    </message>
    <message>
        <source>You must select an italic state to search for.</source>
        <translation>Wählen Sie, nach welcher Kursivschrift gesucht werden soll.</translation>
    </message>
    <message>
        <source>You must select an underline state to change to.</source>
        <translation>Wählen Sie die neue Unterstreichung.</translation>
    </message>
    <message>
        <source>You must select an underline state to search for.</source>
        <translation>Wählen Sie, nach welcher Unterstreichung gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The help files could not be found in %1.</source>
        <translation>Die Hilfedateien wurden in %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>The help topic %1 could not be found (%2).</source>
        <translation>Das Hilfethema %1 wurde nicht gefunden (%2).</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>An unexpected error occurred while converting the text file.</source>
        <translation>Beim Umwandeln der Textdatei ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The text holds the character U+%1, which cannot stand in a song.</source>
        <translation>Der Text enthält das Zeichen U+%1, das nicht in einem Lied stehen darf.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2, not a regular file.</source>
        <translation>„%1“ ist %2, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2 bytes long; Cantorelle reads at most %3 from %4.</source>
        <translation>„%1“ ist %2 Bytes lang; Cantorelle liest höchstens %3 aus %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2; Cantorelle reads at most that from %3.</source>
        <translation>„%1“ ist länger als %2; Cantorelle liest höchstens so viel aus %3.</translation>
    </message>
</context>
<context>
    <name>LayoutMarkerRename</name>
    <message>
        <source>The text of &apos;%1&apos; could not be read.

%2</source>
        <translation>Der Text von „%1“ konnte nicht gelesen werden.

%2</translation>
    </message>
    <message>
        <source>One song of this songbook has</source>
        <translation>Ein Lied dieses Liederbuchs hat</translation>
    </message>
    <message>
        <source>%1 songs of this songbook have</source>
        <translation>%1 Lieder dieses Liederbuchs haben</translation>
    </message>
    <message>
        <source>%1 layout markers for &apos;%2&apos;.  Do you want them to name &apos;%3&apos; too?
If you choose No, the chord grid no longer follows those markers.</source>
        <translation>%1 Layoutmarken für „%2“. Sollen sie ebenfalls „%3“ nennen?
Wenn Sie Nein wählen, folgt das Akkordraster diesen Marken nicht mehr.</translation>
    </message>
</context>
<context>
    <name>LayoutSong</name>
    <message>
        <source>An unexpected error occurred while processing the song.  The song may have become corrupted, or you may have mismatched chord markers.<byte value="xd"/>
Please review the song, then try again.</source>
        <translation>Beim Bearbeiten des Liedes ist ein unerwarteter Fehler aufgetreten. Das Lied ist womöglich beschädigt, oder Akkordmarken passen nicht zusammen.<byte value="xd"/>
Bitte prüfen Sie das Lied und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>LayoutTemplate</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a layout needs a title</source>
        <translation>ein Layout braucht einen Titel</translation>
    </message>
    <message>
        <source>the layout &apos;%1&apos; is already defined</source>
        <translation>das Layout „%1“ ist schon definiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; before the first [layout title]</source>
        <translation>„%1“ vor dem ersten [Layouttitel]</translation>
    </message>
    <message>
        <source>&apos;key&apos; takes one key name</source>
        <translation>„key“ erwartet einen Tonartnamen</translation>
    </message>
    <message>
        <source>too many %1 buttons</source>
        <translation>zu viele %1-Tasten</translation>
    </message>
    <message>
        <source>unknown keyword &apos;%1&apos;</source>
        <translation>unbekanntes Schlüsselwort „%1“</translation>
    </message>
</context>
<context>
    <name>LinkInfo</name>
    <message>
        <source>Relink</source>
        <translation>Neu verknüpfen</translation>
    </message>
    <message>
        <source>%1 is loaded from the project listed below.</source>
        <translation>%1 wird aus dem unten genannten Projekt geladen.</translation>
    </message>
    <message>
        <source>%1 is not loaded from another project.</source>
        <translation>%1 wird nicht aus einem anderen Projekt geladen.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>The linking information for %1 is no longer valid.  You can manually locate the link below.</source>
        <translation>Die Verknüpfungsangaben für %1 sind nicht mehr gültig. Sie können die Verknüpfung unten von Hand suchen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; linking</source>
        <translation>Verknüpfung von „%1“</translation>
    </message>
    <message>
        <source>Select layout to link to</source>
        <translation>Layout zum Verknüpfen wählen</translation>
    </message>
    <message>
        <source>Select song to link to</source>
        <translation>Lied zum Verknüpfen wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>You cannot link a file to itself.</source>
        <translation>Eine Datei kann nicht mit sich selbst verknüpft werden.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; to change the file linking.</source>
        <translation>Klicken Sie auf „%1“, um die Verknüpfung zu ändern.</translation>
    </message>
    <message>
        <source>If you choose to break this link, &apos;%1&apos; will not be updated in other files.
Do you want to continue?</source>
        <translation>Wenn Sie diese Verknüpfung aufheben, wird „%1“ in anderen Dateien nicht mehr aktualisiert.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>words and chords</source>
        <translation>Text und Akkorde</translation>
    </message>
    <message>
        <source>chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos; differs from &apos;%3&apos;.  Linking replaces the %4 of &apos;%3&apos; with those of &apos;%1&apos;.
Do you want to continue?</source>
        <translation>„%1“ in „%2“ weicht von „%3“ ab. Das Verknüpfen ersetzt %4 von „%3“ durch die von „%1“.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>One other song or layout of this songbook is</source>
        <translation>Ein weiteres Lied oder Layout dieses Liederbuchs ist</translation>
    </message>
    <message>
        <source>%1 other songs and layouts of this songbook are</source>
        <translation>%1 weitere Lieder und Layouts dieses Liederbuchs sind</translation>
    </message>
    <message>
        <source>%1 linked to &apos;%2&apos;, which cannot be found.  &apos;%3&apos; holds %4 too.
Do you want to link %5 to &apos;%3&apos;?</source>
        <translation>%1 mit „%2“ verknüpft, das nicht zu finden ist. „%3“ enthält %4 ebenfalls.
Möchten Sie %5 mit „%3“ verknüpfen?</translation>
    </message>
    <message>
        <source>it</source>
        <translation>es</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them all</source>
        <translation>sie alle</translation>
    </message>
    <message>
        <source>Choosing this option will break all links between this project and other projects.  Changes made to objects in this project will no longer be updated in any other projects.
Do you want to continue?</source>
        <translation>Damit werden alle Verknüpfungen zwischen diesem Projekt und anderen Projekten aufgehoben. Änderungen an Objekten in diesem Projekt werden dann in keinem anderen Projekt mehr aktualisiert.
Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>LinkPush</name>
    <message>
        <source>Cantorelle could not write &apos;%1&apos; back into the linked project &apos;%2&apos;.</source>
        <translation>Cantorelle konnte „%1“ nicht in das verknüpfte Projekt „%2“ zurückschreiben.</translation>
    </message>
    <message>
        <source>

&apos;%1&apos; belongs to the program and is never changed; the changes stay in this songbook only.</source>
        <translation>

„%1“ gehört zum Programm und wird nie geändert; die Änderungen bleiben nur in diesem Liederbuch.</translation>
    </message>
    <message>
        <source>Cantorelle could not open the linked project &apos;%1&apos;.

%2</source>
        <translation>Cantorelle konnte das verknüpfte Projekt „%1“ nicht öffnen.

%2</translation>
    </message>
    <message>
        <source>

That project no longer has a %1 titled &apos;%2&apos;.</source>
        <translation>

Dieses Projekt enthält kein %1 mit dem Titel „%2“ mehr.</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>song</source>
        <translation>Lied</translation>
    </message>
</context>
<context>
    <name>LoadFromProject</name>
    <message>
        <source>A song named &apos;%1&apos; already exists.  Please type a new name, or select &apos;Cancel&apos; to skip this song.</source>
        <translation>Ein Lied namens „%1“ gibt es schon. Geben Sie einen neuen Namen ein, oder wählen Sie „Abbrechen“, um dieses Lied zu überspringen.</translation>
    </message>
    <message>
        <source>A layout named &apos;%1&apos; already exists.  Please type a new name, or select &apos;Cancel&apos; to skip this layout.</source>
        <translation>Ein Layout namens „%1“ gibt es schon. Geben Sie einen neuen Namen ein, oder wählen Sie „Abbrechen“, um dieses Layout zu überspringen.</translation>
    </message>
    <message>
        <source>Cantorelle could not open the project file &apos;%1&apos;

%2</source>
        <translation>Cantorelle konnte die Projektdatei „%1“ nicht öffnen

%2</translation>
    </message>
    <message>
        <source>You cannot link a file to itself.</source>
        <translation>Eine Datei kann nicht mit sich selbst verknüpft werden.</translation>
    </message>
    <message>
        <source>You cannot link &apos;%1&apos; because it is already linked to another file.</source>
        <translation>„%1“ kann nicht verknüpft werden, weil es schon mit einer anderen Datei verknüpft ist.</translation>
    </message>
</context>
<context>
    <name>LockWaitDialog</name>
    <message>
        <source>Another program is saving &apos;%1&apos; at this moment.
Cantorelle goes on as soon as it has finished.</source>
        <translation>Ein anderes Programm speichert „%1“ gerade.
Cantorelle macht weiter, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>The save was cancelled while another program was saving &apos;%1&apos;.</source>
        <translation>Das Speichern wurde abgebrochen, während ein anderes Programm „%1“ speicherte.</translation>
    </message>
</context>
<context>
    <name>Markup</name>
    <message>
        <source>A chord name cannot contain the marker characters ‹ › « » or ¶.</source>
        <translation>Ein Akkordname darf die Markierungszeichen ‹ › « » und ¶ nicht enthalten.</translation>
    </message>
    <message>
        <source>A chord name cannot contain %1: the songbook file cannot hold it.</source>
        <translation>Ein Akkordname darf %1 nicht enthalten: Die Liederbuchdatei kann es nicht speichern.</translation>
    </message>
</context>
<context>
    <name>NewSong</name>
    <message>
        <source>You must enter a name for your song.</source>
        <translation>Geben Sie einen Namen für Ihr Lied ein.</translation>
    </message>
</context>
<context>
    <name>PainterSurface</name>
    <message>
        <source>The output device could not be opened for drawing.</source>
        <translation>Das Ausgabegerät konnte nicht zum Zeichnen geöffnet werden.</translation>
    </message>
    <message>
        <source>The output device could not start a new page.</source>
        <translation>Das Ausgabegerät konnte keine neue Seite beginnen.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Please enter the number of copies.</source>
        <translation>Bitte geben Sie die Anzahl der Exemplare ein.</translation>
    </message>
    <message>
        <source>You have not selected anything to print.</source>
        <translation>Sie haben nichts zum Drucken ausgewählt.</translation>
    </message>
    <message>
        <source>You must select one or more songs to print.</source>
        <translation>Wählen Sie ein oder mehrere Lieder zum Drucken aus.</translation>
    </message>
    <message>
        <source>Cantorelle is printing songsheets...</source>
        <translation>Cantorelle druckt Liedblätter...</translation>
    </message>
    <message>
        <source>Cantorelle is printing overheads...</source>
        <translation>Cantorelle druckt Folien...</translation>
    </message>
    <message>
        <source>Cantorelle is printing the Index...</source>
        <translation>Cantorelle druckt das Register...</translation>
    </message>
    <message>
        <source>Cantorelle is printing the Table of Contents...</source>
        <translation>Cantorelle druckt das Inhaltsverzeichnis...</translation>
    </message>
    <message>
        <source>Printing was cancelled. The documents already sent to the printer will still print.</source>
        <translation>Das Drucken wurde abgebrochen. Die schon an den Drucker gesendeten Dokumente werden noch gedruckt.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The songbook has no file name yet.</source>
        <translation>Das Liederbuch hat noch keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>There is not enough memory to %1 &apos;%2&apos;.</source>
        <translation>Der Arbeitsspeicher reicht zum %1 von „%2“ nicht aus.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>a project file</source>
        <translation>eine Projektdatei</translation>
    </message>
    <message>
        <source>My Songbook</source>
        <translation>Mein Liederbuch</translation>
    </message>
</context>
<context>
    <name>ProjectLinks</name>
    <message>
        <source>a project file</source>
        <translation>eine Projektdatei</translation>
    </message>
</context>
<context>
    <name>ProjectPane</name>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Show the grid&apos;s chords as letters, numbers or numerals</source>
        <translation>Die Akkorde des Rasters als Namen, Zahlen oder Stufen (römische Ziffern) zeigen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Songbook contents</source>
        <translation>Inhalt des Liederbuchs</translation>
    </message>
    <message>
        <source>Chord notation of the grid</source>
        <translation>Akkordschreibweise des Rasters</translation>
    </message>
    <message>
        <source>Set lists</source>
        <translation>Setlisten</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>the %1</source>
        <translation>das Feld %1</translation>
    </message>
    <message>
        <source> of chord %1</source>
        <translation> von Akkord %1</translation>
    </message>
    <message>
        <source> of %1 %2</source>
        <translation> von %1 %2</translation>
    </message>
    <message>
        <source> of the %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>The file ends early: %1 at byte %2 needs %3 bytes, but only %4 are left.</source>
        <translation>Die Datei endet zu früh: %1 bei Byte %2 braucht %3 Bytes, aber nur %4 sind übrig.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 at byte %2 is negative (%3).</source>
        <translation>Die Projektdatei ist beschädigt: %1 bei Byte %2 ist negativ (%3).</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 at byte %2 is %3, but only %4 bytes are left in the file.</source>
        <translation>Die Projektdatei ist beschädigt: %1 bei Byte %2 ist %3, aber nur %4 Bytes sind in der Datei übrig.</translation>
    </message>
    <message>
        <source>The project file is damaged: %1 at byte %2 is %3, but the %4 bytes left in the file can hold at most %5 %6.</source>
        <translation>Die Projektdatei ist beschädigt: %1 bei Byte %2 ist %3, aber die %4 restlichen Bytes der Datei fassen höchstens %5 %6.</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
</context>
<context>
    <name>ProjectSaver</name>
    <message>
        <source>The songbook file &apos;%1&apos; was changed by another program since Cantorelle opened or last saved it.</source>
        <translation>Die Liederbuchdatei „%1“ wurde von einem anderen Programm geändert, seit Cantorelle sie geöffnet oder zuletzt gespeichert hat.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reload: open that version and drop the changes made here.
</source>
        <translation>Neu laden: Jene Fassung öffnen und die hier gemachten Änderungen verwerfen.
</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Anyway: replace that version with this one; the other program&apos;s changes are lost.
Save As: keep both, saving this one under another name.</source>
        <translation>Trotzdem speichern: Jene Fassung durch diese ersetzen; die Änderungen des anderen Programms gehen verloren.
Speichern unter: Beide behalten und diese unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>

Reload: open that version and drop the changes made here.
Keep Editing: go on with this version; saving it will ask again.</source>
        <translation>

Neu laden: Jene Fassung öffnen und die hier gemachten Änderungen verwerfen.
Weiter bearbeiten: Mit dieser Fassung weiterarbeiten; beim Speichern wird erneut gefragt.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
</context>
<context>
    <name>ProjectTree</name>
    <message>
        <source>Please enter a title.</source>
        <translation>Bitte geben Sie einen Titel ein.</translation>
    </message>
    <message>
        <source>This layout already exists.</source>
        <translation>Dieses Layout gibt es schon.</translation>
    </message>
    <message>
        <source>This song already exists.</source>
        <translation>Dieses Lied gibt es schon.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; was renamed to &apos;%3&apos;.</source>
        <translation>%1 „%2“ wurde in „%3“ umbenannt.</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setlist</translation>
    </message>
</context>
<context>
    <name>ProjectWriter</name>
    <message>
        <source>the %1</source>
        <translation>das Feld %1</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the project file holds at most %3 there.</source>
        <translation>%1 ist %2 Zeichen lang; die Projektdatei fasst dort höchstens %3.</translation>
    </message>
    <message>
        <source>%1 holds %2, which a project file cannot store.</source>
        <translation>%1 enthält %2, das eine Projektdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>chord %1 of %2</source>
        <translation>Akkord %1 von %2</translation>
    </message>
    <message>
        <source>layout &apos;%1&apos;</source>
        <translation>Layout „%1“</translation>
    </message>
    <message>
        <source>song &apos;%1&apos;</source>
        <translation>Lied „%1“</translation>
    </message>
    <message>
        <source>font &apos;%1&apos;</source>
        <translation>Schrift „%1“</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Load from file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Cantorelle Projects (*.sgb)</source>
        <translation>Cantorelle-Projekte (*.sgb)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The export was cancelled. No file was written.</source>
        <translation>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Cantorelle could not export the PDF document.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Cantorelle konnte das PDF-Dokument nicht exportieren.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Add overhead sheets (the songs again, without chords) after the song sheets?</source>
        <translation>Nach den Liedblättern Folien anhängen (die Lieder noch einmal, ohne Akkorde)?</translation>
    </message>
    <message>
        <source>Capo fret for &apos;%1&apos; (0 for none). Song sheets show the chord shapes played with the capo there.</source>
        <translation>Kapodaster-Bund für „%1“ (0 für keinen). Die Liedblätter zeigen die Griffe, die mit dem Kapodaster dort gespielt werden.</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <source>Enter the layout name.</source>
        <translation>Geben Sie den Namen des Layouts ein.</translation>
    </message>
    <message>
        <source>Cantorelle</source>
        <translation>Cantorelle</translation>
    </message>
    <message>
        <source>Your songbook project must contain at least one chord layout.</source>
        <translation>Ihr Liederbuchprojekt muss mindestens ein Akkordlayout enthalten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the layout &apos;%1&apos;?</source>
        <translation>Möchten Sie das Layout „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the song &apos;%1&apos;?</source>
        <translation>Möchten Sie das Lied „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Warning: You cannot undo changes made with this tool.
Do you want to save your project before continuing?</source>
        <translation>Achtung: Änderungen mit diesem Werkzeug lassen sich nicht rückgängig machen.
Möchten Sie Ihr Projekt vorher speichern?</translation>
    </message>
    <message>
        <source>The set list &apos;%1&apos; has no songs.</source>
        <translation>Die Setlist „%1“ enthält keine Lieder.</translation>
    </message>
    <message>
        <source>Printer properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Song&apos;s own</source>
        <translation>Wie im Lied</translation>
    </message>
    <message>
        <source>No capo</source>
        <translation>Kein Kapodaster</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the set list &apos;%1&apos;?</source>
        <translation>Möchten Sie die Setlist „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RenderSong</name>
    <message>
        <source>Cantorelle could not print the document.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Cantorelle konnte das Dokument nicht drucken.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>The text is %1 bytes long; Cantorelle reads at most %2 MB of rich text into one document.</source>
        <translation>Der Text ist %1 Bytes lang; Cantorelle liest höchstens %2 MB formatierten Text in ein Dokument.</translation>
    </message>
    <message>
        <source>The text is not in Rich Text Format: it does not begin with {\rtf.</source>
        <translation>Der Text ist nicht im Rich Text Format: Er beginnt nicht mit {\rtf.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot %1 &apos;%2&apos;: %3.</source>
        <translation>%1 „%2“ fehlgeschlagen: %3.</translation>
    </message>
    <message>
        <source> Cantorelle saves only to regular files.</source>
        <translation> Cantorelle speichert nur in reguläre Dateien.</translation>
    </message>
    <message>
        <source>write to</source>
        <translation>Schreiben in</translation>
    </message>
    <message>
        <source>save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern von</translation>
    </message>
    <message>
        <source>Cannot create a temporary file beside &apos;%1&apos;: every name tried is taken.</source>
        <translation>Neben „%1“ kann keine temporäre Datei angelegt werden: Jeder versuchte Name ist vergeben.</translation>
    </message>
    <message>
        <source>The temporary file for &apos;%1&apos; is not open.</source>
        <translation>Die temporäre Datei für „%1“ ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>set the permissions of</source>
        <translation>Setzen der Zugriffsrechte von</translation>
    </message>
    <message>
        <source>write</source>
        <translation>Schreiben von</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: its temporary file &apos;%2&apos; was replaced by another program while it was written.</source>
        <translation>„%1“ kann nicht gespeichert werden: Seine temporäre Datei „%2“ wurde während des Schreibens von einem anderen Programm ersetzt.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>Ersetzen von</translation>
    </message>
</context>
<context>
    <name>SbFont</name>
    <message>
        <source>Contents heading font</source>
        <translation>Schrift der Inhaltsüberschrift</translation>
    </message>
    <message>
        <source>Contents font</source>
        <translation>Schrift des Inhaltsverzeichnisses</translation>
    </message>
    <message>
        <source>Chord font</source>
        <translation>Akkordschrift</translation>
    </message>
    <message>
        <source>Default font for new songs</source>
        <translation>Standardschrift für neue Lieder</translation>
    </message>
    <message>
        <source>Song title font</source>
        <translation>Schrift der Liedtitel</translation>
    </message>
</context>
<context>
    <name>SetList</name>
    <message>
        <source>Set list %1</source>
        <translation>Setlist %1</translation>
    </message>
    <message>
        <source>Please enter a name for the set list.</source>
        <translation>Bitte geben Sie einen Namen für die Setlist ein.</translation>
    </message>
    <message>
        <source>There is already a set list named &apos;%1&apos;.</source>
        <translation>Es gibt bereits eine Setlist namens „%1“.</translation>
    </message>
    <message>
        <source>no capo</source>
        <translation>kein Kapodaster</translation>
    </message>
    <message>
        <source>capo %1</source>
        <translation>Kapodaster %1</translation>
    </message>
</context>
<context>
    <name>SongSource</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>@indent takes a number of twips from 0 to 14400</source>
        <translation>@indent erwartet eine Zahl von Twips zwischen 0 und 14400</translation>
    </message>
    <message>
        <source>@key takes a key (C, Db, D, ... B) and a layout title</source>
        <translation>@key erwartet eine Tonart (C, Db, D, ... B) und einen Layouttitel</translation>
    </message>
    <message>
        <source>the songbook has no layout &apos;%1&apos;</source>
        <translation>das Liederbuch hat kein Layout „%1“</translation>
    </message>
    <message>
        <source>unknown directive @%1</source>
        <translation>unbekannte Anweisung @%1</translation>
    </message>
    <message>
        <source>the song has no @title</source>
        <translation>das Lied hat kein @title</translation>
    </message>
</context>
<context>
    <name>SongTitles</name>
    <message>
        <source>The title cannot hold %1, because the songbook file cannot store it.</source>
        <translation>Der Titel darf %1 nicht enthalten, weil die Liederbuchdatei es nicht speichern kann.</translation>
    </message>
    <message>
        <source>You must enter a song title</source>
        <translation>Geben Sie einen Liedtitel ein</translation>
    </message>
    <message>
        <source>This project already contains a song titled &apos;%1&apos;.</source>
        <translation>Dieses Projekt enthält schon ein Lied mit dem Titel „%1“.</translation>
    </message>
</context>
<context>
    <name>SongTranspose</name>
    <message>
        <source>The song&apos;s text could not be read.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Der Text des Liedes konnte nicht gelesen werden.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TextExport</name>
    <message>
        <source>%1 holds %2, which a Windows-1252 text document cannot hold; it is written as &quot;?&quot;.</source>
        <translation>%1 enthält %2, das ein Windows-1252-Textdokument nicht aufnehmen kann; es wird als „?“ geschrieben.</translation>
    </message>
    <message>
        <source>The songbook title</source>
        <translation>Der Liederbuchtitel</translation>
    </message>
    <message>
        <source>Songbook title</source>
        <translation>Liederbuchtitel</translation>
    </message>
    <message>
        <source>The footer text</source>
        <translation>Der Fußzeilentext</translation>
    </message>
    <message>
        <source>Footer text</source>
        <translation>Fußzeilentext</translation>
    </message>
    <message>
        <source>The song &apos;%1&apos; could not be read: %2</source>
        <translation>Das Lied „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The song &apos;%1&apos;</source>
        <translation>Das Lied „%1“</translation>
    </message>
    <message>
        <source>Song &apos;%1&apos;</source>
        <translation>Lied „%1“</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>You can find a full tutorial for Cantorelle in the Windows Start Menu.  Just look under Programs/Zelvo Software/Tutorials and Help Files.</source>
        <translation>Eine vollständige Einführung in Cantorelle finden Sie im Windows-Startmenü unter Programme/Zelvo Software/Tutorials and Help Files.</translation>
    </message>
    <message>
        <source>To insert a chord in your song, select a chord from the grid, then click with the mouse where you want to insert to the chord.</source>
        <translation>Um einen Akkord in Ihr Lied einzufügen, wählen Sie ihn im Raster aus und klicken dann mit der Maus an die Stelle, an der er stehen soll.</translation>
    </message>
    <message>
        <source>An alternate method for inserting chords:  Press &lt;CTRL&gt;-Y to insert an &apos;empty&apos; chord, then type the chord name between the brackets.</source>
        <translation>Akkorde lassen sich auch so einfügen: Drücken Sie &lt;Strg&gt;-Y, um einen „leeren“ Akkord einzufügen, und tippen Sie dann den Akkordnamen zwischen die Klammern.</translation>
    </message>
    <message>
        <source>Another method for inserting chords: click a &apos;blank&apos; chord button, and then insert it in the document.  The cursor will be positioned inside the chord markers, so you can type the chord name.</source>
        <translation>Noch ein Weg, Akkorde einzufügen: Klicken Sie auf eine „leere“ Akkordtaste und fügen Sie sie dann ins Dokument ein. Die Schreibmarke steht danach zwischen den Akkordmarken, sodass Sie den Akkordnamen tippen können.</translation>
    </message>
    <message>
        <source>You can add chords to the grid by right clicking on a button, then typing the name of the chord.</source>
        <translation>Sie können dem Raster Akkorde hinzufügen, indem Sie mit der rechten Maustaste auf eine Taste klicken und dann den Akkordnamen eingeben.</translation>
    </message>
    <message>
        <source>You can change a chord in your song by placing the cursor inside the chord marker, and then typing the text you want.</source>
        <translation>Sie können einen Akkord in Ihrem Lied ändern, indem Sie die Schreibmarke in die Akkordmarke setzen und den gewünschten Text eingeben.</translation>
    </message>
    <message>
        <source>You cannot directly edit the layout markers.  To change the key, delete one layout marker and insert another by selecting &apos;Layout marker&apos; from the tools menu.</source>
        <translation>Layoutmarken lassen sich nicht direkt bearbeiten. Um die Tonart zu ändern, löschen Sie eine Layoutmarke und fügen über „Layoutmarke“ eine neue ein.</translation>
    </message>
    <message>
        <source>&apos;Transposing&apos;  and &apos;Inserting layout markers&apos; perform two separate functions; &apos;Transposing&apos; changes chords in the song, while &apos;Inserting key markers&apos; changes chords in the chord layout.</source>
        <translation>„Transponieren“ und „Layoutmarken einfügen“ sind zwei verschiedene Dinge: „Transponieren“ ändert die Akkorde im Lied, „Layoutmarken einfügen“ wechselt das Akkordlayout.</translation>
    </message>
    <message>
        <source>Change the color of text by selecting it, then clicking the color tool on the toolbar.  Note: this changes the color of all selected text except for chord markers and layout markers.</source>
        <translation>Ändern Sie die Textfarbe, indem Sie den Text markieren und dann auf das Farbfeld in der Werkzeugleiste klicken. Hinweis: Das färbt den ganzen markierten Text außer Akkord- und Layoutmarken.</translation>
    </message>
    <message>
        <source>You can change the formatting of the text all you want without your chords getting out-of-sync with the text.</source>
        <translation>Sie können den Text beliebig formatieren, ohne dass Akkorde und Text auseinandergeraten.</translation>
    </message>
    <message>
        <source>The font used to display chords in the edit window is not necessarily the font used to display chords in the preview window or final printout.  Choose &apos;Book setup&apos; from the &apos;File&apos; menu to change the chord font.</source>
        <translation>Die Schrift der Akkorde im Bearbeitungsfenster ist nicht unbedingt die Schrift in der Vorschau oder im Ausdruck. Die Akkordschrift ändern Sie unter „Liederbuch einrichten“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>To deselect a chord in the chord grid, click on it a second time, or press &lt;Ctrl-D&gt;</source>
        <translation>Um die Auswahl eines Akkords im Raster aufzuheben, klicken Sie ein zweites Mal darauf oder drücken &lt;Strg-D&gt;.</translation>
    </message>
    <message>
        <source>Use the &apos;Table of Contents&apos; option in the &apos;Tools&apos; menu to change the order of the songs in your project.</source>
        <translation>Mit „Inhaltsverzeichnis“ im Menü „Extras“ ändern Sie die Reihenfolge der Lieder in Ihrem Projekt.</translation>
    </message>
    <message>
        <source>The &apos;Print overhead&apos; option in the print dialog box allows you to print the songs without the chords</source>
        <translation>Mit „Folien drucken“ im Druckdialog drucken Sie die Lieder ohne Akkorde.</translation>
    </message>
    <message>
        <source>The &apos;Print Table Of Contents&apos; option in the print dialog box allows you to print a sorted list of songs in your project.</source>
        <translation>Mit „Inhaltsverzeichnis drucken“ im Druckdialog drucken Sie eine sortierte Liste der Lieder Ihres Projekts.</translation>
    </message>
    <message>
        <source>Use the &apos;Print Preview&apos; option to see how your song(s) will look before printing them.</source>
        <translation>In der „Vorschau“ sehen Sie, wie Ihre Lieder gedruckt aussehen werden.</translation>
    </message>
    <message>
        <source>Use the &apos;Book Setup&apos; option in the &apos;File&apos; menu to set margins and fonts.</source>
        <translation>Ränder und Schriften legen Sie unter „Liederbuch einrichten“ im Menü „Datei“ fest.</translation>
    </message>
    <message>
        <source>If you want to share your songs with another project, use the the &apos;Load from file&apos; option in the &apos;Songs&apos; menu.</source>
        <translation>Um Lieder mit einem anderen Projekt zu teilen, verwenden Sie „Aus Datei laden“ im Menü „Lieder“.</translation>
    </message>
    <message>
        <source>If you want the same song to be updated simultaneously in more than one project, use the &apos;Link information&apos; option in the &apos;Songs&apos; menu.</source>
        <translation>Soll dasselbe Lied in mehreren Projekten zugleich aktuell bleiben, verwenden Sie „Verknüpfung“ im Menü „Lieder“.</translation>
    </message>
    <message>
        <source>&apos;Global text&apos; (found in the &apos;Book Setup&apos; dialog box) is a text item which is displayed at the bottom of each song.</source>
        <translation>Der Fußzeilentext (im Dialog „Liederbuch einrichten“) erscheint unten auf jedem Lied.</translation>
    </message>
    <message>
        <source>If you want to change the fonts in all your songs, use the &apos;Adjust fonts&apos; option in the &apos;Tools&apos; menu.</source>
        <translation>Um die Schriften in allen Liedern zu ändern, verwenden Sie „Schriften anpassen“ im Menü „Extras“.</translation>
    </message>
    <message>
        <source>If you have a song that&apos;s longer than one page, you can insert a page break by selecting &apos;Page Break&apos; in the &apos;Insert&apos; menu.</source>
        <translation>Ist ein Lied länger als eine Seite, fügen Sie mit „Seitenumbruch“ im Menü „Einfügen“ einen Seitenumbruch ein.</translation>
    </message>
    <message>
        <source>Add new songs to your project by clicking the &apos;note&apos; icon on the toolbar, or by selecting Add New&apos; from the songs menu.</source>
        <translation>Neue Lieder fügen Sie Ihrem Projekt mit dem Notensymbol in der Werkzeugleiste oder mit „Neu hinzufügen“ im Menü „Lieder“ hinzu.</translation>
    </message>
    <message>
        <source>If you have changed more than one song in a project, but don&apos;t want to save all your changes, close the program without saving; you will be prompted for which parts to save</source>
        <translation>Wenn Sie mehrere Lieder eines Projekts geändert haben, aber nicht alle Änderungen speichern möchten, schließen Sie das Programm ohne zu speichern; Sie werden dann gefragt, welche Teile gespeichert werden sollen.</translation>
    </message>
    <message>
        <source>If you have created song sheets with a word processor, you may be able to import them using the &apos;Import song from word processor&apos; option in the &apos;Tools&apos; menu.</source>
        <translation>Liedblätter aus einer Textverarbeitung können Sie oft mit „Lied aus Textverarbeitung importieren“ im Menü „Extras“ übernehmen.</translation>
    </message>
    <message>
        <source>You can save your songbook as a text file with or without chords, by choosing the &apos;Convert to Text&apos; or &apos;Save lyrics&apos; options in the &apos;Tools&apos; menu.</source>
        <translation>Sie können Ihr Liederbuch mit oder ohne Akkorde als Textdatei speichern: mit „In Textdokument umwandeln“ oder „Liedtexte als Textdokument speichern“ im Menü „Extras“.</translation>
    </message>
    <message>
        <source>Cantorelle has an autosave feature, which can be accessed from &apos;Options&apos; under the &apos;Tools&apos; menu.</source>
        <translation>Cantorelle kann automatisch sichern; einstellen lässt sich das unter „Optionen“ im Menü „Extras“.</translation>
    </message>
    <message>
        <source>If you want to transpose part or all of your song, highlight the part you want to transpose, then select &apos;Transpose&apos; from the &apos;Tools&apos; menu.</source>
        <translation>Um einen Teil oder das ganze Lied zu transponieren, markieren Sie den Teil und wählen dann „Transponieren“ im Menü „Extras“.</translation>
    </message>
    <message>
        <source>You can change the key by selecting &apos;Layout marker&apos; from the &apos;Insert&apos; menu.</source>
        <translation>Die Tonart ändern Sie mit „Layoutmarke“ im Menü „Einfügen“.</translation>
    </message>
    <message>
        <source>The chord grid has rows of wide buttons so you can enter long chord names, such as Cm(maj7), or Ebm6/Bb</source>
        <translation>Das Akkordraster hat Reihen breiter Tasten für lange Akkordnamen wie Cm(maj7) oder Ebm6/Bb.</translation>
    </message>
</context>
<context>
    <name>Transpose</name>
    <message>
        <source>The song must have a chord layout (key) marker at the beginning of the song.<byte value="xd"/>
Use the &apos;Layout marker&apos; option in the &apos;Insert&apos; menu to add a chord layout.</source>
        <translation>Das Lied muss am Anfang eine Layoutmarke (Tonart) haben.<byte value="xd"/>
Fügen Sie mit „Layoutmarke“ im Menü „Einfügen“ ein Akkordlayout ein.</translation>
    </message>
    <message>
        <source>You must select text to transpose.</source>
        <translation>Markieren Sie den Text, der transponiert werden soll.</translation>
    </message>
    <message>
        <source>You must enter a numeric value.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
</context>
<context>
    <name>TransposeCommand</name>
    <message>
        <source>Enter number of semi-tones to transpose</source>
        <translation>Anzahl der Halbtöne, um die transponiert werden soll</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
</context>
<context>
    <name>UserTemplate</name>
    <message>
        <source>There is no folder for the user&apos;s data.</source>
        <translation>Es gibt keinen Ordner für die Daten des Benutzers.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Win1252</name>
    <message>
        <source>the character %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; (%2)</source>
        <translation>das Zeichen „%1“ (%2)</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>--%1 takes on or off</source>
        <translation>--%1 erwartet on oder off</translation>
    </message>
    <message>
        <source>--%1 takes a colour such as #FF0000</source>
        <translation>--%1 erwartet eine Farbe wie #FF0000</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <translation>--%1 nur einmal angeben</translation>
    </message>
    <message>
        <source>--transpose takes a whole number from -11 to 11</source>
        <translation>--transpose erwartet eine ganze Zahl von -11 bis 11</translation>
    </message>
    <message>
        <source>--capo takes a fret from 0 to 11</source>
        <translation>--capo erwartet einen Bund von 0 bis 11</translation>
    </message>
    <message>
        <source>--notation takes letters, nashville or roman</source>
        <translation>--notation erwartet letters, nashville oder roman</translation>
    </message>
    <message>
        <source>--diagrams takes none, guitar, ukulele or keyboard</source>
        <translation>--diagrams erwartet none, guitar, ukulele oder keyboard</translation>
    </message>
    <message>
        <source>Cantorelle could not save the project file.

%1
</source>
        <translation>Cantorelle konnte die Projektdatei nicht speichern.

%1
</translation>
    </message>
    <message>
        <source>Cantorelle could not open the project file.

%1
</source>
        <translation>Cantorelle konnte die Projektdatei nicht öffnen.

%1
</translation>
    </message>
    <message>
        <source>cantorelle-cli: unknown verb &apos;%1&apos;
</source>
        <translation>cantorelle-cli: unbekanntes Verb „%1“
</translation>
    </message>
    <message>
        <source>cantorelle-cli %1: there is not enough memory to finish with %2.
</source>
        <translation>cantorelle-cli %1: Der Arbeitsspeicher reicht nicht, um %2 fertig zu bearbeiten.
</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>die Eingabe</translation>
    </message>
    <message>
        <source>cantorelle-cli: %1: there is no song titled &quot;%2&quot;
</source>
        <translation>cantorelle-cli: %1: Es gibt kein Lied mit dem Titel „%2“
</translation>
    </message>
    <message>
        <source>cantorelle-cli: &quot;%1&quot; was left alone: %2
</source>
        <translation>cantorelle-cli: „%1“ blieb unverändert: %2
</translation>
    </message>
    <message>
        <source>%1 of %2 songs changed
</source>
        <translation>%1 von %2 Liedern geändert
</translation>
    </message>
    <message>
        <source>%1 songs written to %2 file(s).
</source>
        <translation>%1 Lieder in %2 Datei(en) geschrieben.
</translation>
    </message>
    <message>
        <source>cantorelle-cli import: --title is required
</source>
        <translation>cantorelle-cli import: --title muss angegeben werden
</translation>
    </message>
    <message>
        <source>a chord sheet</source>
        <translation>ein Akkordblatt</translation>
    </message>
    <message>
        <source>import: the copyright cannot hold %1.
</source>
        <translation>import: Das Copyright darf %1 nicht enthalten.
</translation>
    </message>
    <message>
        <source>import-chordpro: %1
No song was added.
</source>
        <translation>import-chordpro: %1
Es wurde kein Lied hinzugefügt.
</translation>
    </message>
    <message>
        <source>a song source</source>
        <translation>eine Liedquelle</translation>
    </message>
    <message>
        <source>a layout template source</source>
        <translation>eine Quelle für die Layoutvorlage</translation>
    </message>
    <message>
        <source>a list of songs</source>
        <translation>eine Liederliste</translation>
    </message>
    <message>
        <source>no song titled: %1</source>
        <translation>kein Lied mit dem Titel: %1</translation>
    </message>
    <message>
        <source>cantorelle-cli pdf: song &apos;%1&apos; was printed as far as it could be laid out
</source>
        <translation>cantorelle-cli pdf: Das Lied „%1“ wurde nur so weit ausgegeben, wie es sich setzen ließ
</translation>
    </message>
    <message>
        <source>An unexpected error occurred while processing the file.
%1
</source>
        <translation>Beim Bearbeiten der Datei ist ein unerwarteter Fehler aufgetreten.
%1
</translation>
    </message>
    <message>
        <source>The text file could not be saved.

%1
</source>
        <translation>Die Textdatei konnte nicht gespeichert werden.

%1
</translation>
    </message>
    <message>
        <source>cantorelle-cli transpose: --song and --by are required
</source>
        <translation>cantorelle-cli transpose: --song und --by müssen angegeben werden
</translation>
    </message>
    <message>
        <source>cantorelle-cli transpose: --by needs a number of semitones
</source>
        <translation>cantorelle-cli transpose: --by erwartet eine Anzahl Halbtöne
</translation>
    </message>
    <message>
        <source>%1: %2 chords and %3 layout markers changed
</source>
        <translation>%1: %2 Akkorde und %3 Layoutmarken geändert
</translation>
    </message>
    <message>
        <source>note: &quot;%1&quot; is linked to another songbook, which was not changed
</source>
        <translation>Hinweis: „%1“ ist mit einem anderen Liederbuch verknüpft, das nicht geändert wurde
</translation>
    </message>
    <message>
        <source>--paper takes a4, letter, a5, legal or WxH with in or mm (such as 6x9in or 148x210mm), each side between %1 and %2 inches; not &apos;%3&apos;</source>
        <translation>--paper erwartet a4, letter, a5, legal oder BxH mit in oder mm (etwa 6x9in oder 148x210mm), jede Seite zwischen %1 und %2 Zoll; nicht „%3“</translation>
    </message>
    <message>
        <source>give one of --songs, --songs-file or --set, once</source>
        <translation>genau eines von --songs, --songs-file oder --set einmal angeben</translation>
    </message>
    <message>
        <source>cantorelle-cli %1: cannot finish with %2: %3.
</source>
        <translation>cantorelle-cli %1: %2 kann nicht fertig bearbeitet werden: %3.
</translation>
    </message>
    <message>
        <source>give one of --booklet or --two-up: a sheet is either folded into a booklet or printed 2-up</source>
        <translation>nur eines von --booklet oder --two-up angeben: ein Bogen wird entweder zur Broschüre gefaltet oder mit zwei Seiten nebeneinander bedruckt</translation>
    </message>
</context>
<context>
    <name>frmAdjustFonts</name>
    <message>
        <source>Adjust fonts</source>
        <translation>Schriften anpassen</translation>
    </message>
    <message>
        <source>Font name is:</source>
        <translation>Schriftart ist:</translation>
    </message>
    <message>
        <source>Font size is:</source>
        <translation>Schriftgröße ist:</translation>
    </message>
    <message>
        <source>Bold state is:</source>
        <translation>Fett ist:</translation>
    </message>
    <message>
        <source>Italic state is:</source>
        <translation>Kursiv ist:</translation>
    </message>
    <message>
        <source>Underline state is:</source>
        <translation>Unterstrichen ist:</translation>
    </message>
    <message>
        <source>Color is:</source>
        <translation>Farbe ist:</translation>
    </message>
    <message>
        <source>Change font name to:</source>
        <translation>Schriftart ändern in:</translation>
    </message>
    <message>
        <source>Change font size to:</source>
        <translation>Schriftgröße ändern in:</translation>
    </message>
    <message>
        <source>Change font bold to:</source>
        <translation>Fett ändern in:</translation>
    </message>
    <message>
        <source>Change font italic to:</source>
        <translation>Kursiv ändern in:</translation>
    </message>
    <message>
        <source>Change font underline to:</source>
        <translation>Unterstrichen ändern in:</translation>
    </message>
    <message>
        <source>Change font color to:</source>
        <translation>Farbe ändern in:</translation>
    </message>
    <message>
        <source>Change all songs</source>
        <translation>Alle Lieder ändern</translation>
    </message>
    <message>
        <source>Change this song</source>
        <translation>Dieses Lied ändern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Zum Ändern klicken</translation>
    </message>
    <message>
        <source>An unexpected error occurred while processing the song.</source>
        <translation>Beim Bearbeiten des Liedes ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>frmAdjustProgress</name>
    <message>
        <source>Adjusting fonts</source>
        <translation>Schriften werden angepasst</translation>
    </message>
    <message>
        <source>Processing fonts in &apos;%1&apos;</source>
        <translation>Schriften in „%1“ werden bearbeitet</translation>
    </message>
</context>
<context>
    <name>frmBookSetup</name>
    <message>
        <source>Songbook setup</source>
        <translation>Liederbuch einrichten</translation>
    </message>
    <message>
        <source>Table Of Contents Heading</source>
        <translation>Überschrift des Inhaltsverzeichnisses</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Width of line break</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Minimum chord spacing</source>
        <translation>Mindestabstand der Akkorde</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Display song number</source>
        <translation>Liednummer anzeigen</translation>
    </message>
    <message>
        <source>Display Cantorelle text</source>
        <translation>Cantorelle-Hinweis anzeigen</translation>
    </message>
    <message>
        <source>Text to display in footer of each song</source>
        <translation>Text in der Fußzeile jedes Liedes</translation>
    </message>
    <message>
        <source>Header/Footer</source>
        <translation>Kopf-/Fußzeile</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Width x height:</source>
        <translation>Breite x Höhe:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Keep stanzas together on a page</source>
        <translation>Strophen nicht über Seiten verteilen</translation>
    </message>
    <message>
        <source>A stanza moves whole to the next page unless it is longer than a page, and a two-page song starts on a left-hand page of the book.</source>
        <translation>Eine Strophe rückt als Ganzes auf die nächste Seite, außer sie ist länger als eine Seite; ein zweiseitiges Lied beginnt auf einer linken Seite des Buches.</translation>
    </message>
    <message>
        <source>Number the pages of the book</source>
        <translation>Seiten des Buches nummerieren</translation>
    </message>
    <message>
        <source>Every page shows its number, and the contents and index give page numbers.</source>
        <translation>Jede Seite zeigt ihre Nummer, und Inhaltsverzeichnis und Register nennen Seitenzahlen.</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Paper height</source>
        <translation>Papierhöhe</translation>
    </message>
    <message>
        <source>Unit of the paper&apos;s sides</source>
        <translation>Maßeinheit der Papierseiten</translation>
    </message>
</context>
<context>
    <name>frmBookView</name>
    <message>
        <source>Book View</source>
        <translation>Buchansicht</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Lay the whole book out again</source>
        <translation>Das ganze Buch neu setzen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>frmContents</name>
    <message>
        <source>Songbook contents</source>
        <translation>Inhalt des Liederbuchs</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Songs in book order</source>
        <translation>Lieder in der Reihenfolge des Buches</translation>
    </message>
</context>
<context>
    <name>frmExportProgress</name>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Cantorelle is writing the PDF document...</source>
        <translation>Cantorelle schreibt das PDF-Dokument...</translation>
    </message>
    <message>
        <source>Table of contents and index</source>
        <translation>Inhaltsverzeichnis und Register</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>frmImportSong</name>
    <message>
        <source>Import song</source>
        <translation>Lied importieren</translation>
    </message>
    <message>
        <source>Paste plain text</source>
        <translation>Reinen Text einfügen</translation>
    </message>
    <message>
        <source>Paste rich text</source>
        <translation>Formatierten Text einfügen</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Liedtitel</translation>
    </message>
    <message>
        <source>Imported text</source>
        <translation>Importierter Text</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Umgewandelter Text</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Update colors</source>
        <translation>Farben aktualisieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the text with the contents of the clipboard?</source>
        <translation>Möchten Sie den Text wirklich durch den Inhalt der Zwischenablage ersetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Möchten Sie den Import wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>frmInsertMarker</name>
    <message>
        <source>Layout marker</source>
        <translation>Layoutmarke</translation>
    </message>
</context>
<context>
    <name>frmLink</name>
    <message>
        <source>Break link</source>
        <translation>Verknüpfung aufheben</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Project file:</source>
        <translation>Projektdatei:</translation>
    </message>
    <message>
        <source>Link to</source>
        <translation>Verknüpfen mit</translation>
    </message>
    <message>
        <source>Cantorelle Projects (*.sgb)</source>
        <translation>Cantorelle-Projekte (*.sgb)</translation>
    </message>
</context>
<context>
    <name>frmNewSong</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New song</source>
        <translation>Neues Lied</translation>
    </message>
    <message>
        <source>Song name</source>
        <translation>Liedname</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Autosave project</source>
        <translation>Projekt automatisch sichern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the autosave folder</source>
        <translation>Ordner für die automatische Sicherung wählen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Sichern in</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message>
        <source>Show tips at startup</source>
        <translation>Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Autosave folder</source>
        <translation>Ordner für die automatische Sicherung</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Lay the song out again</source>
        <translation>Das Lied neu setzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Return to editing</source>
        <translation>Zurück zum Bearbeiten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the songbook</source>
        <translation>Das Liederbuch drucken</translation>
    </message>
    <message>
        <source>Overhead</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>Show the song without chords</source>
        <translation>Das Lied ohne Akkorde zeigen</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>Save this song as a PDF document</source>
        <translation>Dieses Lied als PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on the preview</source>
        <translation>Hilfe zur Vorschau</translation>
    </message>
    <message>
        <source>%1 - Cantorelle Preview</source>
        <translation>%1 - Cantorelle-Vorschau</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Song shown</source>
        <translation>Angezeigtes Lied</translation>
    </message>
    <message>
        <source> - Cantorelle Preview</source>
        <translation> - Cantorelle-Vorschau</translation>
    </message>
    <message>
        <source>Show the songs without chords</source>
        <translation>Die Lieder ohne Akkorde zeigen</translation>
    </message>
    <message>
        <source>Save this set list as a PDF document</source>
        <translation>Diese Setlist als PDF-Dokument speichern</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl der Exemplare</translation>
    </message>
    <message>
        <source>Print song sheets</source>
        <translation>Liedblätter drucken</translation>
    </message>
    <message>
        <source>Print overheads</source>
        <translation>Folien drucken</translation>
    </message>
    <message>
        <source>Print Table Of Contents</source>
        <translation>Inhaltsverzeichnis drucken</translation>
    </message>
    <message>
        <source>Print Index</source>
        <translation>Register drucken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Chords on the song sheets</source>
        <translation>Akkorde auf den Liedblättern</translation>
    </message>
    <message>
        <source>No printers are installed.</source>
        <translation>Es sind keine Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Each song a separate print job</source>
        <translation>Jedes Lied als eigener Druckauftrag</translation>
    </message>
    <message>
        <source>Print every song as a document of its own; the copies of each song then come out together</source>
        <translation>Jedes Lied als eigenes Dokument drucken; die Exemplare eines Liedes kommen dann zusammen aus dem Drucker</translation>
    </message>
    <message>
        <source>Printer properties...</source>
        <translation>Druckereigenschaften...</translation>
    </message>
    <message>
        <source>Songs to print</source>
        <translation>Zu druckende Lieder</translation>
    </message>
    <message>
        <source>Print set list &apos;%1&apos;</source>
        <translation>Setlist „%1“ drucken</translation>
    </message>
    <message>
        <source>Pages per sheet</source>
        <translation>Seiten pro Blatt</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Two pages side by side (2-up)</source>
        <translation>Zwei Seiten nebeneinander</translation>
    </message>
    <message>
        <source>Booklet (print both sides, fold in the middle)</source>
        <translation>Broschüre (beidseitig drucken, in der Mitte falten)</translation>
    </message>
    <message>
        <source>2-up and booklets print two pages on each side of a sheet twice the page (A5 pages on A4, Letter on Tabloid), or on the book&apos;s paper turned, with the pages made smaller</source>
        <translation>Zwei Seiten nebeneinander und Broschüren drucken zwei Seiten auf jede Seite eines Blatts von doppelter Seitengröße (A5-Seiten auf A4, Letter auf Tabloid) oder auf das gedrehte Papier des Buchs mit verkleinerten Seiten</translation>
    </message>
    <message>
        <source>Two %1 pages on each side of %2 paper</source>
        <translation>Zwei %1-Seiten auf jeder Seite eines %2-Blatts</translation>
    </message>
    <message>
        <source>Two %1 pages at %2% on each side of %1 paper turned</source>
        <translation>Zwei %1-Seiten zu %2 % auf jeder Seite eines gedrehten %1-Blatts</translation>
    </message>
</context>
<context>
    <name>frmPrintProgress</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cantorelle is printing</source>
        <translation>Cantorelle druckt</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Save songbook files</source>
        <translation>Liederbuchdateien speichern</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Songbook &apos;%1&apos;</source>
        <translation>Liederbuch „%1“</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cantorelle could not save the file.</source>
        <translation>Cantorelle konnte die Datei nicht speichern.</translation>
    </message>
</context>
<context>
    <name>frmSelectObjects</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select layouts</source>
        <translation>Layouts auswählen</translation>
    </message>
    <message>
        <source>Select songs</source>
        <translation>Lieder auswählen</translation>
    </message>
    <message>
        <source>Load as linked files</source>
        <translation>Als verknüpfte Dateien laden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>frmSetLists</name>
    <message>
        <source>Set lists</source>
        <translation>Setlisten</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Songs in order</source>
        <translation>Lieder der Reihe nach</translation>
    </message>
    <message>
        <source>The song Add puts below the selected entry</source>
        <translation>Das Lied, das „Hinzufügen“ unter dem ausgewählten Eintrag einfügt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> Halbtöne</translation>
    </message>
    <message>
        <source>&amp;Transpose:</source>
        <translation>T&amp;ransponieren:</translation>
    </message>
    <message>
        <source>&amp;Capo:</source>
        <translation>&amp;Kapodaster:</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the set list&apos;s name.</source>
        <translation>Geben Sie den Namen der Setlist ein.</translation>
    </message>
    <message>
        <source>New set list</source>
        <translation>Neue Setlist</translation>
    </message>
    <message>
        <source>Enter the set list&apos;s new name.</source>
        <translation>Geben Sie den neuen Namen der Setlist ein.</translation>
    </message>
    <message>
        <source>Rename set list</source>
        <translation>Setlist umbenennen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the set list &apos;%1&apos;?</source>
        <translation>Möchten Sie die Setlist „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>frmSong</name>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has changed.  Do you want to update these changes in your project?</source>
        <translation>„%1“ wurde geändert. Möchten Sie die Änderungen in Ihr Projekt übernehmen?</translation>
    </message>
    <message>
        <source>Song text</source>
        <translation>Liedtext</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit us</source>
        <translation>Besuchen Sie uns</translation>
    </message>
    <message>
        <source>Email us</source>
        <translation>Schreiben Sie uns</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Load a recent project</source>
        <translation>Ein zuletzt verwendetes Projekt laden</translation>
    </message>
    <message>
        <source>Load an existing project</source>
        <translation>Ein vorhandenes Projekt laden</translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation>Ein neues Projekt beginnen</translation>
    </message>
</context>
<context>
    <name>frmTextFile</name>
    <message>
        <source>Creating text document</source>
        <translation>Textdokument wird erstellt</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processing text in %1</source>
        <translation>Text in %1 wird bearbeitet</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>A Windows-1252 text document cannot hold these characters:</source>
        <translation>Ein Windows-1252-Textdokument kann diese Zeichen nicht aufnehmen:</translation>
    </message>
    <message>
        <source>Save the document as UTF-8 instead, so that nothing is replaced? (No writes a question mark for each.)</source>
        <translation>Das Dokument stattdessen als UTF-8 speichern, damit nichts ersetzt wird? (Nein schreibt für jedes ein Fragezeichen.)</translation>
    </message>
    <message>
        <source>An unexpected error occurred while processing the file.
%1</source>
        <translation>Beim Bearbeiten der Datei ist ein unerwarteter Fehler aufgetreten.
%1</translation>
    </message>
    <message>
        <source>The text file could not be saved.

%1</source>
        <translation>Die Textdatei konnte nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>frmTip</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
</context>
<context>
    <name>mdiMain</name>
    <message>
        <source>Open song</source>
        <translation>Lied öffnen</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while running the command &quot;%1&quot;.
%2</source>
        <translation>Beim Ausführen des Befehls „%1“ ist ein unerwarteter Fehler aufgetreten.
%2</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Cantorelle could not open the project file.

%1</source>
        <translation>Cantorelle konnte die Projektdatei nicht öffnen.

%1</translation>
    </message>
    <message>
        <source>Some titles in this songbook were used twice. So that each song and layout can be told apart, these were renamed:</source>
        <translation>Einige Titel kamen in diesem Liederbuch doppelt vor. Damit sich jedes Lied und jedes Layout unterscheiden lässt, wurden diese umbenannt:</translation>
    </message>
    <message>
        <source>Cantorelle Projects (*.sgb)</source>
        <translation>Cantorelle-Projekte (*.sgb)</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Cantorelle could not save the project file.</source>
        <translation>Cantorelle konnte die Projektdatei nicht speichern.</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>In the key of %1.</source>
        <translation>In der Tonart %1.</translation>
    </message>
    <message>
        <source>%1 is %2 (%3) in the key of %4.</source>
        <translation>%1 ist %2 (%3) in der Tonart %4.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cantorelle could not import the dropped files; no song was added.

%1</source>
        <translation>Cantorelle konnte die abgelegten Dateien nicht importieren; es wurde kein Lied hinzugefügt.

%1</translation>
    </message>
</context>
</TS>
