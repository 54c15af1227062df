// A screen's end closes the job databases, whatever the screen opened of them: the screen base does it
// once for every screen after its own unload, so that the files are free for the next screen and for
// the other workstations. A screen that refuses to close keeps them.
#include "store/job_db_fixture.h"

#include "lmstool/ui/screen.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace screen_unload_test
{

// A screen that reads the job databases as it loads and does nothing about them as it unloads.
class ReadingScreen : public Screen
{
public:
    ReadingScreen() : Screen(QStringLiteral("ReadingForm")) {}
    void Form_Load() override
    {
        int show = 0;
        opened = IndexDB_Open(show) == 0 && KakushuDB_Open(show) == 0;
    }
    void Form_Unload(int& cancel) override { cancel = refuse ? 1 : 0; }
    bool opened = false;
    bool refuse = false;
};

class ScreenUnload : public JobDbTest
{
protected:
    bool heldHere(const QString& name) const { return !dao::LockFile_Read(lockFile(name)).isEmpty(); }
};

TEST_F(ScreenUnload, TheEndOfEveryScreenClosesTheJobDatabases)
{
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "closed");
        auto* screen = new ReadingScreen;
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->refuse = refuse;
        screen->load();
        ASSERT_TRUE(screen->opened);
        ASSERT_TRUE(heldHere(dbname::Index));
        EXPECT_EQ(screen->queryClose(), !refuse);
        EXPECT_EQ(heldHere(dbname::Index), refuse);
        EXPECT_EQ(heldHere(dbname::Kakushu), refuse);
        EXPECT_EQ(storeState().IndexDbOpen != 0, refuse);
        EXPECT_EQ(storeState().KakushuDbOpen != 0, refuse);
        delete screen;
        AllDB_Close();
    }
}

} // namespace screen_unload_test
} // namespace lm::test
