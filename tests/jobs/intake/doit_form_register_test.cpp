// Registering from the certificate screen: the fields typed or chosen on the screen, the register button
// clicked, and the job records, the board row and the car-model list that result.
#include "doit_form_fixture.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/ui/ProgressForm.h"
#include "lmstool/code_list.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

namespace lm::test
{
namespace
{

class DoitRegisterTest : public DoitFormEnv
{
protected:
    // A private passenger car of the sample maker, plate 品川 500 さ <serial>, model designation empty.
    void typeCar(const QString& serial)
    {
        putEntry(form->imText1[0], QStringLiteral("支局名"), QStringLiteral("品川"));
        form->imText1[1]->setFocus();
        QTest::keyClicks(form->imText1[1], QStringLiteral("500"));
        form->imText1[2]->setText(QStringLiteral("さ"));
        form->imText1[3]->setFocus();
        QTest::keyClicks(form->imText1[3], serial);
        putEntry(form->imText1[4], QStringLiteral("種別"), QStringLiteral("普通"));
        putEntry(form->imText1[5], QStringLiteral("用途"), QStringLiteral("乗用"));
        putEntry(form->imText1[6], QStringLiteral("自事"), QStringLiteral("自家用"));
        putEntry(form->imText1[7], QStringLiteral("車体形状"), QStringLiteral("箱型"));
        putEntry(form->imText1[8], QStringLiteral("車名"), QStringLiteral("ルメスタ自動車"));
        putEntry(form->imText2[3], QStringLiteral("記録簿2021"), QStringLiteral("自家用乗用"));
        form->imText1[9]->setText(QStringLiteral("DBA-ZRE142G"));
        form->imText1[10]->setText(QStringLiteral("ZRE142-0001"));
        form->imText1[11]->setText(QStringLiteral("2ZR"));
        form->imText1[20]->setText(QStringLiteral("1.79"));
        putEntry(form->imText1[12], QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
        form->ImNumber1[7]->setValue(450);
        form->ImNumber1[8]->setValue(170);
        form->ImNumber1[9]->setValue(150);
        form->ImNumber1[10]->setValue(800);
        form->ImNumber1[13]->setValue(500);
        form->ImText3->setText(QStringLiteral("5"));
        form->ImNumber1[4]->setValue(1300);
        form->ImNumber1[5]->setValue(1575);
        form->imDate1[1]->setValue(QDate(2015, 4, 1));
        form->imNumber2->setValue(52000);
    }
    void clickRegister()
    {
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        QApplication::processEvents();
    }
    QVariant indexValue(const QString& column, const QString& car)
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(column),
                    {RegNo_Convert(car, 1)});
    }
};

TEST_F(DoitRegisterTest, NewPlateRegistersEveryRecordAndPutsTheJobOnTheBoard)
{
    settings::sysIni().CarModelDbList = QStringLiteral("サンプル工業:ルメスタ自動車:");
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                               settings::sysIni().CarModelDbList,
                                               settings::paths().DataDir + QStringLiteral("/SYSINIT.ini")));
    open();
    typeCar(QStringLiteral("1234"));
    clickRegister();
    for (const MessageRequest& r : prompter.asked)
        ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString() << " / "
                      << form->Label1[0]->text().toStdString() << " "
                      << (form->focusWidget()
                              ? form->focusWidget()->objectName().toStdString() +
                                    std::to_string(form->focusWidget()->property("index").toInt())
                              : std::string());
    EXPECT_EQ(indexValue(QStringLiteral("レコード"), CarA).toInt(), 1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), 0x1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況2"), CarA).toInt(), 0x11);
    for (const QString& table : {QStringLiteral("F顧客"), QStringLiteral("F車両"), QStringLiteral("F車種")})
        EXPECT_EQ(rowsOf(dbname::Index, table, CarA), 1) << table.toStdString();
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車両"),
                   QStringLiteral("SELECT 型式指定 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)})
                  .toString(),
              QStringLiteral("90000"));
    // The car-model database of the vehicle (without a designation number: 該当なし) goes first in the
    // list, in memory and in SYSINIT.ini.
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("該当なし:サンプル工業:ルメスタ自動車:"));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                           QString(),
                                           settings::paths().DataDir + QStringLiteral("/SYSINIT.ini")),
              QStringLiteral("該当なし:サンプル工業:ルメスタ自動車:"));
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen closes after the registration";
}

// The board loaded after a registration selects the job just registered, a new one as well as a
// known one, not the row that was selected when the intake opened. As in the main window, the board is
// hidden while the intake is open and closed only after it.
TEST_F(DoitRegisterTest, TheBoardThatFollowsSelectsTheJobJustRegistered)
{
    const auto registerNew = [this](const char* serial) {
        opening = {};
        open();
        typeCar(QString::fromLatin1(serial));
        clickRegister();
        ASSERT_TRUE(form.isNull() || !form->isVisible()) << serial;
    };
    const auto loadBoard = [this] {
        auto board = std::make_unique<jobs::ProgressForm>();
        board->setAttribute(Qt::WA_DeleteOnClose, false);
        board->setHost(main.ports());
        board->prepare(main.boardOpen());
        board->Form_Load();
        board->show();
        board->Form_Activate();
        return board;
    };
    registerNew("1234");
    auto board = loadBoard();
    ASSERT_GE(board->grid()->model()->rowCount(), 1);
    board->hide(); // 新規 from the board on its first row
    registerNew("5678");
    board.reset();
    board = loadBoard();
    ASSERT_GE(board->grid()->model()->rowCount(), 2);
    EXPECT_EQ(board->currentCarIdDisp(), CarID_Make(QStringLiteral("品川"), QStringLiteral("500"),
                                                    QStringLiteral("さ"), QStringLiteral("5678")));
    EXPECT_NE(board->grid()->currentIndex().row(), 0) << "the first row holds the job registered first";
}

// With the vehicle-photo link on, a registration leaves the vehicle's data file for the photo program;
// with it off, nothing is written there.
TEST_F(DoitRegisterTest, RegisteredVehicleGoesToThePhotoProgramsDataFileWhenThePhotoLinkIsOn)
{
    const QString program = path(QStringLiteral("photo/LM-Photo"));
    QDir().mkpath(path(QStringLiteral("photo/INI")));
    QDir().mkpath(path(QStringLiteral("cars")));
    QFile(program).open(QIODevice::WriteOnly);
    ini::WritePrivateProfileString(QStringLiteral("ファイル保存場所"), QStringLiteral("車両データ"),
                                   path(QStringLiteral("cars")),
                                   path(QStringLiteral("photo/INI/LM-Photo.ini")));
    const QString dataFile = path(QStringLiteral("cars/品川＿＿ 500 さ %1.ini"));
    auto key = [](const QString& file, const char* section, const char* k) {
        return ini::GetPrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(k),
                                            QStringLiteral("<none>"), file);
    };
    const struct {
        int photoLink;
        const char* serial;
    } cases[] = {{1, "1234"}, {0, "1235"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photoLink);
        settings::sysIni().PhotoExePath = program;
        settings::sysIni().VehiclePhoto = c.photoLink;
        opening = {};
        open();
        typeCar(QString::fromLatin1(c.serial));
        form->imText1[14]->setText(QStringLiteral("山田 太郎"));
        clickRegister();
        ASSERT_TRUE(form.isNull() || !form->isVisible()) << "registered";
        const QString file = dataFile.arg(QString::fromLatin1(c.serial));
        if (c.photoLink == 0) {
            EXPECT_FALSE(QFile::exists(file));
            continue;
        }
        EXPECT_EQ(key(file, "車両データ", "登録番号"), QStringLiteral("品川＿＿ 500 さ 1234"));
        EXPECT_EQ(key(file, "車両データ", "名前"), QStringLiteral("山田 太郎"));
        EXPECT_EQ(key(file, "車両データ", "年式"), QStringLiteral("2015/04"));
        EXPECT_EQ(key(file, "車両データ", "走行距離"), QStringLiteral("52000"));
        EXPECT_EQ(key(file, "汎用データ", "検査員"), QString());
    }
}

// Inside the main window's work area: 印字 registers, minimises the screen and asks for the record-book
// print screen; a program without that screen says so.
TEST_F(DoitRegisterTest, PrintButtonRegistersAndOpensTheRecordBookScreenFromTheWorkArea)
{
    QMdiArea area;
    area.resize(1100, 800);
    area.show();
    lists.cancel(QStringLiteral("支局名"));
    form = new intake::DoitForm();
    Screen_HandCodeLists(*form, lists.ports());
    QMdiSubWindow* sub = area.addSubWindow(form);
    form->load();
    sub->show();
    QApplication::processEvents();
    QApplication::processEvents();
    typeCar(QStringLiteral("1234"));
    ASSERT_TRUE(form->SSCommand1[3]->isVisible());
    form->SSCommand1_Click(3);
    QApplication::processEvents();
    EXPECT_EQ(indexValue(QStringLiteral("レコード"), CarA).toInt(), 1);
    EXPECT_TRUE(form.isNull() || !form->isVisible())
        << "the screen closed after the print screen could not open";
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("画面『KirokuboNewForm』はこのバージョンに組み込まれていません｡"));

    // The print screen as the registry makes it: it takes the mode and the vehicle it is handed before it
    // loads.
    struct BookStandIn : Screen {
        explicit BookStandIn(std::optional<BookOpen>& handed)
            : Screen(ScreenId_Name(ScreenId::KirokuboNewForm)), handed_(handed)
        {
        }
        void prepare(const BookOpen& open) { handed_ = open; }
        std::optional<BookOpen>& handed_;
    };
    std::optional<BookOpen> handed;
    Screen_Register<ScreenId::KirokuboNewForm, BookStandIn>(main.screens,
                                                            [&] { return new BookStandIn(handed); });
    lists.cancel(QStringLiteral("支局名"));
    form = new intake::DoitForm();
    form->setHost(main.ports());
    Screen_HandCodeLists(*form, lists.ports());
    sub = area.addSubWindow(form);
    form->load();
    sub->show();
    QApplication::processEvents();
    QApplication::processEvents();
    typeCar(QStringLiteral("5678"));
    form->SSCommand1_Click(3);
    QApplication::processEvents();
    Screen_Unregister(main.screens, ScreenId::KirokuboNewForm);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->mode, BookMode::EntryAfterIntake) << "opened after the intake";
    // The new job's vehicle travels in the hand-over: the print screen needs no current vehicle.
    EXPECT_TRUE(handed->vehicle.id.endsWith(QStringLiteral("5678"))) << handed->vehicle.id.toStdString();
    EXPECT_GT(indexValue(QStringLiteral("レコード"), handed->vehicle.id).toInt(), 0)
        << "the job just registered";
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(area.subWindowList().size(), 2) << "the certificate screen stays loaded under the print screen";
    // Back from the print screen, what was typed is stored: closing the screen asks nothing.
    prompter.asked.clear();
    sub->showNormal();
    sub->close();
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), QStringList{});
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(DoitRegisterTest, MissingOfficeIsReportedWithTheFocusThereAndNothingWritten)
{
    open();
    typeCar(QStringLiteral("1234"));
    form->imText1[0]->setTag(QString());
    form->imText1[0]->setText(QString());
    lists.cancel(QStringLiteral("支局名")); // the focus brought back opens the empty office's list
    clickRegister();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両諸元ﾃﾞｰﾀ登録"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("未入力のﾃﾞｰﾀがある為ﾃﾞｰﾀﾍﾞｰｽに登録する事が出来ません｡")));
    EXPECT_EQ(form->focusWidget(), form->imText1[0]);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0);
}

TEST_F(DoitRegisterTest, KnownVehiclesPlateIsLoadedOnLeavingTheSerialAndRegisterWrites)
{
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 依頼者, 受付日1) VALUES (?, 'ルメスタ太郎', '2023-01-01')"),
         {RegNo_Convert(CarA, 1)});
    open();
    typeCar(QStringLiteral("1234"));
    form->imText1[4]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0)
        << "leaving the serial only loads the vehicle";
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->state().KokyakuFound, intake::kTrue);
    EXPECT_EQ(form->state().NewInput, intake::kTrue) << "no vehicle record: nothing to fill";
    clickRegister();
    EXPECT_EQ(indexValue(QStringLiteral("入庫回数"), CarA).toInt(), 2) << "the second visit of the vehicle";
}

// A new job opens blank: a number box holds no value until the clerk or a fill gives it one (it shows its
// unit alone), and the displacement unit has neither option chosen. The registration stores what was
// typed and 0 for the boxes nobody gave a value.
TEST_F(DoitRegisterTest, ANewJobOpensWithEmptyNumberBoxesAndNoUnitAndStoresZeroForThoseLeftEmpty)
{
    open();
    ASSERT_TRUE(form);
    std::vector<std::pair<std::string, ImNumber*>> boxes{{"点検時走行距離", form->imNumber2}};
    for (size_t i = 1; i < form->ImNumber1.size(); ++i)
        if (form->ImNumber1[i])
            boxes.push_back({"ImNumber1 " + std::to_string(i), form->ImNumber1[i]});
    for (const auto& [name, box] : boxes) {
        EXPECT_TRUE(box->Value().isNull()) << name << " shows " << box->text().toStdString();
    }
    EXPECT_TRUE(form->snapshot().f.imNumber2.Empty);
    for (size_t i = 1; i < form->ImNumber1.size(); ++i)
        if (form->ImNumber1[i]) {
            EXPECT_TRUE(form->snapshot().f.ImNumber1[i].Empty) << i;
        }
    EXPECT_EQ(form->LvChoice1->Value(), QString());
    EXPECT_EQ(form->LvChoice1->ListIndex(), -1);
    EXPECT_EQ(form->snapshot().f.LvChoice1, QString());

    // The car typed as a clerk types it: its model DBA-ZRE142G has no designation number (the system's
    // car model 90000); the loads, the middle axles, the bracketed values and dimensions are left alone.
    typeCar(QStringLiteral("1234"));
    for (int i : {2, 3, 6, 14, 15, 16, 20, 21, 22, 23}) {
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->Value().isNull()) << i << " left alone";
    }
    EXPECT_EQ(form->ImNumber1[4]->Value().toInt(), 1300);
    clickRegister();
    for (const MessageRequest& r : prompter.asked)
        ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    const std::pair<const char*, int> stored[] = {
        {"定員1", 5},      {"車両重量", 1300}, {"総重量1", 1575}, {"長さ", 450},     {"幅", 170},
        {"高さ", 150},     {"積載量1", 0},     {"積載量2", 0},    {"総重量2", 0},    {"定員2", 0},
        {"前前軸重", 800}, {"前後軸重", 0},    {"後前軸重", 0},   {"後後軸重", 500}, {"長さ2", 0}};
    for (const auto& [column, value] : stored)
        EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車種"),
                       QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                       {RegNo_Convert(CarA, 1)})
                      .toInt(),
                  value)
            << column;
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車種"),
                   QStringLiteral("SELECT 排気量 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)})
                  .toString(),
              QStringLiteral("1.79"))
        << "litres";
}

TEST_F(DoitRegisterTest, FullBoardRefusesANewPlateAndWritesNothing)
{
    QList<int> rows;
    for (int n = 1; n <= 250; ++n)
        rows << n;
    addIndexRows(rows);
    open();
    typeCar(QStringLiteral("1234"));
    // The click leaves the serial field first: its look-up refuses the vehicle and closes the screen,
    // and the register command finds nothing left to do.
    clickRegister();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("車検システムの受付(登録)台数が250台に達しています｡")));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA), 0);
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              250);
}

} // namespace
} // namespace lm::test
