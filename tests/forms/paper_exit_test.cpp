// What the chooser does when it closes, driven through its buttons offscreen: the result check opened by
// its registered name on the service's result files, the upload files made and the service's page opened
// only after they were made and only where this PC issues, the login page (web addresses only), a sheet
// this version does not have, and 中断 or the close box giving the menus back.

#include "paper_sel_fixture.h"

#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ui/form_screens.h"
#include "lmstool/ui/screen_close.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTableView>

namespace lm::forms
{
namespace
{

using test::MenuCall;
using PaperSelTest = test::PaperSelTest;

const MenuCall kOff{false, false, false};
const MenuCall kBack{true, true, false};
// The chooser has gone and the chosen screen is about to open: the board stays hidden.
const MenuCall kHandOver{true, false, true};
const QString kLoginUrl = QStringLiteral("https://login.hoteki.example.jp/");

TEST_F(PaperSelTest, ResultCheckOpensOnTheServicesResultFiles)
{
    test::writeFile(folders.upload + kUpload, "upload");
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    ASSERT_NO_FATAL_FAILURE(open(10));
    choose(1);

    EXPECT_FALSE(form);
    auto* check =
        qobject_cast<certificate::eHotekiCheckForm*>(openScreen(QStringLiteral("eHotekiCheckForm")));
    ASSERT_TRUE(check);
    ASSERT_EQ(check->TDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(check->TDBGrid1->model()->index(0, 1).data().toString(), test::CarA);
    EXPECT_EQ(storedResult(), 2);
    // The result check holds the menus now.
    EXPECT_EQ(menuCalls, (std::vector<MenuCall>{kOff, kHandOver, kOff}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Closing it archives the file and its upload file, and gives the menus back.
    Screen_Close(check);
    settle();
    EXPECT_TRUE(menuCalls.back().enabled);
    EXPECT_TRUE(QFile::exists(folders.analyzed + QStringLiteral("3_001.csv")));
    EXPECT_TRUE(QFile::exists(folders.aggregated + kUpload));
}

struct UploadCase {
    const char* name;
    int issuerOtherPc;
    bool blocked; // the aggregated folder cannot take the request: the run fails and is undone
    bool pageOpened;
};

void PrintTo(const UploadCase& c, std::ostream* os)
{
    *os << c.name;
}

class UploadExitTest : public PaperSelTest, public ::testing::WithParamInterface<UploadCase>
{
};

TEST_P(UploadExitTest, MakesTheUploadFilesThenOpensThePageWhereThisPcIssues)
{
    const UploadCase& c = GetParam();
    writeEHotekiIni(c.issuerOtherPc, kLoginUrl);
    const QString request = test::CarA + QStringLiteral(".csv");
    // The board's job waits for the next upload.
    test::writeFile(folders.waitUpload + request, cp932::encode(QStringLiteral("D00,request")) + "\r\n");
    if (c.blocked)
        QDir().mkpath(folders.aggregated + request + QStringLiteral("/blocked"));
    ASSERT_NO_FATAL_FAILURE(open(10));
    choose(0);

    EXPECT_FALSE(form);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, c.blocked ? QStringLiteral("アップロード用ファイル作成エラー")
                                               : QStringLiteral("アップロード準備完了"));
    EXPECT_EQ(QFile::exists(folders.upload + kUpload), !c.blocked);
    EXPECT_EQ(QFile::exists(folders.waitUpload + request), c.blocked);
    EXPECT_EQ(opened, c.pageOpened ? QStringList{kLoginUrl} : QStringList{});
    EXPECT_EQ(menuCalls, (std::vector<MenuCall>{kOff, kBack}));
}

INSTANTIATE_TEST_SUITE_P(Upload, UploadExitTest,
                         ::testing::Values(UploadCase{"ThisPcIssues", 0, false, true},
                                           UploadCase{"IssuerOnAnotherPc", 1, false, false},
                                           UploadCase{"FailedRun", 0, true, false}),
                         [](const ::testing::TestParamInfo<UploadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PaperSelTest, LoginOpensOnlyAWebAddressAndSaysWhenNoBrowserTookIt)
{
    const struct {
        QString url;
        bool desktop; // the desktop has a program for web pages
        QStringList handed;
        QString message; // the first line of the message shown (empty: none)
    } cases[] = {
        {kLoginUrl, true, {kLoginUrl}, {}},
        {QStringLiteral("http://hoteki.example.jp/login"),
         true,
         {QStringLiteral("http://hoteki.example.jp/login")},
         {}},
        {QStringLiteral("file:///etc/passwd"),
         true,
         {},
         QStringLiteral("オンライン保適証サービスのアドレスが正しくありません｡")},
        {QStringLiteral("C:\\Windows\\notepad.exe"),
         true,
         {},
         QStringLiteral("オンライン保適証サービスのアドレスが正しくありません｡")},
        {kLoginUrl, false, {kLoginUrl}, QStringLiteral("オンライン保適証のページを開けませんでした｡")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        writeEHotekiIni(0, c.url);
        desktopOpens = c.desktop;
        opened.clear();
        prompter.asked.clear();
        menuCalls.clear();
        ASSERT_NO_FATAL_FAILURE(open(10));
        choose(2);
        EXPECT_EQ(opened, c.handed);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.asked.isEmpty());
        } else {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_EQ(prompter.last().title, QStringLiteral("オンライン保適証ログイン"));
            EXPECT_EQ(prompter.last().text.split(QStringLiteral("\r\n")).first(), c.message);
        }
        EXPECT_EQ(menuCalls, (std::vector<MenuCall>{kOff, kBack}));
    }
}

TEST_F(PaperSelTest, StopOrCloseBoxGivesTheMenusBackAndOpensNothing)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        menuCalls.clear();
        attorneyFlags(1, 0);
        ASSERT_NO_FATAL_FAILURE(open(0));
        form->SSOption1[1]->click();
        if (closeBox)
            form->close();
        else
            form->SSCommand1[1]->click();
        settle();
        EXPECT_FALSE(form);
        EXPECT_EQ(menuCalls, (std::vector<MenuCall>{kOff, kBack}));
        EXPECT_TRUE(prompter.asked.isEmpty());
        EXPECT_EQ(openScreen(QStringLiteral("OCRForm3_2005")), nullptr);
    }
}

TEST_F(PaperSelTest, ASheetThisVersionLacksIsReportedAndTheMenusComeBack)
{
    Screen_Unregister(screens, ScreenId::OCRForm3S);
    attorneyFlags(1, 0);
    ASSERT_NO_FATAL_FAILURE(open(0));
    choose(0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("画面『OCRForm3S』はこのバージョンに組み込まれていません｡"));
    // The board is not loaded again under the message: it comes back once the message is answered.
    EXPECT_EQ(menuCalls, (std::vector<MenuCall>{kOff, kHandOver, kBack}));
    forms::registerScreens(screens);
}

// The power of attorney tells the light vehicle's request from the power of attorney by the chooser's
// list: the chosen screen is handed the mode the OCR print command opened the chooser in, and the
// vehicle it was opened on.
TEST_F(PaperSelTest, TheChosenSheetOpensInTheOpenersModeOnItsVehicle)
{
    VehicleOpenIn<PaperList> seen{PaperList(-1), {}};
    struct Sheet : Screen {
        explicit Sheet(VehicleOpenIn<PaperList>& seen) : Screen(ScreenId::IninPrtForm), seen_(seen) {}
        void prepare(const VehicleOpenIn<PaperList>& open) { open_ = open; }
        void Form_Load() override { seen_ = open_; }
        VehicleOpenIn<PaperList>& seen_;
        VehicleOpenIn<PaperList> open_{PaperList(-1), {}};
    };
    Screen_Register<ScreenId::IninPrtForm, Sheet>(screens, [&seen] { return new Sheet(seen); });
    attorneyFlags(1, 1);
    ASSERT_NO_FATAL_FAILURE(open(2));
    EXPECT_EQ(form->SSOption1[4]->text(), QStringLiteral("申請依頼書"));
    choose(4);
    Screen_Unregister(screens, ScreenId::IninPrtForm);
    EXPECT_EQ(seen.mode, PaperList::Light);
    EXPECT_EQ(seen.vehicle, VehicleRef{test::kVehicle});
    EXPECT_NE(openScreen(QStringLiteral("IninPrtForm")), nullptr);
    EXPECT_EQ(menuCalls.back(), kOff);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::forms
