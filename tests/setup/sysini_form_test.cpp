// 動作環境 driven through its widgets offscreen: the pages show the settings in memory, 登録 writes
// SYSINIT.ini and closes, and 中断 leaves every file as it was.

#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_tools.h"
#include "setup/ui/SysIniForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

class SysIniFormTest : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        schema::Schema_CreateMasters(path(QStringLiteral("db")));
        writeFile(path(QStringLiteral("db/インデックス.mdb")), "");
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
                 QStringLiteral("[動作条件]\n検査ライン接続方式=1\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\n"));
        writeIni(dataFile(QStringLiteral("PRTINIT.ini")),
                 QStringLiteral("[印字条件1]\n作業指示手書記入=0\n"));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("RefreshTime"), QStringLiteral("30"));
        settings::SysIni_Read();
        settings::PrtIni_Read();
        prompter.asked.clear();
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(dataFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SysIniFormTest, ThePagesShowTheSettingsAndRegisteringWritesThemBack)
{
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("動作環境"));
    EXPECT_EQ(form->SSTab1->count(), 6);
    EXPECT_EQ(form->SSTab1->tabText(4), QStringLiteral("動作設定-5"));
    EXPECT_EQ(form->CSComboBox1[1]->codeValue(), QStringLiteral("3"));
    EXPECT_EQ(form->ImNumber1->Value().toInt(), 300);
    EXPECT_TRUE(form->LvCheck1[setup::BcTimedRefresh]->isChecked());
    EXPECT_EQ(form->CSComboBox5->codeValue(), QStringLiteral("4"));

    // 35 seconds typed: the box shows 30 when it is left.
    form->ImNumber1->setValue(35);
    Q_EMIT form->ImNumber1->LostFocus();
    EXPECT_EQ(form->ImNumber1->Value().toInt(), 30);
    // Typed below the box's range, the box hands the value over: named, and at least ten seconds.
    prompter.asked.clear();
    Q_EMIT form->ImNumber1->InvalidRange(5);
    Q_EMIT form->ImNumber1->LostFocus();
    EXPECT_EQ(form->ImNumber1->Value().toInt(), 10);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("進捗データ更新タイミング"));
    Q_EMIT form->ImNumber1->InvalidRange(5000);
    EXPECT_EQ(form->ImNumber1->Value().toInt(), 3600);
    form->ImNumber1->setValue(30);
    Q_EMIT form->ImNumber1->LostFocus();
    EXPECT_EQ(prompter.last().title, QStringLiteral("進捗データ更新タイミング"));

    // Handheld kind 1 on page 0 clears 検査ライン×2 on page 4.
    form->iCheck5[setup::LoTwoLines]->setChecked(true);
    prompter.answer(AnsYes);
    form->CSComboBox1[1]->setCodeValue(QStringLiteral("1"));
    Q_EMIT form->CSComboBox1[1]->activated(form->CSComboBox1[1]->currentIndex());
    EXPECT_FALSE(form->iCheck5[setup::LoTwoLines]->isChecked());
    EXPECT_FALSE(form->iCheck5[setup::LoTwoLines]->isEnabled());
    // The same kind chosen again asks nothing.
    prompter.asked.clear();
    Q_EMIT form->CSComboBox1[1]->activated(form->CSComboBox1[1]->currentIndex());
    EXPECT_TRUE(prompter.asked.isEmpty());

    form->SSCommand0[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("動作条件"),
                      QStringLiteral("HHC種別")),
              QStringLiteral("1"));
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("動作条件"),
                      QStringLiteral("検査ライン×2")),
              QStringLiteral("(missing)"))
        << "a key the file lacked and the clerk left alone keeps meaning its default";
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("RefreshTime")),
              QStringLiteral("3"));
    // The close read the settings again.
    EXPECT_EQ(settings::sysIni().HhcType(), 1);

    auto* again = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CSComboBox1[1]->codeValue(), QStringLiteral("1"));
    EXPECT_EQ(again->ImNumber1->Value().toInt(), 30);
}

TEST_F(SysIniFormTest, NoLineShowsNoProtocolAndAZedaLineChosenAfterItAsksForOne)
{
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->LvChoice5[1]->isChecked());
    const auto choose = [&](const char* kind) {
        form->CSComboBox5->setCodeValue(QString::fromLatin1(kind));
        Q_EMIT form->CSComboBox5->activated(form->CSComboBox5->currentIndex());
    };
    choose("3");
    EXPECT_FALSE(form->LvChoice5[0]->isChecked());
    EXPECT_FALSE(form->LvChoice5[1]->isChecked());
    prompter.asked.clear();
    prompter.answer(AnsYes); // RS-232C
    choose("4");
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.front().title, QStringLiteral("検査ライン通信"));
    EXPECT_TRUE(form->LvChoice5[0]->isChecked());
    EXPECT_FALSE(form->LvChoice5[1]->isChecked());
    form->SSCommand0[1]->click();
    settle();
}

TEST_F(SysIniFormTest, CancelChangesNothing)
{
    const QByteArray sys = bytes(QStringLiteral("SYSINIT.ini")), prt = bytes(QStringLiteral("PRTINIT.ini"));
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    form->CSComboBox1[2]->setCodeValue(QStringLiteral("9"));
    Q_EMIT form->CSComboBox1[2]->activated(form->CSComboBox1[2]->currentIndex());
    form->SSCommand0[1]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(bytes(QStringLiteral("SYSINIT.ini")), sys);
    EXPECT_EQ(bytes(QStringLiteral("PRTINIT.ini")), prt);
    EXPECT_EQ(settings::sysIni().JurisdictionBureau(), -1);
}

// Closed with the side-slip diagnosis on and a line kind outside the ZEDA family, the screen switches the
// diagnosis off and closes the alignment program on the desktop it was handed when it was registered.
TEST_F(SysIniFormTest, ClosingWithTheDiagnosisOnOutsideTheZedaFamilyClosesTheAlignmentProgramItWasHanded)
{
    installAlignment();
    openWindows << lm::kAlignCaption;
    line(1, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    line(0, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
             QStringLiteral("[動作条件]\nﾗｲﾝCPU=1\n検査ライン接続方式=1\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\n"));
    settings::SysIni_Read();
    lm::linkProgState().SstDiagLine1 = 1;
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    form->SSCommand0[1]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(closedWindows, QStringList{lm::kAlignCaption});
    EXPECT_EQ(value(line1File(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"), QStringLiteral("SST診断機能")),
              QStringLiteral("0"));
    EXPECT_EQ(lm::linkProgState().SstDiagLine1, 0);
}

TEST_F(SysIniFormTest, SharingWithoutTheDatabasesKeepsTheScreenOpenOnPageSix)
{
    const QByteArray sys = bytes(QStringLiteral("SYSINIT.ini"));
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    form->iCheck6Share->click();
    form->ImText6Share->setText(path(QStringLiteral("elsewhere/")));
    form->SSCommand0[0]->click();
    settle();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(form->SSTab1->currentIndex(), 5);
    EXPECT_EQ(prompter.last().title, QStringLiteral("共有データベース位置エラー"));
    EXPECT_EQ(bytes(QStringLiteral("SYSINIT.ini")), sys);
}

TEST_F(SysIniFormTest, PageTwoMovesNamesBetweenItsListsAndRegisteringStoresThem)
{
    auto db = dao::Database::open(path(QStringLiteral("db/各種マスター.mdb")));
    db->execute(QStringLiteral("DELETE FROM ") + db->qualified(QStringLiteral("M車体形状")));
    for (const char* name : {"箱型", "幌型", "キャブオーバ"})
        db->execute(QStringLiteral("INSERT INTO ") + db->qualified(QStringLiteral("M車体形状")) +
                        QStringLiteral(" (\"コード\", \"名称\") VALUES (?, ?)"),
                    {QString::fromUtf8(name), QString::fromUtf8(name)});
    db->close();
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    form->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(form->SSPanel0->isVisible());
    form->SSTab2->setCurrentIndex(2);
    EXPECT_TRUE(form->SSPanel0->isVisible());
    EXPECT_TRUE(form->SSPanel0->text().contains(QStringLiteral("形状しか選択できなくなります！")));
    ASSERT_EQ(form->List2[4]->count(), 3);
    form->List2[4]->item(2)->setSelected(true);
    form->List2[4]->item(0)->setSelected(true);
    form->SSCommand2[0]->click();
    EXPECT_EQ(form->List2[5]->count(), 2);
    EXPECT_EQ(form->List2[5]->item(0)->text(), QStringLiteral("箱型"));
    EXPECT_TRUE(form->List2[4]->selectedItems().isEmpty());
    // 削除 with nothing current on the right does nothing; with the first one current it goes.
    form->SSCommand2[2]->click();
    EXPECT_EQ(form->List2[5]->count(), 2);
    form->List2[5]->setCurrentRow(0);
    form->SSCommand2[2]->click();
    EXPECT_EQ(form->List2[5]->count(), 1);
    form->SSTab2->setCurrentIndex(0);
    EXPECT_FALSE(form->SSPanel0->isVisible());
    form->SSTab1->setCurrentIndex(0);
    form->SSCommand0[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("ﾏｽﾀｰ関係"),
                      QStringLiteral("形状ﾘｽﾄ")),
              QStringLiteral("キャブオーバ:"));
    // The empty lists the file lacked and the clerk left alone stay out of it.
    const QString text = cp932::decode(bytes(QStringLiteral("SYSINIT.ini")));
    EXPECT_FALSE(text.contains(QStringLiteral("使用住所DB=")));
    EXPECT_FALSE(text.contains(QStringLiteral("車名ﾘｽﾄ=")));
}

TEST_F(SysIniFormTest, TheFolderBoxesNameWhatToChooseAndARefusedDestinationGetsTheFocus)
{
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->ImText5[3]->toolTip(),
              QStringLiteral("検査結果データ保存先(別アカウント受信用)を指定して下さい"));
    EXPECT_EQ(form->SSCommand5[4]->toolTip(), form->ImText5[3]->toolTip());
    EXPECT_EQ(form->SSCommand6[1]->toolTip(), QStringLiteral("設定ファイルのバックアップ先を指定して下さい"));
    // The modem box is ticked: the number boxes, not the lists, and no blinking fetch button.
    EXPECT_FALSE(form->PortList[0]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand5[0]->isEnabled());
    // The option tools are missing here: their boxes are locked.
    EXPECT_FALSE(form->iCheck4[setup::TcQrReader]->isEnabled());
    EXPECT_FALSE(form->iCheck4[setup::TcScanner]->isEnabled());

    // The data folder typed as its own backup destination: refused when left, and again by 登録.
    form->ImText6[1]->setText(dataFile(QString()));
    Q_EMIT form->ImText6[1]->editingFinished();
    EXPECT_EQ(prompter.last().title, QStringLiteral("バックアップ先パス指定エラー！"));
    form->SSTab1->setCurrentIndex(0);
    const QByteArray sys = bytes(QStringLiteral("SYSINIT.ini"));
    form->SSCommand0[0]->click();
    settle();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(form->SSTab1->currentIndex(), 5);
    EXPECT_EQ(form->focusWidget(), form->ImText6[1]);
    EXPECT_EQ(bytes(QStringLiteral("SYSINIT.ini")), sys);
}

// What 登録 writes is what the screen took as the clerk typed it: the recall search address typed on page 2
// is written although the box shows another text by then, put there behind the screen's back.
// Registered with one box changed, SYSINIT.ini differs from before by that key alone: the settings the file
// lacked (部品テーブル among them, whose absence means the linked parts) stay absent, PRTINIT.ini as it was.
TEST_F(SysIniFormTest, RegisteringWritesOnlyTheKeyTheClerkChanged)
{
    const QString sysFile = dataFile(QStringLiteral("SYSINIT.ini"));
    const auto contents = [&] {
        QStringList lines;
        for (const QString& section : ini::ProfileSectionNames(sysFile))
            for (const QString& key : ini::ProfileKeyNames(section, sysFile))
                lines << section + u'/' + key + u'=' +
                             ini::GetPrivateProfileString(section, key, QString(), sysFile);
        return lines;
    };
    const QStringList before = contents();
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    const QByteArray prtBefore = bytes(QStringLiteral("PRTINIT.ini"));
    const QString url = QStringLiteral("https://recall.example/one");
    form->ImText3->setText(url);
    form->SSCommand0[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    QStringList after = contents();
    EXPECT_TRUE(after.removeOne(QStringLiteral("動作条件/リコール情報検索URL=") + url));
    EXPECT_EQ(after, before);
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("動作条件"), QStringLiteral("部品テーブル"),
                                           QStringLiteral("(missing)"), sysFile),
              QStringLiteral("(missing)"));
    EXPECT_EQ(bytes(QStringLiteral("PRTINIT.ini")), prtBefore);
}

TEST_F(SysIniFormTest, RegisteringWritesTheTypedValueNotTheBoxReadBack)
{
    auto* form = open<setup::SysIniForm>(QStringLiteral("SysIniForm"));
    ASSERT_TRUE(form);
    const QString typed = QStringLiteral("https://recall.example/typed");
    typeThenChangeBehind(form->ImText3, typed, QStringLiteral("https://recall.example/behind"));
    form->SSCommand0[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(settings::sysIni().RecallSearchUrl(), typed);
}

} // namespace
} // namespace lm::test
