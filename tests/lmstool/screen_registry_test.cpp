// The screen registry: a screen is made by its id, takes its opener's value in its preparation before it
// loads, and opens in the opener's work area; a screen not built into the program is reported. A registry
// is an object: a screen opens the screens of the one it was made from, never another's.
#include "lmstool/ui/screen.h"
#include "support/gui/screen_of.h"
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
        mode_ = int(open.mode);
        seen_.handed = int(open.mode);
    }
    void Form_Load() override { seen_.atLoad = mode_; }

private:
    BookSeen& seen_;
    int mode_ = -1;
};

class ScreenRegistryTest : public ::testing::Test
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        setPrompter(&prompter);
        Screen_Register<ScreenId::KirokuboNewForm, BookStandIn>(screens,
                                                                [this] { return new BookStandIn(seen); });
        area.resize(800, 600);
        opener = new Screen(ScreenId_Name(ScreenId::DoitForm));
        opener->setHost(HostOver(screens));
        area.addSubWindow(opener)->show();
        area.show();
    }
    void TearDown() override
    {
        Screen_Unregister(screens, ScreenId::KirokuboNewForm);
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
    Screen* book = Screen_OpenBeside<ScreenId::KirokuboNewForm>(opener, BookOpen{BookMode::EntryAfterIntake});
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
    Screen_Unregister(screens, ScreenId::KirokuboNewForm);
    EXPECT_FALSE(Screen_IsRegistered(screens, ScreenId::KirokuboNewForm));
    EXPECT_EQ(Screen_OpenBeside<ScreenId::KirokuboNewForm>(opener, BookOpen{BookMode::EntryAfterIntake}),
              nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("画面『KirokuboNewForm』はこのバージョンに組み込まれていません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_FALSE(seen.handed.has_value());
}

// A screen made from a registry opens from that registry alone, and hands it on to the screens it opens;
// the screens another registry holds (the fixture's) are not built into it.
TEST_F(ScreenRegistryTest, AScreenOpensTheScreensOfTheRegistryItWasMadeFrom)
{
    ScreenRegistry elsewhere;
    Screen_Register(elsewhere, ScreenId::DoitForm,
                    [] { return new Screen(ScreenId_Name(ScreenId::DoitForm)); });
    EXPECT_EQ(Screen_RegisteredIds(elsewhere), QVector<ScreenId>{ScreenId::DoitForm});
    QPointer<Screen> intake = Screen_Create(elsewhere, ScreenOpening(ScreenId::DoitForm));
    ASSERT_TRUE(intake);
    EXPECT_EQ(intake->host().screens, &elsewhere);
    area.addSubWindow(intake)->show();
    intake->load();

    EXPECT_EQ(Screen_OpenBeside<ScreenId::KirokuboNewForm>(intake, BookOpen{BookMode::AllInOne}), nullptr);
    ASSERT_EQ(prompter.asked.size(), 1) << "reported as not built in";
    EXPECT_FALSE(seen.handed.has_value()) << "the fixture's registry is not the one the screen was made from";

    Screen_Register<ScreenId::KirokuboNewForm, BookStandIn>(elsewhere,
                                                            [this] { return new BookStandIn(seen); });
    Screen* book = Screen_OpenBeside<ScreenId::KirokuboNewForm>(intake, BookOpen{BookMode::AllInOne});
    ASSERT_TRUE(book);
    EXPECT_EQ(seen.handed, 3);
    EXPECT_EQ(book->host().screens, &elsewhere) << "handed on to the screen it opens";
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(Screen_IsRegistered(screens, ScreenId::KirokuboNewForm)) << "the fixture's own is untouched";
    EXPECT_FALSE(Screen_IsRegistered(screens, ScreenId::DoitForm));
}

} // namespace
} // namespace lm::test
