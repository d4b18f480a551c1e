// The upper floor of the whole-process figures: a bare QtCore application that reads the whole
// file and says how many bytes it holds.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) return 2;
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    QTextStream(stdout) << file.readAll().size() << " bytes\n";
    return 0;
}
