/*
 * Turns six input widgets into a ChordDisplay and back. The widgets themselves hold the state:
 * value() reads them afresh, and setValue() writes them with their signals blocked. A change by
 * the user goes through one shared handler, which first refreshes the enabled state of chkBoth and
 * then emits changed(). The combo boxes carry their meaning as item data, so value() does not
 * depend on the order or wording of the items.
 */
#include "ChordDisplayControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

ChordDisplayControls::ChordDisplayControls(bool compact, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChordDisplayControls"));
    spnTranspose = named(new QSpinBox(this), "spnTranspose");
    // Twelve semitones would come back to the same note names, so 11 either way covers every key.
    spnTranspose->setRange(-11, 11);
    spnTranspose->setToolTip(tr("Semitones to move the chords for this output"));
    cmbCapo = named(new QComboBox(this), "cmbCapo");
    cmbCapo->addItem(tr("Each song's own"), ChordDisplay::SongCapo);
    cmbCapo->addItem(tr("None"), 0);
    // The fret number itself is the item data: "Fret 3" sits at index 4 but yields 3.
    for (int fret = 1; fret <= 11; ++fret)
        cmbCapo->addItem(tr("Fret %1").arg(fret), fret);
    cmbCapo->setToolTip(tr("Show the shapes played with a capo at this fret"));
    chkBoth = named(new QCheckBox(tr("Sounding chords too"), this), "chkBoth");
    chkBoth->setToolTip(tr("Set the sounding chord small beside each capo shape"));
    cmbNotation = named(new QComboBox(this), "cmbNotation");
    cmbNotation->setAccessibleName(tr("Chord notation"));
    cmbNotation->addItem(tr("Letters"), int(ChordNotation::Letters));
    cmbNotation->addItem(tr("Numbers"), int(ChordNotation::Nashville));
    cmbNotation->addItem(tr("Roman numerals"), int(ChordNotation::Roman));
    chkSharps = named(new QCheckBox(tr("F# for Gb"), this), "chkSharps");
    chkSharps->setToolTip(tr("Spell the key of G flat with sharps"));
    cmbDiagrams = named(new QComboBox(this), "cmbDiagrams");
    cmbDiagrams->setAccessibleName(tr("Chord diagrams"));
    cmbDiagrams->addItem(tr("No diagrams"), int(DiagramInstrument::None));
    cmbDiagrams->addItem(tr("Guitar diagrams"), int(DiagramInstrument::Guitar));
    cmbDiagrams->addItem(tr("Ukulele diagrams"), int(DiagramInstrument::Ukulele));
    cmbDiagrams->addItem(tr("Keyboard diagrams"), int(DiagramInstrument::Keyboard));

    auto* lblTranspose = new QLabel(tr("Transpose"), this);
    lblTranspose->setBuddy(spnTranspose);
    auto* lblCapo = new QLabel(tr("Capo"), this);
    lblCapo->setBuddy(cmbCapo);
    if (compact) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblTranspose, spnTranspose, lblCapo, cmbCapo, chkBoth,
                                             cmbNotation, chkSharps, cmbDiagrams})
            row->addWidget(w);
    } else {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(lblTranspose, 0, 0);
        grid->addWidget(spnTranspose, 0, 1);
        grid->addWidget(lblCapo, 0, 2);
        grid->addWidget(cmbCapo, 0, 3);
        grid->addWidget(chkBoth, 0, 4);
        grid->addWidget(cmbNotation, 1, 1);
        grid->addWidget(chkSharps, 1, 3);
        grid->addWidget(cmbDiagrams, 1, 4);
    }
    auto emitChanged = [this] {
        updateEnabled();
        Q_EMIT changed();
    };
    // Connected only after the lists are filled: adding the first item moves a combo box from
    // index -1 to 0, which would otherwise emit changed() during construction.
    connect(spnTranspose, qOverload<int>(&QSpinBox::valueChanged), this, emitChanged);
    for (QComboBox* c : {cmbCapo, cmbNotation, cmbDiagrams})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, emitChanged);
    for (QCheckBox* c : {chkBoth, chkSharps})
        connect(c, &QCheckBox::toggled, this, emitChanged);
    updateEnabled();
}

ChordDisplay ChordDisplayControls::value() const
{
    ChordDisplay d;
    d.transpose = spnTranspose->value();
    d.capo = cmbCapo->currentData().toInt();
    d.showBoth = chkBoth->isChecked();
    d.notation = ChordNotation(cmbNotation->currentData().toInt());
    d.preferSharps = chkSharps->isChecked();
    d.diagrams = DiagramInstrument(cmbDiagrams->currentData().toInt());
    return d;
}

void ChordDisplayControls::setValue(const ChordDisplay& d)
{
    // Blocked until the end of the function, so that a value set by the program is not taken for a
    // user's change. The shared handler does not run either, hence the explicit updateEnabled()
    // below.
    const QSignalBlocker b1(spnTranspose), b2(cmbCapo), b3(chkBoth), b4(cmbNotation), b5(chkSharps),
        b6(cmbDiagrams);
    // The spin box clamps to its range: 14 becomes 11, and value() then returns 11.
    spnTranspose->setValue(d.transpose);
    // findData() gives -1 for a value not in the list, and the first item then stands in: a capo
    // of 12 shows as "Each song's own".
    cmbCapo->setCurrentIndex(std::max(0, cmbCapo->findData(d.capo)));
    chkBoth->setChecked(d.showBoth);
    cmbNotation->setCurrentIndex(std::max(0, cmbNotation->findData(int(d.notation))));
    chkSharps->setChecked(d.preferSharps);
    cmbDiagrams->setCurrentIndex(std::max(0, cmbDiagrams->findData(int(d.diagrams))));
    updateEnabled();
}

// Disabling leaves the tick in place, so value() can still report showBoth as true with the capo
// at "None".
void ChordDisplayControls::updateEnabled()
{
    // Sounding chords beside the shapes mean something only with a capo.
    chkBoth->setEnabled(cmbCapo->currentData().toInt() != 0);
}
