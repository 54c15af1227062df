// The chooser's lists driven through its widgets offscreen: the captions of each opener's list, the
// power of attorney and the application request offered by the print settings, the online menu without
// its login when the issuer confirms on another PC, the form shrunk by its hidden options, the focus on
// the first option that can be chosen, Enter going on to 確定 and the focused button's colour.

#include "paper_sel_fixture.h"

#include "controls/button_focus.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ui/form_screens.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lm::forms
{
namespace
{

using test::MenuCall;
using PaperSelTest = test::PaperSelTest;

constexpr int kDesignedHeight = 4020 / 15; // pixels, all five options shown
constexpr int kStep = 480 / 15;            // pixels one hidden option gives back

struct ListCase {
    const char* name;
    int formMode;
    int powerOfAttorney, requestForm;
    QStringList captions; // options shown, in order
    QList<int> disabled;  // options shown but not to be chosen
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaperListTest : public PaperSelTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(PaperListTest, ShowsTheListOfItsOpener)
{
    const ListCase& c = GetParam();
    attorneyFlags(c.powerOfAttorney, c.requestForm);
    ASSERT_NO_FATAL_FAILURE(open(c.formMode));

    EXPECT_EQ(form->windowTitle(), QStringLiteral("OCR申請書用紙選択"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("印刷する用紙を選択して下さい。"));
    EXPECT_EQ(shownCaptions(), c.captions);
    for (int i = 0; i < c.captions.size(); ++i)
        EXPECT_EQ(form->SSOption1[size_t(i)]->isEnabled(), !c.disabled.contains(i)) << "option " << i;

    // Each hidden option gives its height back: the frame, both buttons and the form move up.
    const int hidden = 5 - int(c.captions.size());
    EXPECT_EQ(form->height(), kDesignedHeight - hidden * kStep);
    EXPECT_EQ(form->SSFrame1->geometry().bottom() + 1, (480 + 2640) / 15 - hidden * kStep);
    for (QPushButton* b : form->SSCommand1)
        EXPECT_EQ(b->y(), 3240 / 15 - hidden * kStep);
    EXPECT_LE(form->SSCommand1[0]->geometry().bottom(), form->height());

    EXPECT_TRUE(form->SSOption1[0]->isChecked());
    EXPECT_EQ(form->focusWidget(), form->SSOption1[0]);
    // While the chooser is open the menus are off.
    EXPECT_EQ(menuCalls, (std::vector<MenuCall>{{false, false, false}}));
}

const QString kAttorney = QStringLiteral("委任状");
const QString kRequest = QStringLiteral("申請依頼書");

INSTANTIATE_TEST_SUITE_P(
    Lists, PaperListTest,
    ::testing::Values(
        ListCase{"Registered",
                 0,
                 1,
                 0,
                 {QStringLiteral("専用第３号様式"), QStringLiteral("第３号様式"),
                  QStringLiteral("第１号様式"), kAttorney},
                 {}},
        ListCase{"RegisteredWithoutAttorney",
                 0,
                 0,
                 0,
                 {QStringLiteral("専用第３号様式"), QStringLiteral("第３号様式"),
                  QStringLiteral("第１号様式"), kAttorney},
                 {3}},
        ListCase{"RegisteredChukoShinki",
                 1,
                 1,
                 1,
                 {QStringLiteral("第１号様式"), QStringLiteral("第３号様式"), kAttorney},
                 {}},
        ListCase{"LightWithAttorney",
                 2,
                 1,
                 0,
                 {QStringLiteral("軽専用第２号様式"), QStringLiteral("軽第３号様式"),
                  QStringLiteral("軽第１号様式"), QStringLiteral("軽第２号様式"), kAttorney},
                 {}},
        ListCase{"LightWithRequest",
                 2,
                 1,
                 1,
                 {QStringLiteral("軽専用第２号様式"), QStringLiteral("軽第３号様式"),
                  QStringLiteral("軽第１号様式"), QStringLiteral("軽第２号様式"), kRequest},
                 {}},
        // Opened for the light-vehicle form setting alone: the power of attorney is shown, not offered.
        ListCase{"LightWithNeither",
                 2,
                 0,
                 0,
                 {QStringLiteral("軽専用第２号様式"), QStringLiteral("軽第３号様式"),
                  QStringLiteral("軽第１号様式"), QStringLiteral("軽第２号様式"), kAttorney},
                 {4}},
        ListCase{"LightChukoShinkiRequestOnly",
                 3,
                 0,
                 1,
                 {QStringLiteral("軽第１号様式"), QStringLiteral("軽第２号様式"),
                  QStringLiteral("軽第３号様式"), kRequest},
                 {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(PaperSelTest, OnlineMenuOffersTheLoginOnlyWhenThisPcIssues)
{
    for (const int otherPc : {0, 1}) {
        SCOPED_TRACE(otherPc);
        // The menu reads eHoteki.ini when it opens: the file as it is now counts, not as it was loaded.
        writeEHotekiIni(1 - otherPc, QStringLiteral("https://login.hoteki.example.jp/"));
        test::writeFile(dbDir + QStringLiteral("/eHoteki/eHoteki.ini"),
                        cp932::encode(QStringLiteral("[電子保適]\r\n交付者別PC確認=%1\r\n").arg(otherPc)));
        ASSERT_NO_FATAL_FAILURE(open(10));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("オンライン保適証メニュー"));
        EXPECT_EQ(form->Label1->text(), QStringLiteral("実行する処理を選択して下さい。"));
        QStringList expected{QStringLiteral("アップロードファイル生成"), QStringLiteral("処理結果確認")};
        if (otherPc == 0)
            expected << QStringLiteral("オンライン保適証ログイン");
        EXPECT_EQ(shownCaptions(), expected);
        EXPECT_EQ(form->height(), kDesignedHeight - (5 - int(expected.size())) * kStep);
        EXPECT_EQ(form->focusWidget(), form->SSOption1[0]);
        delete form.data();
    }
}

TEST_F(PaperSelTest, AnUnknownListShowsNoOption)
{
    ASSERT_NO_FATAL_FAILURE(open(7));
    EXPECT_TRUE(shownCaptions().isEmpty());
    EXPECT_EQ(form->height(), kDesignedHeight - 5 * kStep);
    for (QRadioButton* o : form->SSOption1)
        EXPECT_NE(form->focusWidget(), o);
}

TEST_F(PaperSelTest, EnterInAnOptionGoesToConfirmAndEnterThereConfirms)
{
    // The chosen sheet is taken out of the program, so that confirming shows in the registry's report.
    Screen_Unregister(screens, ScreenId::OCRForm1);
    attorneyFlags(1, 0);
    ASSERT_NO_FATAL_FAILURE(open(0));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    QPushButton* confirm = form->SSCommand1[0];
    QPushButton* stop = form->SSCommand1[1];
    const QColor face = confirm->palette().color(QPalette::Button);
    ASSERT_NE(face, ButtonFocusColour::focusColour());

    form->SSOption1[2]->click();
    QTest::keyClick(form->SSOption1[2], Qt::Key_Return);
    EXPECT_TRUE(confirm->hasFocus());
    EXPECT_EQ(confirm->palette().color(QPalette::Button), ButtonFocusColour::focusColour());
    // Enter moved the focus only: nothing was chosen and the chooser is still open.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->PaperChoice, 0);

    // The button that loses the focus gets its own face back.
    stop->setFocus();
    EXPECT_EQ(confirm->palette().color(QPalette::Button), face);
    EXPECT_EQ(stop->palette().color(QPalette::Button), ButtonFocusColour::focusColour());

    // Enter on a button presses it, as the clerk expects after Enter brought him there.
    confirm->setFocus();
    QTest::keyClick(confirm, Qt::Key_Return);
    settle();
    EXPECT_FALSE(form);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("画面『OCRForm1』はこのバージョンに組み込まれていません｡"));
    forms::registerScreens(screens);
}

} // namespace
} // namespace lm::forms
