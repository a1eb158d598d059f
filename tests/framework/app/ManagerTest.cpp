/*
 * Tests how managers register, fail and are disposed, and how log lines are built. Managers add
 * themselves to a list that they are not handed, so the list has to exist before the first of
 * them. A shared trace string records the order of disposal.
 */
#include <gmock/gmock.h>

#include "engine/serialization/Json.h"
#include "framework/app/Log.h"
#include "framework/app/Manager.h"
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"

namespace Tolvex {
namespace {

class TracingManager : public Manager {
public:
    TracingManager(std::string& trace, char name) : m_trace(trace), m_name(name) {}

protected:
    void OnDispose() override { m_trace += m_name; }

private:
    // Held by reference, so the string has to outlive every manager that writes to it.
    std::string& m_trace;
    char m_name;
};

class BrokenManager : public TracingManager {
public:
    // The base is complete when this throws. The half-made manager must leave the list again, and
    // no x may appear in the trace.
    explicit BrokenManager(std::string& trace) : TracingManager(trace, 'x') { throw IOError("no folder"); }
};

TEST(ManagerTest, ManagersJoinTheListAndAreDisposedOnceNewestFirst) {
    const Testing::LeakCheck leaks;
    std::string trace;
    const auto list = New<ManagerList>();
    const Weak<TracingManager> a = New<TracingManager>(trace, 'a');
    const auto b = New<TracingManager>(trace, 'b');
    // The result is dropped, so only the list keeps this manager alive.
    New<TracingManager>(trace, 'c');
    EXPECT_THROW(New<BrokenManager>(trace), IOError);
    EXPECT_EQ(list->GetManager<TracingManager>(), a.Get());

    b->Dispose();
    EXPECT_EQ(list->Managers().size(), 2u);
    EXPECT_THAT([&] { b->Dispose(); }, testing::ThrowsMessage<InvalidOperationError>(
                                           testing::StrEq("Manager already disposed. Type: TracingManager")));

    list->DisposeAll();
    // The b comes from the explicit call; the rest follow newest first, c before a.
    EXPECT_EQ(trace, "bca");
    EXPECT_FALSE(a);
}

TEST(LogTest, LinesCarryTheirChannelAndLevel) {
    const Testing::LogCapture log;
    Log::Info("APP", "");
    Log::HttpWarning("slow");
    Log::AsJson("count", 3);
    Log::AppError("broken");
    // An empty message still writes its channel, and AsJson writes none.
    EXPECT_EQ(log.Text(), "[APP] \n[HTTP] slow\ncount: 3\n[APP] broken\n");
    EXPECT_EQ(log.Text(engine::LogLevel::ERROR), "[APP] broken\n");
}

}  // namespace
}  // namespace Tolvex
