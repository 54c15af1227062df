// Mail, estimate, identification-rule and electronic-certificate settings.
#include "settings_fixture.h"

#include "settings/sysinit_keys.h"

namespace lm::test
{
namespace
{

using LoaderTest = SettingsTest;

// Loads the smaller settings groups from INI files written by the tests and compares the values in
// memory, and in places the file afterwards. A recurring theme is the difference between a key
// that is absent, which gets a default or a marker, and one that is present but empty, which
// mostly stays empty. Some readings also act on the disk: the identification rules add their
// missing keys to SYSINIT.ini, and the certificate settings create their exchange folders. The
// settings objects are shared, so references taken after a first reading show the result of the
// next one.
TEST_F(LoaderTest, MailTextsKeepMissingLinesApart)
{
    writeIni(dataFile(QStringLiteral("MAILINIT.ini")),
             QStringLiteral("[EMAIL環境]\n予約EM使用=1\nEMOK文章0=ご予約を承りました\nEMOK文章1=%"
                            "N様\nEMﾊﾟｽﾜｰﾄﾞ=secret\nEM署名6=x\n"));
    settings::MailIni_Read();
    const settings::MailSettings& m = settings::mailIni();
    EXPECT_EQ(m.ReserveByMail, 1);
    EXPECT_EQ(m.CheckInterval, 0);
    EXPECT_EQ(m.OkText,
              (QStringList{"ご予約を承りました", "%N様", "NotFound", "NotFound", "NotFound", "NotFound"}));
    EXPECT_EQ(m.Signature, QStringList(6, QStringLiteral("NotFound")));
    EXPECT_EQ(m.Password.value(), QStringLiteral("secret"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LoaderTest, EstimateDefaultsAndNumberFormat)
{
    // No SYSINIT.ini exists yet, so the values checked next are the defaults.
    settings::MitsumoriIni_Read();
    const settings::MitsumoriSettings& e = settings::mitsumoriIni();
    EXPECT_EQ(e.TaxDisplay, 0);
    EXPECT_FLOAT_EQ(e.TaxRate, 5.0f);
    EXPECT_EQ(e.EstimateNo, QStringLiteral("1"));
    EXPECT_EQ(e.EstimateDigits, 7);
    EXPECT_EQ(e.CompanyLines, QStringList(4, QStringLiteral("NotFound")));
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
             QStringLiteral(
                 "[概算見積]\n消費税率=8.5\n0印字会社名=ルメスタ自動車\n2印字会社名=\n印字会社名1=x\n"));
    settings::MitsumoriIni_Read();
    // The rate 8.5 in the file comes back as 8, without its fraction. The reference e shows the
    // new values because the reading fills the same object.
    EXPECT_FLOAT_EQ(e.TaxRate, 8.0f);
    // The line number stands in front of the key; a key present but empty reads as empty.
    EXPECT_EQ(e.CompanyLines, (QStringList{QStringLiteral("ルメスタ自動車"), QStringLiteral("NotFound"),
                                           QString(), QStringLiteral("NotFound")}));
    // With a last argument of 0 the number is filled with zeros to 7 digits, so 123 becomes
    // 0000123. With 1 it stays 123.
    EXPECT_EQ(settings::estimateNumberText(123, 7, 0), QStringLiteral("0000123"));
    EXPECT_EQ(settings::estimateNumberText(123, 7, 1), QStringLiteral("123"));
}

TEST_F(LoaderTest, MissingIdentificationRulesAreWrittenOnlyWhereMissing)
{
    const QString sysinit = dataFile(QStringLiteral("SYSINIT.ini"));
    writeIni(sysinit,
             QStringLiteral(
                 "[識別設定]\n(用途)乗用=\n(用途)貨物=(none)\n[排ｶﾞｽ関連付け]\n排ｶﾞｽ規制3(識別記号)=A*:\n"
                 "排ｶﾞｽ規制3(軽油)=1\n"));
    writeIni(dataFile(QStringLiteral("SysDefault.ini")),
             QStringLiteral("[排ｶﾞｽ関連付け]\n排ｶﾞｽ規制8(識別記号)=KR:\n"
                            "排ｶﾞｽ規制8(ｶﾞｿﾘﾝ)=1\n"));
    // The key names are set by hand because the system settings are not read in this test.
    settings::sysIni().ShikibetsuKey = settings::splitKeys(settings::sysinit::kShikibetsuKeyList);
    settings::ShikibetsuIni_Read();
    const settings::ShikibetsuSettings& s = settings::shikibetsuIni();
    // Shows the three cases side by side: an empty rule stays empty, (none) is kept as text, and
    // the rule missing from the file gets its default 2*:.
    EXPECT_EQ(s.ShikibetsuRules[2], QString());
    EXPECT_EQ(s.ShikibetsuRules[3], QStringLiteral("(none)"));
    EXPECT_EQ(s.ShikibetsuRules[4], QStringLiteral("2*:"));
    // The file had two keys in this section and has 18 now, so the reading added sixteen.
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("識別設定"), sysinit).size(), 18);
    // An absent key would read as (missing). The empty text shows that this key was written, with
    // an empty default.
    EXPECT_EQ(readKey(sysinit, QStringLiteral("識別設定"), QStringLiteral("(用途)幼児専用")), QString());
    EXPECT_EQ(s.Haigas.marks[2], QStringLiteral("A*:"));
    // Group 3 is in the file in part. Its missing opacity mark is (none) in memory, but the key is
    // not added to the file, as the check two lines down shows.
    EXPECT_EQ(s.Haigas.opacityMarks[2], QStringLiteral("(none)"));
    // Group 3 has index 2. The file gives it 軽油=1, the second flag, and the flags it does not name
    // read as 0 instead of taking the defaults for a missing group.
    EXPECT_EQ(s.Haigas.fuel[2], (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(readKey(sysinit, QStringLiteral("排ｶﾞｽ関連付け"), QStringLiteral("排ｶﾞｽ規制3(オパシ識別記号)")),
              QStringLiteral("(missing)"));
    // SYSINIT.ini has nothing on group 8, so SysDefault.ini supplies it: the mark KR: and the
    // first fuel flag, with the other five at 0.
    EXPECT_EQ(s.Haigas.opacityMarks[7], QStringLiteral("KR:"));
    EXPECT_EQ(s.Haigas.fuel[7], (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    // Group 1 is in neither file and gets the built-in flags, which are 1 for each fuel but the
    // second.
    EXPECT_EQ(s.Haigas.fuel[0], (std::array<int, 6>{1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(readKey(sysinit, QStringLiteral("排ｶﾞｽ関連付け"), QStringLiteral("排ｶﾞｽ規制12(ﾒﾀﾉｰﾙ)")),
              QStringLiteral("1"));
    // Group 12 was written and group 13 was not, so the groups end at 12.
    EXPECT_EQ(readKey(sysinit, QStringLiteral("排ｶﾞｽ関連付け"), QStringLiteral("排ｶﾞｽ規制13(識別記号)")),
              QStringLiteral("(missing)"));
}

TEST_F(LoaderTest, IdentificationRulesReadBeforeTheSystemSettingsUseTheFixedKeys)
{
    // With no key names in memory the reading has to fall back on its fixed list, and still finds
    // 貨物 at index 3.
    settings::sysIni().ShikibetsuKey.clear();
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("[識別設定]\n(用途)貨物=4*:\n"));
    settings::ShikibetsuIni_Read();
    EXPECT_EQ(settings::shikibetsuIni().ShikibetsuRules[3], QStringLiteral("4*:"));
    settings::ShikibetsuDefault_Get(4);
    EXPECT_EQ(settings::shikibetsuIni().ShikibetsuRules[4], QStringLiteral("2*:"));
}

TEST_F(LoaderTest, CertificateServiceDefaultsCreateTheExchangeFolders)
{
    settings::eHotekiIni_Read();
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    EXPECT_EQ(e.Operation, 1);
    EXPECT_EQ(e.DefaultElectronic, 0);
    EXPECT_EQ(e.PrintAfterConfirm, 1);
    EXPECT_EQ(e.RequestDir, path(QStringLiteral("db/eHoteki/UpLoad/")));
    // No settings file and no exchange folders were prepared, so the folders found here were made
    // by the reading itself.
    for (const char* dir : {"UpLoad/WaitUpload", "UpLoad/Aggregated", "DownLoad/Analyzed"})
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("db/eHoteki/")) + QString::fromUtf8(dir)).isDir()) << dir;

    writeIni(path(QStringLiteral("db/eHoteki/eHoteki.ini")),
             QStringLiteral(
                 "[電子保適]\n運用=2\n要求CSV=\n交付者03=1\n検査員03=1\n外部接続パス(保適)=C:\\OSS\\\n"));
    settings::eHotekiIni_Read();
    // Operation 2 in the file turns this default on; it was 0 with operation 1.
    EXPECT_EQ(e.DefaultElectronic, 1);
    // The request folder's key is present but empty, which here counts as not set, so the default
    // folder is used.
    EXPECT_EQ(e.RequestDir, path(QStringLiteral("db/eHoteki/UpLoad/")));
    EXPECT_EQ(e.Issuer[2], 1);
    EXPECT_EQ(e.Inspector[2], 1);
    // A path with a Windows drive letter is not taken over, and the setting stays empty.
    EXPECT_EQ(e.OssPath, QString());
}

TEST_F(LoaderTest, OwnRequestFolderIsCreatedItself)
{
    // Neither Exchange nor Out exists beforehand, so the reading has to create the whole path. The
    // closing slash lets the subfolder names be appended directly.
    const QString out = path(QStringLiteral("Exchange/Out/"));
    writeIni(path(QStringLiteral("db/eHoteki/eHoteki.ini")),
             QStringLiteral("[電子保適]\n要求CSV=") + out + QStringLiteral("\n"));
    settings::eHotekiIni_Read();
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("WaitUpload")).isDir());
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("Aggregated")).isDir());
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

TEST_F(LoaderTest, CompleteIdentificationSettingsAreNotWrittenAgain)
{
    const QString sysinit = dataFile(QStringLiteral("SYSINIT.ini"));
    writeIni(sysinit, QString());
    settings::sysIni().ShikibetsuKey = settings::splitKeys(settings::sysinit::kShikibetsuKeyList);
    settings::ShikibetsuIni_Read();
    const QByteArray written = readFile(sysinit);
    // Makes sure that the first reading filled the empty file. Otherwise the comparison at the end
    // could pass with nothing written at all.
    ASSERT_TRUE(written.contains(cp932::encode(QStringLiteral("=(none)"))));

    // Once every key is there, a start leaves the file alone.
    const QDateTime past(QDate(2020, 1, 1), QTime(0, 0));
    {
        // Setting the time needs an open file, and the block closes it again before the next
        // reading.
        QFile f(sysinit);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    settings::ShikibetsuIni_Read();
    // The old time reveals a rewrite even if the same bytes were written, which the comparison of
    // the content alone would miss.
    EXPECT_EQ(QFileInfo(sysinit).lastModified(), past);
    EXPECT_EQ(readFile(sysinit), written);
    EXPECT_EQ(settings::shikibetsuIni().Haigas.fuel[0], (std::array<int, 6>{1, 0, 1, 1, 1, 1}));
}

// A request folder on a drive of the Windows computer that wrote the file: reported once, and the
// default folder in the shared database folder stands in for it.
TEST_F(LoaderTest, WindowsRequestFolderFallsBackToTheDefault)
{
    writeIni(path(QStringLiteral("db/eHoteki/eHoteki.ini")),
             QStringLiteral("[電子保適]\n要求CSV=Q:\\Exchange\\Out\\\n結果CSV=\\\\nohost\\share\\In\\\n"));
    EXPECT_NO_THROW(settings::eHotekiIni_Read());
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    EXPECT_EQ(e.RequestDir, path(QStringLiteral("db/eHoteki/UpLoad/")));
    EXPECT_EQ(e.ResultDir, path(QStringLiteral("db/eHoteki/DownLoad/")));
    EXPECT_TRUE(QFileInfo(e.EHotekiWaitUploadDir).isDir());
    EXPECT_TRUE(QFileInfo(e.EHotekiAnalyzedDir).isDir());
    // Two folders are unusable and yet one message is shown, with both paths in it. The test stops
    // here if the count differs, because the next lines look into the last message.
    ASSERT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("Q:\\Exchange\\Out\\")));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("\\\\nohost\\share\\In\\")));
    // Outside Windows these texts are ordinary relative names, so creating them would leave odd
    // folders in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Q:")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("\\\\nohost")));
}

} // namespace
} // namespace lm::test
