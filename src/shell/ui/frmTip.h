#pragma once
#include "base/Settings.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QLabel;
class QSettings;

// Help > Tip of the day, and at start when tips are on. Each opening shows the tip
// after the one shown last, across runs; the check box writes its setting to the
// store at once, so unchecking it holds for the next start whatever happens after.
class frmTip : public QDialog
{
    Q_OBJECT
public:
    explicit frmTip(Settings& settings, QWidget* parent = nullptr);
    ~frmTip() override;

    void LoadTips();
    void DisplayCurrentTip();
    void showNextTip();
    int CurrentTip = 100;

private:
    void showTipsChanged(bool show);

    Settings& m_settings;
    // Opened once for the dialog: both values are read from it and written to it.
    std::unique_ptr<QSettings> m_store;
    QStringList m_tips;
    QLabel* lblTipText;
    QCheckBox* chkLoadTipsAtStartup;
};
