// One running copy of a program: a lock file in the runtime folder, and a local server of the same
// name through which a second copy asks the first to bring its window forward.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tessel {

class CSingleInstance : public QObject {
    Q_OBJECT

public:
    enum ClaimResult {
        kFirstCopy,    // this copy runs; raiseRequested reports later starts
        kAnotherCopy,  // another copy runs and has been asked to raise its window
        kUnavailable,  // the lock cannot be taken at all (no runtime folder, no rights)
    };

    explicit CSingleInstance(QString name, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the lock, or asks the copy that holds it to raise its window. Call once.
    ClaimResult Claim();

signals:
    void raiseRequested();

private:
    void AcceptRequests();
    void AskFirstCopyToRaise() const;

    QString name;
    QString lockPath;
    QString serverPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer server;
};

}  // namespace tessel
