/*
 * Presents the chord grid to assistive technology as one group whose children are its buttons,
 * which have no QObject of their own. Qt gets the grid's interface from the installed factory; the
 * grid creates a button's interface when child() first asks for it and keeps its id until its own
 * destruction. A button stores only its parent and index and reads text, place and state from the
 * live widget.
 */
#include "ChordGridAccessible.h"

#include "chords/ui/ChordLayout.h"

#include <QCoreApplication>

namespace {

// One button of the grid.
class ChordButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ChordButtonAccessible(ChordGridAccessible* parent, int index) : m_parent(parent), m_index(index)
    {
    }

    bool isValid() const override { return m_parent->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        const ChordLayout* grid = m_parent->grid();
        if (t == QAccessible::Name) {
            const QString chord = grid->shownChordAt(m_index);
            return chord.isEmpty() ? QCoreApplication::translate("ChordLayout", "No chord") : chord;
        }
        // The stored chord is given as well when the notation is not letters, since the name may
        // then differ from it.
        if (t == QAccessible::Description && !grid->Layout()->Chord(m_index).isEmpty() &&
            grid->notation() != ChordNotation::Letters)
            return grid->Layout()->Chord(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const ChordLayout* grid = m_parent->grid();
        const QRect local = grid->buttonGeometry(m_index);
        return QRect(grid->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        const ChordLayout* grid = m_parent->grid();
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        s.checkable = true;
        s.checked = grid->iSelectedButton() == m_index;
        s.selected = s.checked;
        // The buttons share the grid's keyboard focus, so one counts as focused when the widget
        // has focus and its index is the current keyboard button.
        s.focused = grid->hasFocus() && grid->keyboardButton() == m_index;
        s.disabled = !grid->isEnabled();
        s.invisible = !grid->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, so its address differs from
        // this, and a void pointer keeps no type to correct it.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            m_parent->grid()->pressButton(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ChordGridAccessible* m_parent;
    int m_index;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Qt also tries the names of base classes, so a class derived from ChordLayout gets here too.
    // Returning null lets other factories answer.
    if (className == QLatin1String("ChordLayout") && object && object->isWidgetType())
        return new ChordGridAccessible(static_cast<ChordLayout*>(object));
    return nullptr;
}

} // namespace

ChordGridAccessible::ChordGridAccessible(ChordLayout* grid)
    : QAccessibleWidget(grid, QAccessible::Grouping)
{
}

ChordGridAccessible::~ChordGridAccessible()
{
    // An id of 0 marks a button nobody asked for. The others must go now, since they hold a plain
    // pointer to this object.
    for (QAccessible::Id id : m_children)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void ChordGridAccessible::install()
{
    // The static initialiser runs once, so calling install() again does not register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

ChordLayout* ChordGridAccessible::grid() const
{
    return static_cast<ChordLayout*>(widget());
}

int ChordGridAccessible::childCount() const
{
    return ChordLayout::ButtonCount;
}

QAccessibleInterface* ChordGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (m_children.empty())
        m_children.assign(childCount(), 0);
    if (!m_children[index]) {
        auto* button = new ChordButtonAccessible(const_cast<ChordGridAccessible*>(this), index);
        // Registering hands the button to Qt's cache, which owns it from then on; the stored id
        // makes later calls return the same interface.
        m_children[index] = QAccessible::registerAccessibleInterface(button);
    }
    return QAccessible::accessibleInterface(m_children[index]);
}

int ChordGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] && QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface* ChordGridAccessible::childAt(int x, int y) const
{
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    // Where rectangles overlap, the lower index wins; a point on no button gives null.
    for (int i = 0; i < childCount(); ++i)
        if (grid()->buttonGeometry(i).contains(local))
            return child(i);
    return nullptr;
}
