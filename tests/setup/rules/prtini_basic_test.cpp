// The basic print settings over their snapshot, without widgets: the fill from the settings in memory,
// the edition chain, and the registration's PRTINIT.ini against a golden file (preview values in their
// own sections, scales as percent, the running-test text on one line, company lines cut to five, the
// keys the screen does not edit untouched).
#include "setup/setup_rules_fixture.h"

#include "platform/codepage/codepage.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_cert.h"
#include "setup/prtini_common.h"
#include "setup/prtini_ocr.h"
#include <functional>

#include <QFile>

#include <gtest/gtest.h>

namespace lm::test::prtini_basic_test
{
namespace
{

using namespace lm::setup;

class PrtBasic : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        ShippedData_InstallScreens(path(QStringLiteral("data")));
    }
    void load(const QString& text)
    {
        writeIni(PrtIni_File(), text);
        settings::PrtIni_Read();
    }
    QString prt(const char* section, const char* key) const
    {
        return readKey(PrtIni_File(), QString::fromUtf8(section), QString::fromUtf8(key));
    }
};

TEST_F(PrtBasic, TheFillShowsEditionsScalesAndLines)
{
    load(QStringLiteral(
        "[印字条件1]\n記録簿バージョン=3\n記録簿会社名0=一行目\n記録簿会社名1=二行目\n"
        "備考欄(事業用)2=三行目\n[伸縮率]\n記録簿(自家用乗用)縦=0\n記録簿(自家用乗用)横=97.5\n"
        "[伸縮率(プレビュー用)]\n記録簿(自家用乗用)縦=101\n[印字位置]\n自家用乗用入検上下=1.2\n"));
    const PrtBasicSnapshot s = PrtBasic_Fill();
    EXPECT_EQ(s.lv1[7], QStringLiteral("1"));
    EXPECT_EQ(s.lv1[8], QStringLiteral("1"));
    EXPECT_EQ(s.lv1[39], QStringLiteral("1"));
    EXPECT_EQ(s.lv1[42], QStringLiteral("0"));
    EXPECT_EQ(s.versionTag39, QStringLiteral("1"));
    EXPECT_EQ(PrtBasic_ScreenEdition(s), 3);
    EXPECT_EQ(s.text1[0], QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(s.text3[4], QStringLiteral("\r\n\r\n三行目"));
    // A stored zero scale is 100 percent, for every scale.
    EXPECT_EQ(s.num2[50].shown, 0.0);
    EXPECT_EQ(s.num2[50].tag, 1.0);
    EXPECT_EQ(s.num2[51].shown, -2.5);
    EXPECT_EQ(s.num2[0].shown, 1.2);
}

TEST_F(PrtBasic, ClearingAnEditionBoxClearsAndLocksTheOnesAfterIt)
{
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=4\n"));
    PrtBasicSnapshot s = PrtBasic_Fill();
    const PrtBasicContext c = PrtBasicContext::current();
    s.lv1[8] = QStringLiteral("0");
    PrtBasic_Lv1Change(s, c, 8);
    EXPECT_EQ(s.lv1[39], QStringLiteral("0"));
    EXPECT_EQ(s.lv1[42], QStringLiteral("0"));
    EXPECT_FALSE(s.lv1Enabled[39]);
    EXPECT_FALSE(s.lv1Enabled[42]);
    EXPECT_EQ(PrtBasic_ScreenEdition(s), 1);
    EXPECT_TRUE(PrtBasic_EditionChanged(s));
    s.lv1[7] = QStringLiteral("0");
    PrtBasic_Lv1Change(s, c, 7);
    EXPECT_FALSE(s.lv1Enabled[8]);
    EXPECT_EQ(PrtBasic_ScreenEdition(s), 0);
}

// The screen's questions and notes through the prompter: the kind panel's question answered either way, the
// running-test box past its seventh line, the preview switch said only in the product mode.
TEST_F(PrtBasic, TheQuestionsAndNotesOfTheScreen)
{
    prompter.answer(AnsNo);
    EXPECT_FALSE(PrtBasic_KindPanelConfirm());
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿様式変更"));
    prompter.answer(AnsYes);
    EXPECT_TRUE(PrtBasic_KindPanelConfirm());
    prompter.asked.clear();
    EXPECT_FALSE(RunningTest_EnterSaid(QStringLiteral("1\n2")));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(RunningTest_EnterSaid(QStringLiteral("1\n2\n3\n4\n5\n6\n7")));
    EXPECT_EQ(prompter.titledTexts(), QStringList{kRunningTestTitle + u'|' + kRunningTestWarning});
    prompter.asked.clear();
    PrtBasic_PreviewModeSaid(true, false);
    EXPECT_TRUE(prompter.asked.isEmpty());
    PrtBasic_PreviewModeSaid(false, true);
    EXPECT_EQ(prompter.last().text, QStringLiteral("通常の設定モードへ戻します｡"));
}

TEST_F(PrtBasic, RegisteringWritesTheGoldenFile)
{
    load(QStringLiteral(
        "[印字条件1]\n視認文字(速度計)=速度計30\n速度0㎞/h申告NG=1\n燃料タンク数=3\n燃料タンク容量1=40\n"
        "燃料タンク容量2=20\n燃料タンク1個=1\n記録簿バージョン=2\n"));
    PrtBasicSnapshot s = PrtBasic_Fill();
    s.text1[0] = QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七");
    s.text2[8] = QStringLiteral("走行一行目\r\n走行二行目");
    s.text3[1] = QStringLiteral("依頼一\r\n依頼二");
    s.num2[50] = {-5, 2.5};
    s.num2[51] = {0, 0};
    s.num2[52] = {2.5, -1};
    s.num2[0] = {1.5, -0.5};
    s.num3 = {0.1, -0.2, 3, 0};
    s.inspectorRed = true;
    // In the preview-setting mode the boxes show the preview values: the file gets each in its section.
    PrtBasic_SwapPreview(s);
    s.previewMode = true;
    ASSERT_TRUE(PrtBasic_Register(s, {[] {}}));
    const QString golden = QStringLiteral(LM_SOURCE_DIR "/tests/setup/golden/prtinit_basic.ini");
    QFile written(PrtIni_File());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (qEnvironmentVariableIsSet("LM_WRITE_GOLDEN")) {
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bytes);
    }
    QFile g(golden);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(cp932::decode(bytes).toStdString(), cp932::decode(g.readAll()).toStdString());
    // The settings read back what was registered.
    EXPECT_EQ(settings::prtIni().PrtScale[0], 95.0f);
    EXPECT_EQ(settings::prtIni().PrtScalePv[0], 102.5f);
    EXPECT_EQ(settings::prtIni().cond1.S[92], QStringLiteral("走行一行目\r\n走行二行目"));
    EXPECT_EQ(prt("印字条件1", "記録簿会社名4"), QStringLiteral("五"));
    EXPECT_EQ(prt("印字条件1", "視認文字(速度計)"), QStringLiteral("速度計30"));
    EXPECT_EQ(prt("印字条件1", "燃料タンク容量2"), QStringLiteral("20"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrtBasic, AFileThatCannotBeWrittenKeepsTheScreenOpen)
{
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    PrtBasicSnapshot s = PrtBasic_Fill();
    QFile(PrtIni_File()).setPermissions(QFileDevice::ReadOwner);
    EXPECT_FALSE(PrtBasic_Register(s, {[] {}}));
    QFile(PrtIni_File()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, kPrtBasicTitle);
}

TEST_F(PrtBasic, OneLineSettingsAreCautionedAtEveryRegistration)
{
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n記録簿氏名住所(上)=1\n"));
    PrtBasicSnapshot s = PrtBasic_Fill();
    s.lv1[36] = QStringLiteral("1");
    ASSERT_TRUE(PrtBasic_Register(s, {[] {}}));
    ASSERT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, QStringLiteral("1行印字設定に関する注意"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("依頼者住所(上部)､車台番号､車両型式")));
}

// Every print-settings page and the operating environment refuse a text their file cannot hold: nothing
// is registered, PRTINIT.ini stays byte for byte, and the message names the character.
TEST_F(PrtBasic, APageTextTheFileCannotHoldRefusesTheRegistration)
{
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n[印字条件2]\n台帳POS名=F-610\n"));
    const QByteArray before = readFile(PrtIni_File());
    const QString bad = QStringLiteral("Año😀");
    struct Page {
        const char* name;
        std::function<bool()> registers;
    };
    const Page pages[] = {
        {"基本設定",
         [&] {
             PrtBasicSnapshot s = PrtBasic_Fill();
             s.text1[0] = bad;
             return PrtBasic_Register(s, {[] {}});
         }},
        {"OCR関連",
         [&] {
             PrtOcrSnapshot s = PrtOcr_Fill();
             s.agentName = bad;
             return PrtIni_WriteAndReload(PrtOcr_Keys(s), kPrtOcrTitle);
         }},
        {"保適関連",
         [&] {
             PrtCertSnapshot s = PrtCert_Fill();
             s.companyText = bad;
             return PrtCert_Register(s);
         }},
    };
    for (const Page& p : pages) {
        prompter.asked.clear();
        EXPECT_FALSE(p.registers()) << p.name;
        EXPECT_EQ(readFile(PrtIni_File()), before) << p.name;
        ASSERT_FALSE(prompter.asked.isEmpty()) << p.name;
        EXPECT_TRUE(
            prompter.last().text.contains(QStringLiteral("「ñ」はﾌｧｲﾙ[PRTINIT.ini]に書き込めない文字です")))
            << p.name << prompter.last().text.toStdString();
    }
}

} // namespace
} // namespace lm::test::prtini_basic_test
