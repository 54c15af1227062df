// 印字環境-保適関連: the company sample, the refused tick combinations, and the screen offscreen on a
// record-book layout holding both certificate-number items: the shown ticks of the loader's defaults,
// the kinds' fields, the register's standard form, and 登録 writing PRTINIT.ini and eHoteki.ini with the
// persons' passwords in the keychain only.
#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/refusal_note.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/printer/printer_papers.h"
#include "print/box_limits.h"
#include "print/kiroku_style.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/secrets.h"
#include "setup/prtini_cert.h"
#include "setup/prtini_common.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/PrtIniForm1B.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace lm::test::prtini_cert_test
{
namespace
{

using namespace lm::setup;

TEST(CompanySample, LinesTrimmedUnlessLeadingBlanksCount)
{
    const QString text = QStringLiteral("  Ａ社 \r\n\r\n本社\r\n4\r\n5\r\n6");
    EXPECT_EQ(Company_Sample(text, false), QStringLiteral("Ａ社\r\n本社\r\n4\r\n5"));
    EXPECT_EQ(Company_Sample(text, true), QStringLiteral("  Ａ社 \r\n本社\r\n4\r\n5"));
    EXPECT_EQ(Company_Sample(QStringLiteral("\r\n二行目"), false), QStringLiteral("\r\n二行目"));
    // A full-width leading blank is the text's own.
    EXPECT_EQ(Company_Sample(QStringLiteral("　全角"), false), QStringLiteral("　全角"));
}

class CertScreen : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        printer::setFontQuery([](const QString&) { return QStringList{QStringLiteral("ＭＳ Ｐゴシック")}; });
        settings::eHotekiIni_Read();
        codeDb(false); // the masters, with no inspector
        // The record-book pictures lie in the data folder, as an installation without a Bmp folder has them
        // (an empty folder would put them in the working folder of the test run).
        settings::paths().BmpDir = path(QStringLiteral("data"));
    }
    void TearDown() override
    {
        for (int n = 1; n <= kCertPersons; ++n)
            settings::keychainDelete(PrtCert_PasswordEntry(n));
        settings::keychainService() = QStringLiteral("Lumesta");
        printer::setFontQuery({});
        SetupScreenTest::TearDown();
    }
    // The record-book layout the settings in force name, holding `items`, with its picture.
    void recordBook(const QString& items)
    {
        settings::PrtIni_Read();
        int periodic = 0;
        QString layout, picture;
        print::Kiroku_SelectStyle(0, 0, periodic, layout, picture, nullptr, false, 0);
        ASSERT_FALSE(layout.isEmpty());
        writeFile(path(QStringLiteral("data/") + layout + QStringLiteral(".txt")), cp932::encode(items));
        writeFile(QDir(settings::paths().BmpDir).filePath(picture + QStringLiteral(".gif")), "GIF89a");
        prompter.asked.clear();
    }
    PrtIniForm1B* openWith(const QString& text)
    {
        return openOnPrtIni<PrtIniForm1B>(QStringLiteral("PrtIniForm1B"), text);
    }
    QString key(const char* section, const char* name)
    {
        return readKey(PrtIni_File(), QString::fromUtf8(section), QString::fromUtf8(name));
    }
    QString eFile() const { return path(QStringLiteral("db/eHoteki/eHoteki.ini")); }
};

// The workstation whose PRTINIT.ini holds the register position: another clerk's register print moved it
// while this screen was open, and an unedited 登録 leaves it there (and the e-JiBAi link as it is).
TEST_F(CertScreen, AnUneditedRegistrationLeavesTheRegisterPositionAndTheLink)
{
    auto* f = openWith(QStringLiteral("[印字条件2]\n前回印字面=0\n前回印字行=10\n台帳POS名=F-610\n"
                                      "[印字条件4]\neJIBAI連携=0\n"));
    ASSERT_TRUE(f);
    ASSERT_TRUE(ini::WriteProfileKeys(
        {{QStringLiteral("印字条件2"), QStringLiteral("前回印字面"), QStringLiteral("1")},
         {QStringLiteral("印字条件2"), QStringLiteral("前回印字行"), QStringLiteral("25")}},
        PrtIni_File()));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(key("印字条件2", "前回印字面"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件2", "前回印字行"), QStringLiteral("25"));
    EXPECT_EQ(key("印字条件4", "eJIBAI連携"), QStringLiteral("0"));
}

// eHoteki.ini cannot be written: PRTINIT.ini and the keychain stay as they were, so the message that
// nothing changed is true.
TEST_F(CertScreen, AnUnwritableOnlineFileChangesNeitherTheOtherFileNorTheKeychain)
{
    QDir().mkpath(QFileInfo(eFile()).path());
    writeIni(eFile(), QStringLiteral("[電子保適]\n運用=1\n"));
    settings::eHotekiIni_Read();
    auto* f = openWith(QStringLiteral("[印字条件2]\n台帳POS名=F-610\n"));
    ASSERT_TRUE(f);
    const QByteArray prtBefore = readFile(PrtIni_File()), eBefore = readFile(eFile());
    f->SSTab1->setCurrentIndex(3);
    f->SSOption11[1]->setChecked(true);
    f->SSTab1_DblClick(Qt::ControlModifier | Qt::ShiftModifier);
    f->ImText11[13]->setText(QStringLiteral("suzuki"));
    f->ImText11[15]->setText(QStringLiteral("pw-secret-4"));
    f->SSTab1->setCurrentIndex(0);
    f->SSOption1[1]->setChecked(true);
    QFile::setPermissions(eFile(), QFileDevice::ReadOwner);
    f->SSCommand1[0]->click();
    settle();
    QFile::setPermissions(eFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(area->subWindowList().size(), 1) << "the screen stays open";
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[eHoteki.ini]に書き込めません｡\r\n設定は変更されていません｡"));
    EXPECT_EQ(readFile(PrtIni_File()), prtBefore);
    EXPECT_EQ(readFile(eFile()), eBefore);
    EXPECT_NE(settings::keychainRead(PrtCert_PasswordEntry(4)).value, QStringLiteral("pw-secret-4"));
}

TEST_F(CertScreen, DefaultsShownRefusedTicksAndRegisteringWritesTheChangedKeys)
{
    recordBook(QStringLiteral("保安基準適合証№,10,10,10\r\n保安基準適合証№(限定--),10,10,30\r\n"));
    auto* f = openWith(QStringLiteral("[印字条件2]\n標準様式=1\n台帳POS名=F-610\n"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("印字環境-保適関連"));
    EXPECT_EQ(f->LvChoice8[1]->Value(), QStringLiteral("58115"));
    EXPECT_EQ(f->LvChoice8[2]->Value(), QStringLiteral("2362"));
    EXPECT_TRUE(f->SSOption1[0]->isChecked());
    EXPECT_FALSE(f->CSComboBox8[3]->isEnabled());
    EXPECT_EQ(f->CSComboBox8[3]->currentText(), QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
    EXPECT_EQ(f->fontFrame->title(), QStringLiteral("印字フォント (本システム標準の文字)"));
    EXPECT_TRUE(prompter.asked.isEmpty()); // the loaded ticks go through no check
    f->SSOption1[1]->setChecked(true);
    f->CSComboBox8[3]->setText(QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(f->fontFrame->title(), QStringLiteral("印字フォント (全体の間隔が狭い文字)"));

    // 16 with 2 ticked: refused, both unticked; 2048 with 4096: refused, both unticked.
    f->LvChoice8[1]->setValue(QString::number(58115 | 16));
    EXPECT_EQ(f->LvChoice8[1]->Value(), QString::number(58115 & ~2));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿へ保適データを印字"));
    f->LvChoice8[1]->setValue(QString::number(f->LvChoice8[1]->Value().toInt() | 2048 | 4096));
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証テスト印字モード設定"));
    EXPECT_EQ(f->LvChoice8[1]->Value().toInt() & (2048 | 4096), 0);
    // 1024 never stays while the process list kind is 0.
    f->LvChoice8[1]->setValue(QString::number(f->LvChoice8[1]->Value().toInt() | 1024));
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適印字後の進捗データ削除"));
    // Unticking the mark locks its offsets.
    f->LvChoice8[1]->setValue(QString::number(f->LvChoice8[1]->Value().toInt() & ~256));
    EXPECT_FALSE(f->markFrame->isEnabled());

    // Kind fields: 限定 changed, 継続 untouched.
    f->SSTab1->setCurrentIndex(1);
    f->SSRibbon9[5]->click();
    f->LvChoice9[1]->setValue(QStringLiteral("16"));
    f->SSRibbon9[0]->click();
    EXPECT_EQ(f->LvChoice9[1]->Value().toInt(), 1024); // 検査時走行距離 alone by default
    f->LvChoice9[2]->setValue(QStringLiteral("10"));
    f->ImText9->setText(path(QStringLiteral("ejibai/")));

    // Standard register form.
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->SSPanel10->text(), QStringLiteral("F-610"));
    EXPECT_FALSE(f->SSPanel10->isEnabled());
    EXPECT_FALSE(f->LvChoice10[6]->isEnabled());
    EXPECT_EQ(f->LvChoice10[6]->Value(), QStringLiteral("1"));

    // Online service: used, one person with a password.
    f->SSTab1->setCurrentIndex(3);
    f->SSOption11[1]->setChecked(true);
    EXPECT_TRUE(f->SSCheck11[0]->isChecked());
    EXPECT_TRUE(f->ImText11[4]->isEnabled());
    EXPECT_FALSE(f->SSFrame12->isEnabled());
    f->SSTab1_DblClick(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(f->SSFrame12->isEnabled());
    f->ImText11[13]->setText(QStringLiteral("suzuki"));
    f->ImText11[15]->setText(QStringLiteral("pw-secret-4"));
    f->ImText8[0]->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));

    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // The keys the clerk changed; a key the file lacked and the clerk left alone stays out of it (the
    // register print's position, 前回印字面 and 前回印字行, only its run writes).
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("印字条件2"), PrtIni_File()).size(), 12);
    EXPECT_EQ(key("印字条件2", "前回印字行"), QStringLiteral("(missing)"));
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("印字条件3"), PrtIni_File()).size(), 2);
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("印字位置"), PrtIni_File()).size(), 0);
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("電子保適"), eFile()).size(), 3);
    EXPECT_EQ(key("印字条件2", "保適会社名4"), QStringLiteral("5"));
    EXPECT_EQ(key("印字条件2", "保適会社名5"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件2", "保取消線1"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件2", "限取消線1"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件2", "保取消線2"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件2", "保適フォント"), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(key("印字条件2", "台帳POS名"), QStringLiteral("F-610"));
    EXPECT_EQ(key("印字条件2", "保適様式新旧"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件2", "標章印字"), QStringLiteral("0"));
    EXPECT_EQ(key("印字条件3", "(限定)保険期間"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件3", "(限定)検査時走行距離"), QStringLiteral("0"));
    EXPECT_EQ(key("印字条件3", "(継続)検査時走行距離"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件4", "eJIBAI連携"), QStringLiteral("(missing)")) << "only its own choice writes it";
    EXPECT_TRUE(QDir(path(QStringLiteral("ejibai"))).exists());
    EXPECT_EQ(settings::paths().eJibaiReturnDir, path(QStringLiteral("ejibai/")));
    EXPECT_EQ(readKey(eFile(), QStringLiteral("電子保適"), QStringLiteral("運用")), QStringLiteral("2"));
    EXPECT_EQ(readKey(eFile(), QStringLiteral("電子保適"), QStringLiteral("氏名04")),
              QStringLiteral("ｓｕｚｕｋｉ"));
    EXPECT_EQ(readKey(eFile(), QStringLiteral("電子保適"), QStringLiteral("PW04")),
              QStringLiteral("(missing)"));
    // The password is nowhere in the files, only in the keychain; the reload gives it back.
    for (const QString& file : {PrtIni_File(), eFile()}) {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_FALSE(in.readAll().contains("pw-secret-4"));
    }
    EXPECT_EQ(settings::keychainRead(PrtCert_PasswordEntry(4)).value, QStringLiteral("pw-secret-4"));
    EXPECT_EQ(settings::eHotekiIni().Password[3].value(), QStringLiteral("pw-secret-4"));
    EXPECT_EQ(settings::prtIni().cond2.I[settings::prtinit::c2::kTestPrint], 0);

    // Reopened: the person and the kinds as registered; 中断 writes nothing.
    f = open<PrtIniForm1B>(QStringLiteral("PrtIniForm1B"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ImText11[15]->text(), QStringLiteral("pw-secret-4"));
    EXPECT_EQ(f->ImText11[15]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->ImText11[15]->displayText(), QString(11, u'*'));
    EXPECT_TRUE(f->SSOption11[1]->isChecked());
    const QByteArray before = [&] {
        QFile in(PrtIni_File());
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }();
    f->ImText8_3->setText(QStringLiteral("changed"));
    f->SSCommand1[1]->click();
    settle();
    QFile in(PrtIni_File());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
}

TEST(CertOptions, ItemsTheRecordBookLayoutLacksAreShownOffAndRefused)
{
    PrtCertSnapshot s;
    s.OptFlags[1] = s.OptFlags[2] = s.OptFlags[4] = s.OptFlags[8] = 1;
    s.RecLayoutName = QStringLiteral("記録簿X");
    EXPECT_EQ(PrtCert_OptValue1(s), QStringLiteral("256"));
    s.HasNoItem = true;
    EXPECT_EQ(PrtCert_OptValue1(s), QStringLiteral("262"));
    s.HasLtdNoItem = true;
    EXPECT_EQ(PrtCert_OptValue1(s), QStringLiteral("278"));
    struct Case {
        bool hasNo, hasLtd;
        int value, left;
        QStringList titles;
    };
    const Case cases[] = {
        {false, true, 2 | 256, 256, {QStringLiteral("記録簿へ保適データを印字")}},
        {true, false, 16, 0, {QStringLiteral("記録簿の限定保適欄へ横線を印字")}},
        {true, true, 2 | 16, 0, {QStringLiteral("記録簿へ保適データを印字")}},
        {true, true, 2048 | 4096 | 1, 1, {QStringLiteral("適合証テスト印字モード設定")}},
        {true, true, 1024, 0, {QStringLiteral("保適印字後の進捗データ削除")}},
        {true, true, 2 | 4 | 8, 2 | 4 | 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PrtCertSnapshot t;
        t.HasNoItem = c.hasNo;
        t.HasLtdNoItem = c.hasLtd;
        t.RecLayoutName = QStringLiteral("記録簿X");
        QList<CertOptRefusal> shown;
        EXPECT_EQ(PrtCert_CheckOpt1(t, c.value, shown), c.left);
        QStringList titles;
        for (const CertOptRefusal& m : shown)
            titles << m.title;
        EXPECT_EQ(titles, c.titles);
        for (int i = 0; i < kCertOptCount1; ++i)
            EXPECT_EQ(t.OptFlags[size_t(i)], (c.left >> i) & 1);
    }
    PrtCertSnapshot t;
    t.RecLayoutName = QStringLiteral("記録簿X");
    QList<CertOptRefusal> shown;
    PrtCert_CheckOpt1(t, 4, shown);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown[0].text.startsWith(QStringLiteral("記録簿ポジション 『記録簿X』 に適合証データが無く")));
}

// The company's lines print one an item on the certificate and the register (five of them): a paste of
// more lines keeps the five they print and says what it cut, never more lines taken than the save writes.
TEST_F(CertScreen, TheCompanyLinesTakeTheFiveTheCertificatePrints)
{
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    QPlainTextEdit* box = f->ImText8[0];
    for (int t = 0; t < f->SSTab1->count(); ++t)
        if (f->SSTab1->widget(t)->isAncestorOf(box))
            f->SSTab1->setCurrentIndex(t);
    ASSERT_TRUE(box->isVisible());
    ASSERT_EQ(print::Box_Limit(print::Box::HotekiCompany).lines, 5);
    box->setPlainText(QString());
    box->setFocus(Qt::TabFocusReason);
    prompter.statuses.clear();
    QApplication::clipboard()->setText(QStringLiteral("一\n二\n三\n四\n五\n六\n七"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return box->toPlainText() == QStringLiteral("一\n二\n三\n四\n五"); }, 5000))
        << box->toPlainText().split(u'\n').size() << " lines kept";
    ASSERT_FALSE(prompter.statuses.isEmpty());
    EXPECT_TRUE(prompter.statuses.last().text.contains(QStringLiteral("この欄(5行まで印字)")))
        << prompter.statuses.last().text.toStdString();
}

TEST_F(CertScreen, AnUnsetTallyListTakesTheFirstCodeAndOpensWhenEntered)
{
    auto* f = openWith(QStringLiteral("[印字条件2]\n年間集計開始月=13\n月間集計開始日=26\n"));
    ASSERT_TRUE(f);
    area->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    // The fill gives the focus to the first unset list: it takes code 1 and opens.
    CSComboBox* month = f->CSComboBox8[0];
    EXPECT_TRUE(QTest::qWaitFor([&] { return month->view()->isVisible(); }, 5000));
    EXPECT_EQ(month->codeValue(), QStringLiteral("1"));
    month->hidePopup();
    // Entered again by the keyboard while unset, the same.
    month->setCurrentIndex(-1);
    f->SSCommand1[1]->setFocus(Qt::TabFocusReason);
    month->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(month->codeValue(), QStringLiteral("1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return month->view()->isVisible(); }, 5000));
    month->hidePopup();
    // A list holding its setting is entered as it is.
    f->CSComboBox8[2]->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_FALSE(f->CSComboBox8[2]->view()->isVisible());
    EXPECT_EQ(f->CSComboBox8[2]->codeValue(), QStringLiteral("26"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件2", "年間集計開始月"), QStringLiteral("1"));
}

TEST_F(CertScreen, EmptyIssuerRowsTakeTheInspectorsOfTheMaster)
{
    {
        auto db = dao::Database::open(path(QStringLiteral("db/各種マスター.mdb")));
        int code = 1;
        for (const char* name : {"佐藤 次郎", "ﾔﾏﾀﾞ"})
            db->execute(QStringLiteral("INSERT INTO %1 (コード, 名称, 優先度) VALUES (?, ?, 9)")
                            .arg(db->qualified(QStringLiteral("M検査員"))),
                        {code++, QString::fromUtf8(name)});
        db->close();
    }
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ImText11[4]->text(), QStringLiteral("佐藤　次郎"));
    EXPECT_EQ(f->ImText11[7]->text(), QStringLiteral("ヤマダ"));
    EXPECT_EQ(f->LvChoice11[1]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->LvChoice11[3]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->LvChoice11[0]->Value(), QStringLiteral("0"));
    EXPECT_TRUE(f->ImText11[10]->text().isEmpty());
    for (QMdiSubWindow* w : area->subWindowList())
        w->close();
    settle();
    // Without the master file: the error is shown and the screen closes, writing nothing.
    QFile::remove(path(QStringLiteral("db/各種マスター.mdb")));
    PrtCertSnapshot unread;
    EXPECT_EQ(PrtCert_InspectorRows(unread), ScreenOutcome<>::close());
    prompter.asked.clear();
    openWith(QString());
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査員マスター読み込み"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("db/eHoteki/eHoteki.ini"))));
}

TEST_F(CertScreen, RegisterLayoutWithoutSubtotalsAndTheMargins)
{
    writeFile(path(QStringLiteral("data/台帳A.txt")),
              cp932::encode(QStringLiteral("適合証小計欄,10,10,10\r\n")));
    auto* f = openWith(QStringLiteral("[印字条件2]\n標準様式=0\n台帳POS名=台帳X\n小計印字=1\n"));
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(2);
    // A register layout the folder lacks: no subtotals.
    EXPECT_EQ(f->LvChoice10[6]->Value(), QStringLiteral("0"));
    EXPECT_FALSE(f->LvChoice10[6]->isEnabled());
    f->SSPanel10->click();
    f->picker->File0->setCurrentItem(
        f->picker->File0->findItems(QStringLiteral("台帳A"), Qt::MatchExactly).value(0));
    f->picker->SSCommand0[0]->click();
    EXPECT_EQ(f->SSPanel10->text(), QStringLiteral("台帳A"));
    EXPECT_TRUE(f->LvChoice10[6]->isEnabled());
    EXPECT_EQ(f->LvChoice10[6]->Value(), QStringLiteral("1"));
    // Margins: only with both sides printed; a margin is a size, so a minus typed is refused and said (it was
    // turned round in silence).
    EXPECT_FALSE(f->marginFrames[0]->isEnabled());
    f->LvChoice10[5]->setValue(QStringLiteral("1"));
    EXPECT_TRUE(f->marginFrames[0]->isEnabled());
    ImNumber* margin = f->ImNumber10[2]->number();
    margin->setFocus();
    margin->selectAll();
    QTest::keyClick(margin, Qt::Key_Minus);
    ASSERT_TRUE(RefusalNote_Of(margin)) << "the minus is refused with a word";
    EXPECT_EQ(RefusalNote_Of(margin)->text(), QStringLiteral("この欄に入るのは 0.0～99.9 の数です｡"));
    QTest::keyClick(margin, Qt::Key_5);
    QTest::keyClick(margin, Qt::Key_Return);
    EXPECT_EQ(f->ImNumber10[2]->value(), 5.0);
    // The standard form puts F-610 back and locks the panel and both sides.
    f->LvChoice10[4]->setValue(QStringLiteral("1"));
    EXPECT_EQ(f->SSPanel10->text(), QStringLiteral("F-610"));
    EXPECT_FALSE(f->LvChoice10[5]->isEnabled());
    EXPECT_FALSE(f->marginFrames[0]->isEnabled());
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件2", "両面印字"), QStringLiteral("(missing)")) << "put back as it was shown";
    EXPECT_EQ(key("印字条件2", "表上オフセット"), QStringLiteral("5"));
}

class CertLeaveTest : public CertScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// A box of the first tab typed, and the screen left with 中断 or its window's close box.
TEST_P(CertLeaveTest, ATypedSettingIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    auto* f = openWith(QStringLiteral("[印字条件2]\n台帳POS名=F-610\n"));
    ASSERT_TRUE(f);
    const QByteArray before = readFile(PrtIni_File());
    QLineEdit* typed = nullptr;
    const bool stays =
        leaveAs(c, f, f->SSCommand1[1], [&] { typed = typeIntoFirstBox(f->SSTab1->currentWidget()); });
    if (stays) {
        ASSERT_TRUE(typed);
        EXPECT_TRUE(typed->text().contains(u'1')) << "what was typed is kept";
    }
    EXPECT_EQ(readFile(PrtIni_File()), before) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Leaves, CertLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// What 登録 writes is what the screen took as the clerk typed it: the certification number is written
// although its box shows another text by then, put there behind the screen's back.
TEST_F(CertScreen, RegisteringWritesTheTypedValueNotTheBoxReadBack)
{
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    const QString typed = QStringLiteral("1234");
    typeThenChangeBehind(f->ImText8_3, typed, QStringLiteral("9999"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(settings::prtIni().cond2.S[settings::prtinit::c2::kCertificationNo], typed);
}

} // namespace
} // namespace lm::test::prtini_cert_test
