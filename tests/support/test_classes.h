// The test programs that hold several Qt Test classes: "PROGRAM CLASS [TEST...] [OPTIONS]" runs
// one class alone (its name with or without the namespace), anything else runs every class with
// the arguments given.
#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdio>
#include <functional>
#include <vector>

namespace tessel::test {

struct tagTestClass {
    QByteArray name;  // as the class is declared, without its namespace
    std::function<int(int argc, char** argv)> run;
};

inline QByteArray PlainClassName(const QObject& test) {
    const QByteArray name = test.metaObject()->className();
    return name.mid(name.lastIndexOf(':') + 1);
}

inline int RunTestClasses(int argc, char** argv, const std::vector<tagTestClass>& classes) {
    QByteArray chosen = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    chosen = chosen.mid(chosen.lastIndexOf(':') + 1);
    int failed = 0;
    if (chosen.isEmpty() || chosen.startsWith('-') || chosen.contains('(')) {
        for (const tagTestClass& testClass : classes) failed += testClass.run(argc, argv);
        return failed;
    }
    for (const tagTestClass& testClass : classes) {
        if (testClass.name != chosen) continue;
        std::vector<char*> rest{argv[0]};
        rest.insert(rest.end(), argv + 2, argv + argc);
        return testClass.run(int(rest.size()), rest.data());
    }
    std::fprintf(stderr, "%s: no test class %s; the classes are:\n", argv[0], argv[1]);
    for (const tagTestClass& testClass : classes) {
        std::fprintf(stderr, "  %s\n", testClass.name.constData());
    }
    return 1;
}

}  // namespace tessel::test
