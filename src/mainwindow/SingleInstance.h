// One main window per user: a later start hands its files to the running one over a local
// socket in a folder only the user may enter.
#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QLocalServer;
class QLocalSocket;
class Shell;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        HandedOver, // a running instance took the files: this one ends
        Serving,    // this one runs and takes what later starts hand over
        Alone,      // this one runs and takes nothing: the folder is unsafe or in use
    };

    // The socket lives in folder, which is made (0700) when missing and refused when it is
    // another user's, a link, or open to others.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The runtime folder's "inkwright" folder; empty when there is no runtime folder private
    // to the user, as anywhere else another user could make the folder first.
    static QString defaultFolder();

    // Hands the paths to the running instance, unless newWindow; otherwise listens when no
    // instance answers. Relative paths are made absolute from the current folder first.
    Start start(const QStringList& paths, bool newWindow);

    // What takes the handed-over paths: false while it cannot, and the paths wait their turn.
    void setOpener(std::function<bool(const QStringList&)> opener);

    // Opens the paths in the main window through the path-list opener and brings it forward;
    // false while the window is busy, shows a modal dialog or has not started.
    static bool openInWindow(Shell& shell, const QStringList& paths);

    // One socket for each display, so files never open on another screen's window.
    QString socketPath() const;

    // Limits that keep a flood of requests or a stray client from holding the window up.
    static constexpr qint64 kMaxRequestBytes = 1 << 20;
    static constexpr int kMaxConnections = 32;
    static constexpr int kMaxWaiting = 256;
    static constexpr int kRequestTimeoutMs = 5000;

  private:
    bool folderIsSafe();
    bool handOver(QLocalSocket& socket, const QStringList& paths);
    bool listen();
    void acceptConnections();
    void readRequest(QLocalSocket* socket);
    void deliver();

    QString m_folder;
    QString m_socketName;
    QLocalServer* m_server = nullptr;
    int m_connections = 0;
    std::function<bool(const QStringList&)> m_opener;
    QQueue<QStringList> m_waiting;
    bool m_delivering = false;
    QTimer m_retry;
};
