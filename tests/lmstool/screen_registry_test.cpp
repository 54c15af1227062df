// The screen registry: a screen is made by its id, takes its opener's value in its preparation before it
// loads, and opens in the opener's work area; a screen not built into the program is reported.
#include "lmstool/ui/screen.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// What a stand-in record book saw: the mode handed over, and the mode it held when it loaded.
struct BookSeen {
    std::optional<int> handed;
    std::optional<int> atLoad;
};

class BookStandIn : public Screen
{
public:
    explicit BookStandIn(BookSeen& seen) : Screen(ScreenId_Name(ScreenId::KirokuboNewForm)), seen_(seen) {}
    void prepare(const BookOpen& open)
    {
        mode_ = open.mode;
        seen_.handed = open.mode;
    }
    void Form_Load() override { seen_.atLoad = mode_; }

private:
    BookSeen& seen_;
    int mode_ = -1;
};

class ScreenRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPrompter(&prompter);
        Screen_Register<ScreenId::KirokuboNewForm, BookStandIn>([this] { return new BookStandIn(seen); });
        area.resize(800, 600);
        opener = new Screen(ScreenId_Name(ScreenId::DoitForm));
        area.addSubWindow(opener)->show();
        area.show();
    }
    void TearDown() override
    {
        Screen_Unregister(ScreenId::KirokuboNewForm);
        setPrompter(nullptr);
    }
    QMdiSubWindow* windowOf(ScreenId id) const
    {
        for (QMdiSubWindow* w : area.subWindowList())
            if (w->widget() && w->widget()->objectName() == ScreenId_Name(id))
                return w;
        return nullptr;
    }
    ScriptedPrompter prompter;
    BookSeen seen;
    QMdiArea area;
    QPointer<Screen> opener;
};

TEST_F(ScreenRegistryTest, AScreenOpenedByItsIdTakesTheHandedValueBeforeItLoadsBesideItsOpener)
{
    Screen* book = Screen_OpenBeside<ScreenId::KirokuboNewForm>(opener, BookOpen{5});
    ASSERT_TRUE(book);
    EXPECT_EQ(seen.handed, 5);
    EXPECT_EQ(seen.atLoad, 5) << "the preparation runs before the loading";
    QMdiSubWindow* window = windowOf(ScreenId::KirokuboNewForm);
    ASSERT_TRUE(window) << "in the opener's work area";
    EXPECT_EQ(window->widget(), book);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ScreenRegistryTest, AScreenOpenedByItsIdAloneTakesItsHandOversDefault)
{
    ASSERT_TRUE(Screen_OpenBeside(opener, ScreenOpening(ScreenId::KirokuboNewForm)));
    EXPECT_EQ(seen.handed, 0);
    EXPECT_EQ(seen.atLoad, 0);
}

TEST_F(ScreenRegistryTest, AScreenNotBuiltInIsReportedByItsNameAndNothingOpens)
{
    Screen_Unregister(ScreenId::KirokuboNewForm);
    EXPECT_FALSE(Screen_IsRegistered(ScreenId::KirokuboNewForm));
    EXPECT_EQ(Screen_OpenBeside<ScreenId::KirokuboNewForm>(opener, BookOpen{5}), nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("画面『KirokuboNewForm』はこのバージョンに組み込まれていません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_FALSE(seen.handed.has_value());
}

} // namespace
} // namespace lm::test
