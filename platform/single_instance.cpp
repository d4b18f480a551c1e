// One running copy of a program: a lock file in the runtime folder, and a local server of the same
// name through which a second copy asks the first to bring its window forward.
#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tessel {

namespace {

constexpr int kConnectTimeoutMs = 1000;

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

CSingleInstance::ClaimResult CSingleInstance::Claim() {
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
    AskFirstCopyToRaise();
    return kAnotherCopy;
}

void CSingleInstance::AcceptRequests() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        // Any connection is a request to raise: the second copy has nothing else to say.
        socket->abort();
        socket->deleteLater();
        emit raiseRequested();
    }
}

void CSingleInstance::AskFirstCopyToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (socket.waitForConnected(kConnectTimeoutMs)) socket.disconnectFromServer();
}

}  // namespace tessel
