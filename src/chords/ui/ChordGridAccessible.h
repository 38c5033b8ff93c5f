#pragma once
#include <QAccessibleWidget>
#include <vector>

class ChordLayout;

// What assistive technology sees of the chord grid: a group of push buttons, one
// per drawn button of the grid, each named by its chord as the grid shows it
// (letters, numbers or numerals), selected when it is the grid's selected chord
// and focused when it is the keyboard's button. The grid paints its buttons itself,
// so they are not widgets; these interfaces stand for them.
class ChordGridAccessible : public QAccessibleWidget
{
public:
    explicit ChordGridAccessible(ChordLayout* grid);
    ~ChordGridAccessible() override;

    // Makes Qt use this interface for every ChordLayout.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    ChordLayout* grid() const;

private:
    mutable std::vector<QAccessible::Id> m_children;
};
