// One running copy of a program: a lock file in the runtime folder, and a local server of the same
// name through which a second copy asks the first to bring its window forward and hands it the
// files it was started with.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tessel {

class CSingleInstance : public QObject {
    Q_OBJECT

public:
    enum ClaimResult {
        kFirstCopy,    // this copy runs; raiseRequested reports later starts
        kAnotherCopy,  // another copy runs, has been asked to raise its window and got the files
        kUnavailable,  // the lock cannot be taken at all (no runtime folder, no rights)
    };

    explicit CSingleInstance(QString name, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the lock, or asks the copy that holds it to raise its window and open files (full
    // paths). Call once.
    ClaimResult Claim(const QStringList& files = {});

signals:
    // A later start asked to be shown instead, with the files it was started with.
    void raiseRequested(const QStringList& files);

private:
    void AcceptRequests();
    void AskFirstCopyToRaise(const QStringList& files) const;

    QString name;
    QString lockPath;
    QString serverPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer server;
};

}  // namespace tessel
