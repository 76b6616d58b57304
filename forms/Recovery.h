#pragma once
// Recovery copies: while a form window has unsaved changes, the document that a save would write
// is kept in the user's state folder, so that a crash, a kill or a power failure costs at most the
// last few seconds of typing. A save, a discard or a clean close removes the copy; the next start
// offers what a program that ended otherwise left behind.
//
// Each running program owns its copies through a lock held for its whole life: the system frees
// it when the program ends in any way, and only the copies of a program whose lock is free are
// offered. Copies are written on a worker thread, atomically, never in the data folder and never
// under a data file's name. Nothing is kept unless the program turns recovery on.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTimer;
class TEABaseForm;

// One copy left by a program that has ended: what the offer names and what restoring needs.
struct TRecoveryCopy {
    QString path;  // the copy's file
    QString className;  // the window class of its kind
    QString formTitle;  // the kind as the user knows it
    QString productName;  // the text of the kind's product-name control
    bool named = true;  // false for a kind without a product-name control
    QString code;  // the data check code the window showed
    QString documentFile;  // the data file the window had last saved or opened; empty for a new form
    QDateTime written;
};

class TRecovery {
public:
    // Turns recovery on for this program, its copies kept in folder (the user's state folder
    // when empty). Called once at start by the program; tests give a folder of their own.
    static void Enable(const QString &folder = QString());
    // Turns it off again: pending writes finish, the program's lock is given up and its copies
    // that are still there stay for the next start, as after a crash (tests use this to stand
    // for a program that was killed).
    static void Disable();
    static bool Enabled();
    // The folder of the copies: $XDG_STATE_HOME/shenbao/recovery (~/.local/state when unset); the
    // local application data folder on Windows.
    static QString DefaultFolder();
    static QString Folder();

    // Waits until every copy written or removed so far is on the disk (or gone).
    static void Flush();

    // The copies that programs no longer running have left, newest first. Copies beyond the
    // limits of a data file, or that no kind would open, are removed. The copies returned are
    // this program's to restore or discard from now on.
    static QList<TRecoveryCopy> LeftBehind();
    // Removes a copy that has been restored or declined.
    static void Discard(const TRecoveryCopy &copy);

    // The copy's file of a window, while the window has one.
    static QString CopyOf(const TEABaseForm *form);
};

// The recovery of one form window: a copy written a few seconds after the last change (at the
// latest a few seconds into continuous typing), from the event loop and never on a keystroke,
// removed when the window is saved, discarded or closed. Owned by its window.
class TFormRecovery : public QObject {
    Q_OBJECT
public:
    explicit TFormRecovery(TEABaseForm *form);
    ~TFormRecovery() override;

    // Quiet time after the last change before the copy is written, and the longest a change
    // waits while the user goes on typing.
    static constexpr int kQuietMs = 2000;
    static constexpr int kLongestWaitMs = 5000;

    // A control's value changed.
    void Changed();
    // Writes the copy now when the window has unsaved changes.
    void WriteNow();
    // The window was saved, discarded or closed: its copy goes.
    void Drop();
    QString CopyPath() const { return m_path; }

private:
    QPointer<TEABaseForm> m_form;
    QTimer *m_timer;
    qint64 m_firstPending = -1;
    QString m_path;
    bool m_written = false;
};
