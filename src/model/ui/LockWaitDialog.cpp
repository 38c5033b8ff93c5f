/*
 * Keeps the window alive while a file lock is held elsewhere. The constructor installs the object
 * as the thread's waiter; each keepWaiting() call then runs the event loop briefly and answers
 * whether to go on, creating the dialog once the wait is long enough. Cancel sets m_cancelled,
 * which ends the waiting and selects the message, until finished() clears it for the next wait.
 */
#include "LockWaitDialog.h"

#include "base/Translate.h"
#include "model/Paths.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

LockWaitDialog::LockWaitDialog(QWidget* parent) : m_parent(parent)
{
    // The earlier waiter is kept and put back by the destructor, so nested instances must be
    // destroyed in reverse order of creation.
    m_previous = FileLock::setThreadWait(this);
}

LockWaitDialog::~LockWaitDialog()
{
    FileLock::setThreadWait(m_previous);
}

QProgressDialog* LockWaitDialog::dialog() const
{
    return m_dialog.get();
}

bool LockWaitDialog::keepWaiting(const QString& path, int waitedMs)
{
    // At 299 ms no dialog exists yet; the first call with 300 ms or more creates it, and later
    // calls reuse it.
    if (!m_dialog && waitedMs >= kShowAfterMs) {
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setWindowTitle(QStringLiteral("Cantorelle"));
        m_dialog->setLabelText(trc("LockWaitDialog",
                                   "Another program is saving '%1' at this moment.\n"
                                   "Cantorelle goes on as soon as it has finished.")
                                   .arg(FileNameOfPath(path)));
        m_dialog->setRange(0, 0); // busy: there is nothing to count
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumDuration(0);
        QObject::connect(m_dialog.get(), &QProgressDialog::canceled,
                         [this] { m_cancelled = true; });
        m_dialog->show();
    }
    // Until the dialog blocks input to the other windows, input stays queued.
    const QEventLoop::ProcessEventsFlags flags =
        m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QEventLoop loop;
    // The timer ends the local loop after about 15 ms, so one call is one short pause and not the
    // whole wait.
    QTimer::singleShot(15, &loop, &QEventLoop::quit);
    loop.exec(flags);
    if (m_dialog && m_dialog->wasCanceled())
        m_cancelled = true;
    return !m_cancelled;
}

void LockWaitDialog::finished()
{
    // gaveUpMessage() reads this flag, so it must be asked before finished() resets it, or the
    // cancelled save gets the general message.
    m_cancelled = false;
    if (m_dialog) {
        m_dialog->hide();
        m_dialog.reset();
    }
}

QString LockWaitDialog::gaveUpMessage(const QString& path) const
{
    if (!m_cancelled)
        return LockWait::gaveUpMessage(path);
    return trc("LockWaitDialog", "The save was cancelled while another program was saving '%1'.")
        .arg(path);
}
