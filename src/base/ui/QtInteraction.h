#pragma once
#include "base/UserInteraction.h"

class QWidget;

// Message boxes, input boxes and file dialogs of the desktop program, each
// captioned "Cantorelle" and owned by the active window.
class QtInteraction : public UserInteraction
{
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const QString& caption, const QString& filter,
                         const QString& folder) override;
    QString saveFileName(const QString& caption, const QString& filter,
                         const QString& suggested) override;
    QStringList openFileNames(const QString& caption, const QString& filter,
                              const QString& folder) override;
    QString folderName(const QString& caption, const QString& folder) override;
    Answer report(const QString& text, const ReportList& list, const QString& question, Icon icon,
                  Buttons buttons) override;
    int choose(const QString& text, const QStringList& choices, Icon icon) override;
    void beep() override;
    std::optional<FontPatch> chooseFont(const FontPatch& preset) override;

private:
    static QWidget* owner();
    // A dialog's title: the one asked for, or the program's caption when none is.
    static QString titleOr(const QString& title);
};
