// The equipment screen driven through its widgets: a first register with items not visited shows the
// pending list and writes nothing; once every item was visited, register stores the equipment and closes;
// a register refused by a database held elsewhere keeps the screen with its entries, and the repeat stores
// what one register stores.
#include "controls/refusal_note.h"
#include "equipment_fixture.h"
#include "jobs/equipment/ui/SoubiForm.h"
#include "settings/sysinit_keys.h"
#include "store/car_model_master.h"
#include "support/gui/code_list_windows.h"
#include "support/gui/leave_cases.h"
#include "support/gui/screen_code_lists.h"
#include "support/lists/scripted_code_lists.h"
#include "support/store_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace lm::test
{
namespace
{

using namespace soubi;

class SoubiFormTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        addJob(0, 0x1);
    }
    static void visit(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    // What a clerk enters on the first register: every item visited, the side slip not allowed, the
    // mileage and the running test.
    static void enter(jobs::SoubiForm& form)
    {
        for (QLineEdit* f : form.imText1)
            if (f->isEnabled())
                visit(f);
        form.SSOption1[2]->click();
        form.ImNumber1[3]->setValue(45000);
        form.LvCheck1[0]->click();
    }
};

TEST_F(SoubiFormTest, RegisterRefusesPendingItemsThenStoresOnceEveryItemWasVisited)
{
    jobs::SoubiForm form;
    form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    form.load();
    EXPECT_EQ(form.imText1[0]->text(), QStringLiteral("2灯式"));
    const uint32_t before = flags1();
    form.SSCommand1[0]->click();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("未確認項目あり"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("『走行用前照灯の数』の入力データの確認が済んでいません｡")));
    EXPECT_EQ(flags1(), before);

    for (QLineEdit* f : form.imText1)
        if (f->isEnabled())
            visit(f);
    form.SSOption1[2]->click();
    form.ImNumber1[3]->setValue(45000);
    prompter.defaultAnswer = 6;
    form.SSCommand1[0]->click();
    EXPECT_EQ(flags1(), before | 0x2);
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    EXPECT_EQ(v.走行距離[1], 45000);
}

TEST_F(SoubiFormTest, TheFocusStartsOnTheHeadlampsARefusedRegisterTakesItToTheNextItemAndEnterGoesOn)
{
    jobs::SoubiForm form;
    form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.load();
    EXPECT_TRUE(form.imText1[0]->hasFocus()) << "the headlamp count is reached at opening";
    form.SSCommand1[2]->setFocus();
    form.SSCommand1[0]->click();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("未確認項目あり"));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("『速度検出輪』の入力データの確認が済んでいません｡")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(form.imText1[1]->hasFocus()) << "the focus goes to the first item not visited";
    // From there Enter goes on from item to item as Tab does, from the code boxes and the number boxes
    // alike (it did nothing there before; the combos and options already moved on).
    QTest::keyClick(form.imText1[1], Qt::Key_Return);
    EXPECT_TRUE(form.imText1[2]->hasFocus()) << "Enter moves on to 駐車ブレーキ位置";
    QDoubleSpinBox* right = form.ImNumber1[soubi::NRight];
    right->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(right->hasFocus());
    right->selectAll();
    QTest::keyClicks(right, QStringLiteral("75.5"));
    QTest::keyClick(right, Qt::Key_Return);
    EXPECT_FALSE(right->hasFocus()) << "Enter moves on from 右灯高さ";
    EXPECT_EQ(right->value(), 75.5) << "taking what was typed";
}

TEST_F(SoubiFormTest, ARegisterRefusedByAHeldDatabaseKeepsTheScreenAndTheRepeatStoresOnce)
{
    const StoreFiles start = StoreFiles::take(dbDir);
    prompter.defaultAnswer = 6;
    QString refusedThenRepeated;
    {
        jobs::SoubiForm form;
        form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form.show();
        form.load();
        enter(form);
        const QByteArray before = databases();
        const qsizetype shown = prompter.asked.size();
        {
            WriteLock other(dbFile(dbname::Index)); // the file the save writes
            form.SSCommand1[0]->click();
        }
        EXPECT_EQ(databases(), before) << "nothing stored";
        ASSERT_GT(prompter.asked.size(), shown) << "the refusal is reported";
        EXPECT_TRUE(form.isVisible()) << "the screen stays open";
        EXPECT_EQ(form.ImNumber1[3]->value(), 45000) << "with its entries";
        EXPECT_TRUE(form.LvCheck1[0]->isChecked());
        EXPECT_TRUE(form.SSOption1[2]->isChecked());

        form.SSCommand1[0]->click();
        EXPECT_FALSE(form.isVisible()) << "the repeat registers and closes";
        refusedThenRepeated = storedRows(dbDir);
    }
    EXPECT_EQ(flags1(), 0x1u | 0x2u);

    AllDB_Close();
    start.restore();
    {
        jobs::SoubiForm form;
        form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form.show();
        form.load();
        enter(form);
        form.SSCommand1[0]->click();
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(storedRows(dbDir), refusedThenRepeated) << "a refused register repeated stores what one stores";
}

// A form in the window of the test, shown and active, so that focus moves as a clerk moves it.
class ActiveForm
{
public:
    // The form, handed the code lists the test answers, as the main window hands the program's.
    explicit ActiveForm(const CodeListPorts& lists = {})
    {
        Screen_HandCodeLists(form, lists);
        // Loaded before it is shown, as the main window opens it.
        form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form.load();
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
    }
    jobs::SoubiForm form;
    bool active = false;
};

// Runs the events already queued (a list opened after a click or an entry), without waiting for time.
void runQueued()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST_F(SoubiFormTest, TheNumberItemsSitInTheirOwnFramesAndTheWheelbaseFollowsTheBrakeTesters)
{
    for (const int testers : {0, 1}) {
        mesInit(QStringLiteral("[ﾌﾞﾚｰｷ]\n本体使用台数=%1\n").arg(testers));
        jobs::SoubiForm form;
        form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form.load();
        EXPECT_EQ(form.SSFrame1[11]->title(), QStringLiteral("セットパターン"));
        EXPECT_EQ(form.SSFrame1[12]->title(), QStringLiteral("ホイールベース"));
        EXPECT_EQ(form.SSFrame1[13]->title(), QStringLiteral("点検時走行距離"));
        EXPECT_TRUE(form.SSFrame1[13]->isVisibleTo(&form))
            << "the mileage is always shown; testers " << testers;
        EXPECT_EQ(form.SSFrame1[12]->isVisibleTo(&form), testers == 1) << testers;
        EXPECT_TRUE(form.ImNumber1[3]->isVisibleTo(&form));
        EXPECT_EQ(form.ImNumber1[3]->value(), 42000);
    }
}

TEST_F(SoubiFormTest, TheHintsTheOrderNumberAndTheGreyedSideSlipLabels)
{
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 受注番号 = ?"),
         {QStringLiteral("A-0012")});
    settings::sysIni().key.S[settings::sysinit::kOrderTitleLong] = QStringLiteral("作業番号");
    settings::sysIni().key.I[settings::sysinit::kOrderDigits] = 6;
    {
        jobs::SoubiForm form;
        form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form.load();
        const QString fourLamps =
            QStringLiteral("上向き時に4灯全てが点灯する車両のみ4灯式を指定して下さい！");
        EXPECT_EQ(form.imText1[0]->toolTip(), fourLamps);
        EXPECT_EQ(form.SSFrame1[3]->toolTip(), fourLamps);
        const QString wheel = QStringLiteral("フルタイム4WDで『該当無し』を指定すれば計測を省略します！");
        EXPECT_EQ(form.imText1[1]->toolTip(), wheel);
        EXPECT_EQ(form.SSFrame1[4]->toolTip(), wheel);
        EXPECT_EQ(form.SSPanel1[1]->text(), QStringLiteral("A-0012"));
        EXPECT_EQ(form.SSFrame1[1]->title(), QStringLiteral("【 作業番号 】"));
        EXPECT_TRUE(form.SSFrame1[1]->isVisibleTo(&form));

        form.SSOption1[2]->click();
        EXPECT_FALSE(form.Label1[1]->isEnabled()) << "the statutory row's ± greys with its row";
        EXPECT_FALSE(form.Label1[2]->isEnabled());
        EXPECT_FALSE(form.CSComboBox1[2]->isEnabled());
        form.SSOption1[3]->click();
        EXPECT_TRUE(form.Label1[1]->isEnabled());
        EXPECT_TRUE(form.Label1[2]->isEnabled());
        EXPECT_TRUE(form.ImNumber1[5]->isEnabled());
    }
    settings::sysIni().key.I[settings::sysinit::kOrderDigits] = 0;
    jobs::SoubiForm form;
    form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    form.load();
    EXPECT_FALSE(form.SSFrame1[1]->isVisibleTo(&form)) << "no order numbers: the item is hidden";
}

TEST_F(SoubiFormTest, AVehicleNotSubjectToInspectionHasItsMileageSpeedometerAndLampCheckFramesOff)
{
    editModel([](ShashuRec& m) { m.形状コード = ShapeTrailer; });
    jobs::SoubiForm form;
    form.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    form.load();
    EXPECT_FALSE(form.SSFrame1[13]->isEnabled()) << "点検時走行距離";
    EXPECT_FALSE(form.ImNumber1[3]->isEnabled());
    EXPECT_FALSE(form.SSFrame1[14]->isEnabled()) << "速度計誤差判定";
    EXPECT_FALSE(form.SSFrame1[18]->isEnabled()) << "ヘッドライトテスターにて測定不可";
    EXPECT_FALSE(form.LvCheck1[2]->isEnabled());
    EXPECT_TRUE(form.Label1[0]->text().endsWith(QStringLiteral("この車両は検査対象外です！")));
}

TEST_F(SoubiFormTest, EachCodeFieldOpensItsOwnListBelowItsFrameOncePerClick)
{
    ScriptedCodeLists lists;
    ActiveForm a(lists.ports());
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    lists.opened.clear();
    struct Case {
        int field;
        QString kind, caption;
    };
    // The fixture's car has a rear-front axle and burns petrol; its ordinary body leaves 分離 off.
    const Case cases[] = {
        {0, QStringLiteral("前照灯数"), QStringLiteral("前照灯数")},
        {1, QStringLiteral("速度検出２"), QStringLiteral("速度検出")},
        {2, QStringLiteral("駐車位置"), QStringLiteral("駐車ﾌﾞﾚｰｷ")},
        {3, QStringLiteral("軸操舵"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ軸")},
        {4, QStringLiteral("エンジン"), QStringLiteral("排気ｶﾞｽ規制")},
    };
    for (const Case& c : cases) {
        QLineEdit* f = form.imText1[size_t(c.field)];
        ASSERT_TRUE(f->isEnabled()) << c.field;
        lists.cancel(c.kind);
        const qsizetype before = lists.opened.size();
        QTest::mouseClick(f, Qt::LeftButton);
        runQueued();
        ASSERT_EQ(lists.opened.size(), before + 1) << "one list per click: field " << c.field;
        const CodeListOpening& o = lists.opened.last();
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.caption, c.caption);
        EXPECT_EQ(o.currentCode.toInt(), form.state().code[size_t(c.field)].code()) << c.field;
        // Below the item's frame, a little in from its left edge.
        QGroupBox* box = form.SSFrame1[size_t(c.field + 3)];
        const QPoint corner = box->mapToGlobal(QPoint(0, box->height()));
        EXPECT_EQ(o.left, corner.x() * 15 + 300) << c.field;
        EXPECT_EQ(o.top, corner.y() * 15) << c.field;
    }
    lists.expectAllUsed();
}

// A code field entered at the keyboard while empty opens its list in the list's own window; closed with
// nothing chosen, the focus it gives back to the field opens no second list (the screen was held in the list,
// which opened again at every close).
TEST_F(SoubiFormTest, ACodeListClosedWithNothingChosenOpensNoSecondList)
{
    const CodeListWindows windows;
    ActiveForm a(windows.ports());
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    QLineEdit* f = form.imText1[1];
    ASSERT_TRUE(f->isEnabled());
    ASSERT_TRUE(CodeListWindows::enterEmptyAndClose(f));
    EXPECT_EQ(windows.opened(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(f->hasFocus());
}

TEST_F(SoubiFormTest, ReachingCombosAndOptionsCountsAsAVisitAndEnterMovesOn)
{
    ScriptedCodeLists lists;
    addPattern(QStringLiteral("P車検"), 0, QString(82, u'ﾚ'), {QStringLiteral("E001")}, {});
    settings::sysIni().key.I[settings::sysinit::kHhcType] = 2;
    mesInit(QStringLiteral("[ｽﾋﾟｰﾄﾞﾒｰﾀｰ]\n速度計誤差新基準対応=1\n"));
    ActiveForm a(lists.ports());
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    ASSERT_TRUE(form.SSFrame1[11]->isVisibleTo(&form));
    ASSERT_GT(form.CSComboBox1[0]->count(), 0);
    ASSERT_TRUE(form.CSComboBox1[0]->currentText().isEmpty()) << "no pattern stored for the job";

    form.CSComboBox1[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.CSComboBox1[0]->currentIndex(), 0) << "the empty combo takes its first entry";
    EXPECT_FALSE(form.state().patternCode().isEmpty());
    EXPECT_EQ(form.state().patternCode(), form.CSComboBox1[0]->itemData(0).toString());

    auto& confirmed = form.state().Confirmed;
    EXPECT_FALSE(confirmed[7]);
    form.CSComboBox1[1]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(confirmed[7]) << "速度計誤差判定";
    EXPECT_EQ(form.CSComboBox1[1]->palette().color(QPalette::Base), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(form.CSComboBox1[0]->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF))
        << "only the field with the focus is painted";
    QTest::keyClick(form.CSComboBox1[1], Qt::Key_Return);
    EXPECT_FALSE(form.CSComboBox1[1]->hasFocus()) << "Enter moves on";

    form.SSOption1[3]->click(); // allowed: the rows open and their six flags wait for a visit
    EXPECT_FALSE(confirmed[9]);
    EXPECT_FALSE(confirmed[12]);
    confirmed[8] = false;
    form.SSOption1[3]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(confirmed[8]) << "the side-slip options";
    QTest::keyClick(form.SSOption1[3], Qt::Key_Return);
    EXPECT_FALSE(form.SSOption1[3]->hasFocus()) << "Enter on an option moves on";
    form.CSComboBox1[2]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(confirmed[9]) << "statutory direction";
    form.CSComboBox1[3]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(confirmed[12]) << "in-house direction";
    form.ImNumber1[3]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.ImNumber1[3]->palette().color(QPalette::Base), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(form.CSComboBox1[3]->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    runQueued();
}

TEST_F(SoubiFormTest, AHeightTypedOverTheOldOneIsKeptHoweverTheBoxIsLeft)
{
    ActiveForm a;
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    enum Leave { TabKey, EnterKey, ClickElsewhere };
    for (const int box : {0, 1}) // 右灯高さ, 左灯高さ
        for (const Leave leave : {TabKey, EnterKey, ClickElsewhere}) {
            SCOPED_TRACE(box * 10 + leave);
            QDoubleSpinBox* n = form.ImNumber1[size_t(box)];
            ASSERT_TRUE(n->isEnabled());
            n->setFocus(Qt::TabFocusReason);
            n->selectAll();
            QTest::keyClicks(n, QStringLiteral("75.5"));
            if (leave == ClickElsewhere)
                form.SSCommand1[0]->setFocus(Qt::MouseFocusReason);
            else
                QTest::keyClick(n, leave == TabKey ? Qt::Key_Tab : Qt::Key_Return);
            runQueued();
            EXPECT_DOUBLE_EQ(n->value(), 75.5);
            EXPECT_DOUBLE_EQ(form.state().num[size_t(box)], 75.5);
            n->setValue(10); // the next round types over another value
        }
}

// A lamp height goes to the line as tenths of a centimetre in two bytes, and the car-model master holds
// up to 999.9: a box takes no more (99999 was taken and reached the line as 1695.0).
TEST_F(SoubiFormTest, ALampHeightStaysWithinWhatTheMasterAndTheLineHold)
{
    ActiveForm a;
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    for (const int box : {0, 1}) { // 右灯高さ, 左灯高さ
        SCOPED_TRACE(box);
        QDoubleSpinBox* n = form.ImNumber1[size_t(box)];
        n->setFocus(Qt::TabFocusReason);
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("99999"));
        QTest::keyClick(n, Qt::Key_Tab);
        runQueued();
        EXPECT_LT(form.state().num[size_t(box)], kLampHeightUnknown) << form.state().num[size_t(box)];
        EXPECT_LE(n->maximum(), kLampHeightUnknown);
    }
}

// Each number box takes what its item holds and says under it why it refuses a key (it dropped the key
// without a word, and every box took ±9,999,999).
TEST_F(SoubiFormTest, ANumberBoxSaysWhyItRefusesAKeyAndTakesWhatItsItemHolds)
{
    ActiveForm a;
    ASSERT_TRUE(a.active);
    jobs::SoubiForm& form = a.form;
    runQueued();
    constexpr double kUnchanged = -1.0;
    const struct {
        int box;
        const char* typed;
        double taken; // what the box holds after the keys
        const char* range;
    } cases[] = {{soubi::NRight, "99999", 999.0, "0.0～999.8"},
                 {soubi::NWheelbase, "26500x", 26500.0, "0～32,767"},
                 {soubi::NWheelbase, "99999", 9999.0, "0～32,767"},
                 {soubi::NMileage, "123456789", 1234567.0, "0～9,999,999"},
                 // No box holds a sign: a minus is refused and said (it was turned round in silence), and
                 // the box keeps what it held (kUnchanged).
                 {soubi::NWheelbase, "-", kUnchanged, "0～32,767"},
                 {soubi::NLeft, "-", kUnchanged, "0.0～999.8"},
                 {soubi::NMileage, "-", kUnchanged, "0～9,999,999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.box).toStdString() + " " + c.typed);
        QDoubleSpinBox* n = form.ImNumber1[size_t(c.box)];
        ASSERT_TRUE(n->isEnabled());
        n->setFocus(Qt::TabFocusReason);
        n->selectAll();
        const int beeps = prompter.beeps;
        const double held = form.state().num[size_t(c.box)];
        QTest::keyClicks(n, QString::fromLatin1(c.typed));
        ASSERT_TRUE(RefusalNote_Of(n)) << "the refusal is said";
        EXPECT_EQ(RefusalNote_Of(n)->text(), QStringLiteral("この欄に入るのは ") +
                                                 QString::fromUtf8(c.range) + QStringLiteral(" の数です｡"));
        EXPECT_GT(prompter.beeps, beeps);
        QTest::keyClick(n, Qt::Key_Tab);
        runQueued();
        EXPECT_FALSE(RefusalNote_Of(n)) << "the note goes with the box";
        EXPECT_EQ(form.state().num[size_t(c.box)], c.taken == kUnchanged ? held : c.taken);
    }
}

TEST_F(SoubiFormTest, AnUnknownLampHeightShowsEmptyAndIsStoredAsLoadedUntilOneIsTyped)
{
    // The master's "unknown" right height (999.8) beside a known left one.
    editModel([](ShashuRec& m) {
        m.右灯高さ = 999.8f;
        m.左灯高さ = 80.0f;
    });
    const auto shownText = [](QDoubleSpinBox* n) { return n->text(); };
    {
        ActiveForm a;
        ASSERT_TRUE(a.active);
        runQueued();
        EXPECT_TRUE(shownText(a.form.ImNumber1[0]).isEmpty()) << shownText(a.form.ImNumber1[0]).toStdString();
        EXPECT_EQ(shownText(a.form.ImNumber1[1]), QStringLiteral("80.0"));
        // Visited and left without typing, then registered: the stored heights are those loaded.
        QDoubleSpinBox* right = a.form.ImNumber1[0];
        right->setFocus(Qt::TabFocusReason);
        QTest::keyClick(right, Qt::Key_Tab);
        runQueued();
        EXPECT_TRUE(shownText(right).isEmpty());
        enter(a.form);
        prompter.defaultAnswer = 6;
        a.form.SSCommand1[0]->click();
        EXPECT_FALSE(a.form.isVisible());
    }
    EXPECT_FLOAT_EQ(storedModel().右灯高さ, 999.8f);
    EXPECT_FLOAT_EQ(storedModel().左灯高さ, 80.0f);
    {
        // Reopened it shows empty again; a typed height is stored, and a height cleared is unknown again.
        ActiveForm a;
        ASSERT_TRUE(a.active);
        runQueued();
        QDoubleSpinBox* right = a.form.ImNumber1[0];
        QDoubleSpinBox* left = a.form.ImNumber1[1];
        EXPECT_TRUE(shownText(right).isEmpty());
        right->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(right, QStringLiteral("75.5"));
        QTest::keyClick(right, Qt::Key_Tab);
        left->setFocus(Qt::TabFocusReason);
        left->selectAll();
        QTest::keyClick(left, Qt::Key_Delete);
        QTest::keyClick(left, Qt::Key_Tab);
        runQueued();
        EXPECT_EQ(shownText(right), QStringLiteral("75.5"));
        EXPECT_TRUE(shownText(left).isEmpty()) << shownText(left).toStdString();
        enter(a.form);
        a.form.SSCommand1[0]->click();
        EXPECT_FALSE(a.form.isVisible());
    }
    EXPECT_FLOAT_EQ(storedModel().右灯高さ, 75.5f);
    EXPECT_FLOAT_EQ(storedModel().左灯高さ, 999.8f);
}

// The screen opened in a main window's work area as the menu opens it (added, loaded, fitted to its
// items, then shown), laid out as the clerk first sees it.
struct ShownScreen {
    QMdiArea area;
    jobs::SoubiForm* form = new jobs::SoubiForm;
    QMdiSubWindow* sub = nullptr;
    ShownScreen()
    {
        area.resize(1500, 1000);
        area.show();
        runQueued();
        sub = area.addSubWindow(form);
        form->prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form->load();
        form->fitWindow();
        sub->show();
        runQueued();
    }
    // The window made wider than it needs by `extra` pixels.
    void widen(int extra)
    {
        sub->resize(sub->sizeHint().width() + extra, sub->height());
        form->layout()->activate();
        runQueued();
    }
};

// The screen in a work area as ShownScreen opens it, handed the code lists the test answers.
struct LeavingScreen {
    QMdiArea area;
    QPointer<jobs::SoubiForm> form = new jobs::SoubiForm;
    explicit LeavingScreen(const CodeListPorts& lists)
    {
        area.resize(1500, 1000);
        area.show();
        runQueued();
        Screen_HandCodeLists(*form, lists);
        QMdiSubWindow* sub = area.addSubWindow(form);
        form->prepare({EquipmentMode::Entry, VehicleRef{CarA}});
        form->load();
        sub->show();
        // Active, so that the focus moves as a clerk moves it.
        area.activateWindow();
        active = QTest::qWaitForWindowActive(&area);
        runQueued();
    }
    bool active = false;
};

// How the clerk leaves the screen, after choosing the headlamp count from its code list or not: the
// choice is an entry, which 中断 or the close box drops only when the clerk says so; the values the screen
// filled in at opening are none.
class SoubiLeaveTest : public SoubiFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(SoubiLeaveTest, ACodeListChoiceIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    ScriptedCodeLists lists;
    LeavingScreen shown(lists.ports());
    QPointer<jobs::SoubiForm> form = shown.form;
    QLineEdit* lamps = form->imText1[soubi::FLamps];
    ASSERT_EQ(lamps->text(), QStringLiteral("2灯式"));
    if (c.typed) {
        lists.choose(QStringLiteral("前照灯数"), QStringLiteral("4灯式"));
        QTest::mouseClick(lamps, Qt::LeftButton);
        runQueued();
        ASSERT_EQ(lamps->text(), QStringLiteral("4灯式"));
    }
    lists.expectAllUsed();
    leaveAnswering(c, prompter, form, form->SSCommand1[2], [&] { runQueued(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->imText1[soubi::FLamps]->text(), QStringLiteral("4灯式")) << "the choice is kept";
        EXPECT_EQ(form->state().code[soubi::FLamps].text, QStringLiteral("4灯式"));
        // The screen works on: 中断 answered Yes now closes it.
        prompter.answer(AnsYes);
        form->SSCommand1[2]->click();
        runQueued();
        EXPECT_FALSE(form && form->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, SoubiLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// A mileage typed into its box, or stepped with its arrow key, is an entry as well; the empty set-pattern
// list that takes its first entry when the clerk reaches it is the screen's own choice and asks nothing.
TEST_F(SoubiFormTest, ATypedMileageAsksBeforeTheCancelButtonDropsItAndAReachedListDoesNot)
{
    addPattern(QStringLiteral("P車検"), 0, QString(82, u'ﾚ'), {QStringLiteral("E001")}, {});
    settings::sysIni().key.I[settings::sysinit::kHhcType] = 2;
    enum Mileage { Untouched, Typed, Stepped };
    struct Case {
        const char* name;
        Mileage mileage;
        bool asked;
    };
    for (const Case& c : {Case{"list reached", Untouched, false}, Case{"mileage typed", Typed, true},
                          Case{"mileage stepped", Stepped, true}}) {
        SCOPED_TRACE(c.name);
        ScriptedCodeLists lists;
        LeavingScreen shown(lists.ports());
        ASSERT_TRUE(shown.active);
        QPointer<jobs::SoubiForm> form = shown.form;
        ASSERT_TRUE(form->CSComboBox1[0]->currentText().isEmpty());
        form->CSComboBox1[0]->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(form->CSComboBox1[0]->currentIndex(), 0) << "the empty list took its first entry";
        QDoubleSpinBox* mileage = form->ImNumber1[3];
        if (c.mileage == Typed) {
            mileage->setFocus(Qt::TabFocusReason);
            mileage->selectAll();
            QTest::keyClicks(mileage, QStringLiteral("45000"));
            ASSERT_EQ(mileage->text().remove(u',').toDouble(), 45000);
        } else if (c.mileage == Stepped) {
            mileage->setFocus(Qt::TabFocusReason);
            const double before = mileage->value();
            QTest::keyClick(mileage, Qt::Key_Up);
            ASSERT_EQ(mileage->value(), before + 1);
        }
        prompter.asked.clear();
        prompter.answers.clear();
        prompter.answer(AnsNo);
        form->SSCommand1[2]->click();
        runQueued();
        EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
        EXPECT_EQ(form && form->isVisible(), c.asked);
        if (form && form->isVisible()) {
            // The screen works on: 中断 answered Yes now closes it.
            prompter.answer(AnsYes);
            form->SSCommand1[2]->click();
            runQueued();
        }
        EXPECT_FALSE(form && form->isVisible());
    }
}

TEST_F(SoubiFormTest, TheFourCodeItemsShareTheirRowEvenlyWithTheirFieldsInProportion)
{
    ShownScreen shown;
    jobs::SoubiForm& form = *shown.form;
    ASSERT_TRUE(form.LvCheck1[1]->isHidden()) << "the four-wheel-steering box is not shown";
    EXPECT_EQ(form.LvCheck1[1]->parentWidget(), form.SSFrame1[6]) << "it lies in the side-slip axle frame";
    for (const int extra : {0, 400}) {
        shown.widen(extra);
        SCOPED_TRACE(extra);
        const QRect first = form.SSFrame1[3]->geometry();
        EXPECT_GT(first.width(), 0);
        for (int i = 0; i < 4; ++i) {
            QGroupBox* f = form.SSFrame1[size_t(3 + i)];
            SCOPED_TRACE(f->title().toStdString());
            EXPECT_NEAR(f->width(), first.width(), 1) << "an even share of the row";
            EXPECT_EQ(f->y(), first.y());
            if (i > 0) {
                EXPECT_GT(f->x(), form.SSFrame1[size_t(2 + i)]->geometry().right());
            }
            // The field keeps its share of the frame: 1785 of 2235, 210 in from the left.
            const QRect inner = f->contentsRect();
            QLineEdit* code = form.imText1[size_t(i)];
            EXPECT_NEAR(code->width(), inner.width() * 1785.0 / 2235.0, 1.5);
            EXPECT_NEAR(code->x() - inner.x(), inner.width() * 210.0 / 2235.0, 1.5);
        }
        // No room is kept for a fifth item: the row spans what the rows below span.
        EXPECT_EQ(first.x(), form.SSFrame1[7]->x()) << "排気ガス規制 below the headlamps";
        EXPECT_EQ(form.SSFrame1[6]->geometry().right(), form.SSFrame1[8]->geometry().right())
            << "分離ブレーキ有無 below the side-slip axles";
    }
}

// Without a set pattern to choose (no handheld, a dealer system, or a body without parking-brake and
// side-slip items), the road-test item moves up into the pattern list's place; it never covers a
// pattern list that is shown.
TEST_F(SoubiFormTest, TheRoadTestItemTakesThePatternListsPlaceWhereThereIsNone)
{
    struct Case {
        int hhcType, book, shape;
        bool patternShown, movedUp;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, ShapeBox, false, true, "marks written by hand"},
        {5, 0, ShapeBox, false, true, "the e-CRB dealer system"},
        {6, 0, ShapeBox, false, true, "the TECSET dealer system"},
        {1, 0, ShapeBox, true, false, "a handheld with the passenger-car patterns"},
        {2, 3, ShapeBox, false, false, "marks on the PC, a record book without patterns"},
        {1, 3, ShapeTwoLamp, false, true, "a handheld, a two-lamp body"},
        {1, 0, ShapeTwoLamp, true, false, "a two-lamp body with the passenger-car patterns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::sysIni().key.I[settings::sysinit::kHhcType] = c.hhcType;
        for (const QString& db : {dbname::Index, dbname::Kakushu})
            exec(db, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 記録簿 = ?"), {c.book});
        editModel([&c](ShashuRec& m) { m.形状コード = c.shape; });
        ShownScreen shown;
        const jobs::SoubiForm& form = *shown.form;
        const QRect road = form.SSFrame1[17]->geometry();
        const QRect speedo = form.SSFrame1[14]->geometry();
        const QRect sideSlip = form.SSFrame1[16]->geometry();
        ASSERT_EQ(form.SSFrame1[11]->isVisible(), c.patternShown);
        EXPECT_TRUE(form.SSFrame1[17]->isVisible());
        // The right-hand half of the screen, where the pattern list sits.
        EXPECT_EQ(road.x(), form.SSFrame1[15]->x());
        if (c.movedUp) {
            EXPECT_EQ(road.y(), speedo.y()) << "beside the speedometer criterion";
            EXPECT_LT(road.bottom(), sideSlip.top());
        } else {
            EXPECT_GT(road.top(), sideSlip.bottom()) << "below the side-slip special case";
        }
        if (c.patternShown) {
            EXPECT_FALSE(road.intersects(form.SSFrame1[11]->geometry()));
        }
        EXPECT_FALSE(road.intersects(form.SSFrame1[18]->geometry()));
        EXPECT_TRUE(form.SSFrame1[18]->isVisible());
    }
}

// A vehicle already sent offers 再送信 outside the Tab order; the pattern list tells the set master the
// vehicle's record-book kind.
TEST_F(SoubiFormTest, ResendIsLeftOutOfTheTabOrderAndThePatternListCarriesTheBookKind)
{
    settings::sysIni().key.I[settings::sysinit::kHhcType] = 1;
    jobs::SoubiForm fresh;
    fresh.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    fresh.load();
    EXPECT_EQ(fresh.SSCommand1[1]->text(), QStringLiteral(" 送信"));
    EXPECT_EQ(fresh.SSCommand1[1]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(fresh.CSComboBox1[0]->property("tag").toString(), QStringLiteral("0"));
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {int32_t(0x1 | 0x2 | 0x4)});
    jobs::SoubiForm sent;
    sent.prepare({EquipmentMode::Entry, VehicleRef{CarA}});
    sent.load();
    EXPECT_EQ(sent.SSCommand1[1]->text(), QStringLiteral("再送信"));
    EXPECT_EQ(sent.SSCommand1[1]->focusPolicy(), Qt::ClickFocus);
}

TEST_F(SoubiFormTest, TheWindowGrowsToShowEveryTitleAndChoiceWhole)
{
    // The speedometer line and the production-date list are filled by the loading, inside a panel of
    // their frame: the window opened by the menu still shows both whole.
    ShownScreen shown;
    jobs::SoubiForm* form = shown.form;
    ASSERT_FALSE(form->Label1[0]->text().isEmpty());
    for (QGroupBox* box : form->findChildren<QGroupBox*>())
        if (box->isVisible()) {
            EXPECT_GE(box->width(), box->minimumSizeHint().width()) << box->title().toStdString();
        }
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && !qobject_cast<QPushButton*>(b)) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->isVisible()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    // A list with a fixed set of long choices shows the longest whole.
    QComboBox* production = form->CSComboBox1[1];
    EXPECT_GE(production->width(), production->sizeHint().width());
    QFontMetrics fm(production->font());
    for (int i = 0; i < production->count(); ++i)
        EXPECT_GT(production->width(), fm.horizontalAdvance(production->itemText(i)))
            << production->itemText(i).toStdString();
    const QSize fitted = shown.sub->size();
    form->fitWindow();
    EXPECT_EQ(shown.sub->size(), fitted) << "a window large enough keeps its size";
}

} // namespace
} // namespace lm::test
