#pragma once
#include <QDialog>
#include <QStringList>

class QComboBox;
class QRadioButton;
class QToolButton;
class mdiMain;

// The start-up dialog, which is also the about box. At start it offers three
// choices (a recent project, an existing one, a new one) and hands the choice
// to the main window as its start request. Once the start choice is made, or
// when the program was given a file on its command line, it shows only the
// title, version and contact buttons.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(mdiMain& main, QWidget* parent = nullptr);

    bool isShortForm() const { return m_shortForm; }
    // The Ok action: the "Ok" button, Enter and a double-click on a choice.
    void Ok();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHeader();
    void buildChoices();
    void loadRecentProjects();
    void setRecentListShown(bool shown);
    QToolButton* makeLinkButton(const char* name, const QString& text, const QIcon& icon);

    mdiMain& m_main;
    bool m_shortForm;
    bool m_plainBackground = false;
    QStringList m_recentPaths; // full paths behind the items of cmbRecent
    QRadioButton* optRecent = nullptr;
    QRadioButton* optExisting = nullptr;
    QRadioButton* optNew = nullptr;
    QComboBox* cmbRecent = nullptr;
};
