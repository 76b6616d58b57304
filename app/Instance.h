#pragma once
// One program per desktop session. The first program serves a local socket of the user's own; a
// second start hands its requests (data files to open, kinds to start) to it and ends, so that the
// rule of one window per kind holds for the whole desktop. A socket left by a program that
// crashed never stops a new start: nobody answers on it, and the new program takes its place.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// A request as it travels: "open", a data file's full path; "new", a kind; "show", nothing more.
struct TRequest {
    QString verb;
    QString argument;
};

class TInstance : public QObject {
    Q_OBJECT
public:
    explicit TInstance(QObject *parent = nullptr);
    ~TInstance() override;

    // The socket: in the user's runtime folder ($XDG_RUNTIME_DIR), else in a folder of the user's
    // own under the temporary folder. Empty when no folder is safely the user's alone: the
    // program then runs on its own.
    static QString SocketPath();

    // Hands the requests to the program that serves the socket and waits until it has taken
    // them. False when no program answers: this one is the first.
    static bool HandOver(const QList<TRequest> &requests);

    // Serves the socket from now on; false when it cannot (the program then runs on its own).
    // A stale socket is replaced.
    bool Listen();

    // At start: hands the requests to a running program and returns false (this program ends),
    // or serves the socket and returns true. The two steps are one under a lock, so that of two
    // programs started at once only one becomes the first.
    bool BecomeFirst(const QList<TRequest> &requests);

    static QByteArray Encode(const QList<TRequest> &requests);
    static QList<TRequest> Decode(const QByteArray &bytes);

Q_SIGNALS:
    // Requests another start handed over, in their order.
    void Requested(const QList<TRequest> &requests);

private:
    void Serve(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
};
