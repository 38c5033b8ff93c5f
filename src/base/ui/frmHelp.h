#pragma once
#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QTextBrowser;
class UserInteraction;

// The help window: shows one HTML help topic at a time; links between topics work.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner);
    void showTopicFile(const QString& path);
    QString currentTopicFile() const;

protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTextBrowser* m_browser;
};

// Shows the help topic with the given context number in the owner window's help
// window (made on first use). When the topic cannot be shown, a warning box
// gives the reason. Every help request of the program goes through here.
bool ShowHelpTopic(QWidget* owner, int context, UserInteraction& ui);
