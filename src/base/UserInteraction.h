#pragma once
#include "FontPatch.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// A list too long for a message box: its rows, each a row of cells, under column
// headers (none: one column without a header).
struct ReportList
{
    QStringList headers;
    std::vector<QStringList> rows;
};

// The one seam through which core code and windows talk to the user: message
// boxes, questions, input boxes and file dialogs. The desktop program uses the Qt
// implementation (shell/ui/QtInteraction); tests script the answers.
class UserInteraction
{
public:
    enum class Icon { Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~UserInteraction() = default;

    // Every box is captioned "Cantorelle".
    virtual Answer message(const QString& text, Icon icon = Icon::Information,
                           Buttons buttons = Buttons::Ok) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText = QString()) = 0;
    // File dialogs; an empty string when cancelled.
    virtual QString openFileName(const QString& caption, const QString& filter,
                                 const QString& folder = QString()) = 0;
    virtual QString saveFileName(const QString& caption, const QString& filter,
                                 const QString& suggested = QString()) = 0;
    // Several files to open at once; empty when cancelled. Without an implementation of
    // its own, the single-file dialog.
    virtual QStringList openFileNames(const QString& caption, const QString& filter,
                                      const QString& folder = QString())
    {
        const QString file = openFileName(caption, filter, folder);
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    // A folder chooser; an empty string when cancelled.
    virtual QString folderName(const QString& caption, const QString& folder = QString())
    {
        Q_UNUSED(caption);
        Q_UNUSED(folder);
        return {};
    }
    // A report that may run long: text, then the list in a scrolling box, then the
    // question, with the buttons of a message; the window keeps a normal size and
    // its buttons in view however many rows there are. Without an implementation of
    // its own, one message holding it all.
    virtual Answer report(const QString& text, const ReportList& list, const QString& question,
                          Icon icon = Icon::Information, Buttons buttons = Buttons::Ok)
    {
        QStringList lines;
        for (const QStringList& row : list.rows)
            lines << row.join(QStringLiteral("  "));
        QString all = text + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
        if (!question.isEmpty())
            all += QStringLiteral("\n\n") + question;
        return message(all, icon, buttons);
    }
    // A question answered by one of several buttons named in `choices`; the last is
    // the default and what Escape and the close box give, so it should be the one
    // that loses nothing. The answer is the index of the button pressed. Without an
    // implementation of its own: the last.
    virtual int choose(const QString& text, const QStringList& choices, Icon icon = Icon::Question)
    {
        Q_UNUSED(text);
        Q_UNUSED(icon);
        return int(choices.size()) - 1;
    }
    // A refused keystroke.
    virtual void beep() {}
    // The font dialog, preset with the values the preset has (a mixed selection
    // leaves some out); the answer is the font chosen (fontDialogAnswer says which
    // values it keeps from the preset). nullopt when cancelled.
    virtual std::optional<FontPatch> chooseFont(const FontPatch& preset)
    {
        (void)preset;
        return std::nullopt;
    }

    static QString caption() { return QStringLiteral("Cantorelle"); }
};

// Records what was shown and answers from queues; for tests and batch runs.
class ScriptedInteraction : public UserInteraction
{
public:
    struct Shown
    {
        QString text;
        Icon icon;
        Buttons buttons;
    };
    std::vector<Shown> messages;
    struct ShownReport
    {
        QString text;
        ReportList list;
        QString question;
        Icon icon;
        Buttons buttons;
    };
    std::vector<ShownReport> reports;           // answered from answers, like messages
    std::deque<Answer> answers;                 // default: Ok / Yes
    std::deque<int> choices;                    // choose(); default: the last choice
    std::vector<QStringList> choicesShown;      // the buttons of each choose()
    std::deque<std::optional<QString>> inputs;  // default: cancelled
    std::deque<QString> fileNames;              // default: cancelled
    std::deque<QStringList> fileLists;          // openFileNames; default: cancelled
    std::deque<std::optional<FontPatch>> fonts; // default: cancelled
    std::vector<FontPatch> fontPresets;         // what each font dialog was preset with
    std::vector<QString> fileDialogStarts;      // each file dialog's folder or suggested file
    int beeps = 0;

    Answer message(const QString& text, Icon icon, Buttons buttons) override
    {
        messages.push_back({text, icon, buttons});
        return nextAnswer(buttons);
    }
    Answer report(const QString& text, const ReportList& list, const QString& question, Icon icon,
                  Buttons buttons) override
    {
        reports.push_back({text, list, question, icon, buttons});
        return nextAnswer(buttons);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        if (inputs.empty())
            return std::nullopt;
        const bool cancelled = !inputs.front().has_value();
        const QString text = cancelled ? QString() : *inputs.front();
        inputs.pop_front();
        if (cancelled)
            return std::nullopt;
        return text;
    }
    QString openFileName(const QString&, const QString&, const QString& folder) override
    {
        fileDialogStarts.push_back(folder);
        return nextFile();
    }
    QString saveFileName(const QString&, const QString&, const QString& suggested) override
    {
        fileDialogStarts.push_back(suggested);
        return nextFile();
    }
    QStringList openFileNames(const QString&, const QString&, const QString& folder) override
    {
        fileDialogStarts.push_back(folder);
        if (fileLists.empty())
            return {};
        QStringList files = fileLists.front();
        fileLists.pop_front();
        return files;
    }
    QString folderName(const QString&, const QString&) override { return nextFile(); }
    int choose(const QString& text, const QStringList& offered, Icon icon) override
    {
        messages.push_back({text, icon, Buttons::Ok});
        choicesShown.push_back(offered);
        if (choices.empty())
            return int(offered.size()) - 1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    void beep() override { ++beeps; }
    std::optional<FontPatch> chooseFont(const FontPatch& preset) override
    {
        fontPresets.push_back(preset);
        if (fonts.empty())
            return std::nullopt;
        std::optional<FontPatch> f = fonts.front();
        fonts.pop_front();
        return f;
    }

private:
    Answer nextAnswer(Buttons buttons)
    {
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    QString nextFile()
    {
        if (fileNames.empty())
            return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};
