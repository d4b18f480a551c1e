// The test classes of the companions, gathered into one executable: each file registers its
// class, and one main runs them all.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tessel::test {

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<QtTestFactory>& QtTestCases() {
    static std::vector<QtTestFactory> cases;
    return cases;
}

template <typename TestClass>
struct QtTestCase {
    QtTestCase() {
        QtTestCases().push_back([] { return std::make_unique<TestClass>(); });
    }
};

}  // namespace tessel::test

#define TESSEL_QTEST_CASE(TestClass) \
    static const ::tessel::test::QtTestCase<TestClass> registered##TestClass
