#pragma once
#include "model/FileLock.h"

#include <QPointer>
#include <memory>

class QProgressDialog;
class QWidget;

// How the window waits while another program is saving a file it wants to save:
// the event loop keeps running, so the window paints and answers; after a moment a
// dialog says what it waits for and offers Cancel, which gives the save up. While
// the dialog is not yet shown, input waits in the queue, so no command starts in
// the middle of the save. Installed for the thread of the window that owns it.
class LockWaitDialog : public LockWait
{
public:
    explicit LockWaitDialog(QWidget* parent);
    ~LockWaitDialog() override;

    bool keepWaiting(const QString& path, int waitedMs) override;
    void finished() override;
    QString gaveUpMessage(const QString& path) const override;

    // The dialog while it is shown (tests).
    QProgressDialog* dialog() const;

    static constexpr int kShowAfterMs = 300;

private:
    QPointer<QWidget> m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_cancelled = false;
    LockWait* m_previous = nullptr;
};
