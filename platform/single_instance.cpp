// One running copy of a program: a lock file in the runtime folder, and a local server of the same
// name through which a second copy asks the first to bring its window forward.
#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

namespace tessel {

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A request is a few paths; anything longer is not from a copy of this program.
constexpr qint64 kLargestRequest = 64 * 1024;

}  // namespace

CSingleInstance::CSingleInstance(QString name, QObject* parent)
    : QObject(parent), name(std::move(name)) {
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeFolder.isEmpty()) return;
    // Full paths keep the server out of the shared temporary folder: each user, and each test
    // with its own runtime folder, has its own copy.
    lockPath = QDir(runtimeFolder).filePath(this->name + QStringLiteral(".lock"));
    serverPath = QDir(runtimeFolder).filePath(this->name);
    connect(&server, &QLocalServer::newConnection, this, &CSingleInstance::AcceptRequests);
}

CSingleInstance::~CSingleInstance() {
    server.close();
    if (lock) lock->unlock();
}

CSingleInstance::ClaimResult CSingleInstance::Claim(const QStringList& files) {
    if (lockPath.isEmpty()) return kUnavailable;
    lock = std::make_unique<QLockFile>(lockPath);
    // Only the death of its holder makes a lock stale, never its age: a copy may run for hours.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // A copy that was killed leaves its socket file behind.
        QLocalServer::removeServer(serverPath);
        server.setSocketOptions(QLocalServer::UserAccessOption);
        server.listen(serverPath);
        return kFirstCopy;
    }
    if (lock->error() != QLockFile::LockFailedError) return kUnavailable;
    AskFirstCopyToRaise(files);
    return kAnotherCopy;
}

void CSingleInstance::AcceptRequests() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        // Every connection is a request to raise; the files, one UTF-8 path a line, follow until
        // the second copy hangs up.
        auto request = std::make_shared<QByteArray>();
        auto finish = [this, socket, request, done = std::make_shared<bool>(false)] {
            if (*done) return;
            *done = true;
            request->append(socket->readAll());
            socket->deleteLater();
            QStringList files;
            if (request->size() <= kLargestRequest) {
                files = QString::fromUtf8(*request).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            }
            emit raiseRequested(files);
        };
        connect(socket, &QLocalSocket::readyRead, this, [socket, request] {
            request->append(socket->readAll());
            if (request->size() > kLargestRequest) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, finish);
        // A copy that has already hung up leaves its request in the buffer.
        if (socket->state() != QLocalSocket::ConnectedState) finish();
    }
}

void CSingleInstance::AskFirstCopyToRaise(const QStringList& files) const {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return;
    if (!files.isEmpty()) {
        socket.write(files.join(QLatin1Char('\n')).toUtf8());
        socket.waitForBytesWritten(kConnectTimeoutMs);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kConnectTimeoutMs);
    }
}

}  // namespace tessel
