#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;
class SbProject;

// "Layout marker": a layout and a key for a marker at the caret of the active song
// window, which is how the key or layout changes part-way through a song.
class frmInsertMarker : public QDialog
{
    Q_OBJECT
public:
    explicit frmInsertMarker(const SbProject& project, QWidget* parent = nullptr);

    struct Values
    {
        QString layoutTitle;
        QString keyName; // "C", "B flat"
    };
    Values values() const;
    void setValues(const Values& v);
    // The marker text for the chosen layout and key, e.g. «Bb Layout1».
    QString markerText() const;

private:
    QComboBox* cmbLayout;
    QComboBox* cmbKey;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
