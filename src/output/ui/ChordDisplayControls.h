#pragma once
#include "chords/ChordDisplay.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The chord display choices of an output (print dialog, preview tool bar): transpose,
// capo, capo shapes with the sounding chords, notation, sharps for F#, diagrams.
class ChordDisplayControls : public QWidget
{
    Q_OBJECT
public:
    // compact: one row for a tool bar; else two rows for a dialog.
    explicit ChordDisplayControls(bool compact, QWidget* parent = nullptr);

    ChordDisplay value() const;
    void setValue(const ChordDisplay& display); // emits nothing

Q_SIGNALS:
    void changed();

private:
    void updateEnabled();

    QSpinBox* spnTranspose;
    QComboBox* cmbCapo;
    QCheckBox* chkBoth;
    QComboBox* cmbNotation;
    QCheckBox* chkSharps;
    QComboBox* cmbDiagrams;
};
