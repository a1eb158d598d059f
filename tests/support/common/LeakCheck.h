#pragma once

#include <gtest/gtest.h>

namespace Testing {

/// Fails the test if more objects exist at the end of its scope than at the start.
class LeakCheck {
public:
    ~LeakCheck() { EXPECT_LE(Count(), m_before) << "objects leaked"; }

private:
    static size_t Count() {
        Kandrel::Object::ReleaseDead();
        return Kandrel::Object::LiveCount();
    }

    size_t m_before = Count();
};

}  // namespace Testing
