#pragma once
#include <QTextEdit>

// The song editor: a QTextEdit whose clipboard speaks RTF. Copying offers the
// selection as our RTF, as HTML and as plain text; pasting takes RTF first (read by
// our RTF reader, so text from other programs keeps its formatting and markers),
// then plain text. Colouring what came in is left to the marker rules, which first
// make lone marker halves plain.
class SongTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit SongTextEdit(QWidget* parent = nullptr);

    // The MIME types under which RTF is offered and looked for.
    static QStringList rtfMimeTypes();
    // True when source offers RTF, which a paste takes before plain text.
    static bool offersRtf(const QMimeData* source);

    // A text with a run of characters longer than editorlimits::kLongestWord is
    // laid out breaking lines anywhere, which keeps its layout linear.
    void prepareLayoutFor(QStringView text);

Q_SIGNALS:
    // A paste or drop inserted text between from and to.
    void textInserted(int from, int to);
    // A paste or drop was refused (larger than a song can be); nothing went in.
    void insertionRefused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
