/*
 * Builds a message box with a table in it: an icon, a text, a list of rows, an optional question
 * and the buttons asked for. The constructor lays everything out, and ask then runs the dialog and
 * returns the answer. The two meet in one field: ask first sets it to what closing without a
 * button means, and a button click overwrites it before the dialog ends.
 */
#include "frmReport.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QMessageBox::Icon boxIcon(UserInteraction::Icon icon)
{
    switch (icon) {
    case UserInteraction::Icon::Warning:
        return QMessageBox::Warning;
    case UserInteraction::Icon::Critical:
        return QMessageBox::Critical;
    case UserInteraction::Icon::Question:
        return QMessageBox::Question;
    case UserInteraction::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Markup characters in the text, such as an angle bracket in a name, show as they are rather
    // than being read as HTML.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The window's size: enough for a few dozen rows, never more than most of the screen.
QSize normalSize(const QWidget* w)
{
    // On a screen with 800 by 500 available, 80 percent is 640 by 400, so the height is cut to
    // 400; on a large screen 640 by 460 stands.
    QSize size(640, 460);
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QSize room = screen->availableGeometry().size() * 0.8;
        size = size.boundedTo(room);
    }
    return size;
}

} // namespace

// The buttons asked for are remembered because ask derives the answer for the close box from them.
frmReport::frmReport(const QString& text, const ReportList& list, const QString& question,
                     UserInteraction::Icon icon, UserInteraction::Buttons buttons, QWidget* parent)
    : QDialog(parent), m_choice(buttons),
      m_answer(buttons == UserInteraction::Buttons::Ok ? UserInteraction::Answer::Ok
                                                       : UserInteraction::Answer::Cancel)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(UserInteraction::caption());

    auto* iconLabel = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(QMessageBox::standardIcon(boxIcon(icon))
                             .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    iconLabel->setAlignment(Qt::AlignTop);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstReport"));
    m_list->setAccessibleName(tr("Details"));
    m_list->setRootIsDecorated(false);
    // Lets the view measure one row instead of each, which keeps long lists quick; it holds only
    // while the rows are equally high.
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A list without headers still needs one column to show its rows in.
    m_list->setColumnCount(std::max<int>(1, int(list.headers.size())));
    if (list.headers.isEmpty())
        m_list->setHeaderHidden(true);
    else
        m_list->setHeaderLabels(list.headers);
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(list.rows.size()));
    for (const QStringList& row : list.rows)
        items << new QTreeWidgetItem(row);
    // Added in one call rather than one by one, so the view updates once; the tree takes ownership
    // of the items.
    m_list->addTopLevelItems(items);
    // Must follow the filling, since the widths are measured from the contents. A single column is
    // left to take the list's width.
    if (m_list->columnCount() > 1)
        m_list->header()->resizeSections(QHeaderView::ResizeToContents);

    m_buttons = new QDialogButtonBox(this);
    switch (buttons) {
    case UserInteraction::Buttons::Ok:
        m_buttons->setStandardButtons(QDialogButtonBox::Ok);
        break;
    case UserInteraction::Buttons::YesNo:
        m_buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        break;
    case UserInteraction::Buttons::YesNoCancel:
        m_buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                                      QDialogButtonBox::Cancel);
        break;
    case UserInteraction::Buttons::OkCancel:
        m_buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        break;
    }
    // Listens to clicked rather than accepted and rejected, because those give only the outcome
    // and not which button it was.
    connect(m_buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
        switch (m_buttons->standardButton(b)) {
        case QDialogButtonBox::Yes:
            m_answer = UserInteraction::Answer::Yes;
            break;
        case QDialogButtonBox::No:
            m_answer = UserInteraction::Answer::No;
            break;
        case QDialogButtonBox::Cancel:
            m_answer = UserInteraction::Answer::Cancel;
            break;
        default:
            m_answer = UserInteraction::Answer::Ok;
            break;
        }
        // The same result code for each button, No and Cancel included; the answer is read from
        // m_answer, not from what exec returns.
        done(QDialog::Accepted);
    });

    auto* words = new QVBoxLayout;
    words->addWidget(wrappedLabel(text, this));
    // The list takes the spare height when the window grows; the labels keep to what their text
    // needs.
    words->addWidget(m_list, 1);
    if (!question.isEmpty())
        words->addWidget(wrappedLabel(question, this));
    auto* body = new QHBoxLayout;
    body->addWidget(iconLabel, 0, Qt::AlignTop);
    body->addLayout(words, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addWidget(m_buttons);
    resize(normalSize(this));
}

// Sets the answer afresh on each call, so an earlier one cannot come back. With Yes and No, Escape
// gives No; pressing Yes replaces that with Yes before exec returns.
UserInteraction::Answer frmReport::ask()
{
    // The close box (and Escape) answer as a message box's would.
    m_answer = m_choice == UserInteraction::Buttons::Ok      ? UserInteraction::Answer::Ok
               : m_choice == UserInteraction::Buttons::YesNo ? UserInteraction::Answer::No
                                                             : UserInteraction::Answer::Cancel;
    exec();
    return m_answer;
}
