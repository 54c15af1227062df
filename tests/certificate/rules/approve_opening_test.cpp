// The electronic certificate when the screen opens, on the job's real records: the persons of eHoteki.ini
// who may approve (and the question when one is missing), the 電子 box, the stored approvals, the state of
// a certificate already printed, and an approval with the password kept in the keychain.
#include "certificate/screen_fixture.h"

#include "certificate/electronic/approvals.h"
#include "certificate/electronic/electronic_state.h"
#include "platform/codepage/codepage.h"
#include "settings/ehoteki_settings.h"
#include "settings/secrets.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace lm::certificate
{
namespace
{

using C = ApprovalColour;

// Opens the screen through load() with the real permission, approval and stored-state rules hooked
// in. A test changes the persons, the vehicle or the visit first and then loads, because the hooks
// read them at that moment.
class ApproveOpening : public test::ScreenTest
{
protected:
    // The hooks capture this and read persons when they are called, so later changes by a test
    // take effect. The two persons have separate roles: entry 0 may only inspect, entry 1 may only
    // issue.
    void SetUp() override
    {
        ScreenTest::SetUp();
        addJob();
        set.EHotekiOperation = 2;
        hooks.Inspector_Warn = Inspector_Warn;
        hooks.Permissions_Check = [this](HotekiSnapshot& s) { return Permissions_Check(s, persons); };
        hooks.Approvals_Restore = [this](HotekiSnapshot& s) { return Approvals_Restore(s, set); };
        hooks.StoredElectronic_Show = [this](HotekiSnapshot& s) { return StoredElectronic_Show(s, set); };
        person(0, QStringLiteral("検査一郎"), QStringLiteral("K-01"), QStringLiteral("pw-k"), false, true);
        person(1, QStringLiteral("管理太郎"), QStringLiteral("M-01"), QStringLiteral("pw-m"), true, false);
    }
    // n counts from 0, while the keys in eHoteki.ini count from 01, so entry 0 corresponds to
    // 氏名01.
    void person(int n, const QString& name, const QString& id, const QString& pw, bool issuer, bool inspector)
    {
        persons.Name[size_t(n)] = name;
        persons.Id[size_t(n)] = id;
        persons.Password[size_t(n)] = pw;
        persons.Issuer[size_t(n)] = issuer ? 1 : 0;
        persons.Inspector[size_t(n)] = inspector ? 1 : 0;
    }
    // Writes a complete fresh inspection record for the visit, so an empty name removes an
    // inspector named earlier. The databases are closed afterwards, before the next load() reads
    // the record.
    void inspectorsOfTheVisit(const QString& first, const QString& second)
    {
        KensaRec kensa;
        Kensa_Clear(kensa, KensaSettings::current());
        kensa.車両ID = test::CarA;
        kensa.VisitSlot = 1;
        kensa.検査員氏名1 = first;
        kensa.検査員氏名2 = second;
        write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        AllDB_Close();
    }
    // Marks the vehicle as one that gets an electronic certificate. Call it before load(), which
    // decides the state of the box.
    void electronicVehicle()
    {
        vehicle.電子保適 = 1;
        writeVehicle();
    }
    C colour(int i) const { return Approval_Colour(f().SSPanel4[size_t(i)]); }

    settings::EHotekiSettings persons;
};

TEST_F(ApproveOpening, PermittedPersonsOpenTheElectronicCertificate)
{
    electronicVehicle();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(s().ElectronicAllowed);
    EXPECT_EQ(f().SSCheck4[0].Value, 1);
    EXPECT_TRUE(f().SSCheck4[0].Enabled);
    EXPECT_EQ(s().InspectorInfo[3], QStringLiteral("K-01"));
    EXPECT_EQ(s().InspectorInfo[6], QStringLiteral("pw-k"));
    EXPECT_EQ(f().SSPanel4[0].ToolTip, QStringLiteral("検査一郎"));
    EXPECT_EQ(f().SSPanel4[3].ToolTip, QStringLiteral("事業場管理責任者または代務者"));
    EXPECT_EQ(colour(0), C::Pending);
    EXPECT_TRUE(f().SSPanel4[0].Enabled);
    // The visit names one inspector, so the second panel has nobody to approve and stays out of
    // use.
    EXPECT_EQ(colour(1), C::NotInUse);
    // The issuer comes last: panel 3 stays closed until the inspector has approved.
    EXPECT_FALSE(f().SSPanel4[3].Enabled);
    // Only persons with the issuer right are taken over, so K-01 is missing although it is
    // registered.
    ASSERT_EQ(s().IssuerInfo.size(), 1u);
    EXPECT_EQ(s().IssuerInfo[0][1], QStringLiteral("M-01"));
    EXPECT_EQ(f().CSComboBox2.Items, (QStringList{QStringLiteral("交付者確認"), QStringLiteral("管理太郎")}));
    // The first entry is the prompt and has an empty ID. It keeps the names and IDs on the same
    // index, so ListIndex 1 means M-01 in both.
    EXPECT_EQ(f().IssuerListIds, (QStringList{QString(), QStringLiteral("M-01")}));
    EXPECT_EQ(f().CSComboBox2.ListIndex, 0);
    EXPECT_EQ(s().IssueNo, 24800001); // the electronic range of 2024, empty
    EXPECT_FALSE(f().SSCommand1[2].Enabled);
}

TEST_F(ApproveOpening, MissingPermissionAsksWhetherToGoOnWithPaper)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString text;
        QString title;
    };
    // Every question ends with this text; only the first line and the title differ by case.
    const QString tail = QStringLiteral("\r\n紙保適として処理を続行しますか？\r\n\r\n"
                                        "電子保適として処理する場合は「いいえ(N)」を選択し\r\n"
                                        "設定を済ませてから再度実行して下さい｡\r\n"
                                        "（オプション→印字環境→保適関連→保適④）");
    // In the second case 検査一郎 is listed once but named twice by the visit. The listing covers the
    // first place only, so the second is reported as lacking the right.
    const Case cases[] = {
        {"second inspector not listed",
         [&] { inspectorsOfTheVisit(QStringLiteral("検査一郎"), QStringLiteral("佐藤")); },
         QStringLiteral("『佐藤』に検査員権限がありません！"), QStringLiteral("検査員権限エラー！")},
        {"same name twice: the first place only",
         [&] { inspectorsOfTheVisit(QStringLiteral("検査一郎"), QStringLiteral("検査一郎")); },
         QStringLiteral("『検査一郎』に検査員権限がありません！"), QStringLiteral("検査員権限エラー！")},
        // Only a visit without inspectors (warned of first) comes this far without an inspector person.
        {"no inspector permitted",
         [&] {
             // Both steps are needed: the empty names avoid the message about a named inspector,
             // and the cleared flag leaves nobody with the right to inspect.
             persons.Inspector[0] = 0;
             inspectorsOfTheVisit(QString(), QString());
         },
         QStringLiteral("検査員または検査員権限が登録されていません！"), kHotekiTitle},
        {"no issuer permitted", [&] { persons.Issuer[1] = 0; },
         QStringLiteral("交付者または交付者権限が登録されていません！"), kHotekiTitle},
    };
    for (const Case& c : cases) {
        // arrange() changes the persons or the stored visit, so a copy is kept to undo it before
        // the next case.
        const settings::EHotekiSettings saved = persons;
        c.arrange();
        // Each answer gets its own load(). No closes the screen, Yes keeps it open with the box
        // unticked and locked.
        for (const int answer : {AnsNo, AnsYes}) {
            prompter.asked.clear();
            prompter.defaultAnswer = answer;
            const ScreenEnd end = load().end;
            ASSERT_FALSE(prompter.asked.isEmpty()) << c.what;
            // The question is taken from the end, because a visit without inspectors raises its
            // own warning first.
            const MessageRequest& question = prompter.asked.back();
            EXPECT_EQ(question.text, c.text + tail) << c.what;
            EXPECT_EQ(question.title, c.title) << c.what;
            if (answer == AnsNo) {
                EXPECT_EQ(end, ScreenEnd::Close) << c.what;
            } else {
                EXPECT_EQ(end, ScreenEnd::Stay) << c.what;
                EXPECT_FALSE(f().SSCheck4[0].Enabled) << c.what;
                EXPECT_EQ(f().SSCheck4[0].Value, 0) << c.what;
            }
        }
        persons = saved;
        // The visit is reset as well as the persons. The last case depends on it: with a permitted
        // inspector back in place, the missing issuer is the only thing left to report.
        inspectorsOfTheVisit(QStringLiteral("検査一郎"), QString());
    }
}

TEST_F(ApproveOpening, WithoutElectronicOperationNothingIsAsked)
{
    electronicVehicle();
    set.EHotekiOperation = 1;
    // An empty person list would raise a question if electronic operation were on. With operation
    // 1 nothing is asked, and the vehicle's own electronic mark does not tick the box either.
    persons = {};
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(f().SSCheck4[0].Value, 0);
    EXPECT_FALSE(f().SSCheck4[0].Enabled);
}

TEST_F(ApproveOpening, VisitWithoutInspectorIsAPaperCertificate)
{
    electronicVehicle();
    inspectorsOfTheVisit(QString(), QString());
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    ASSERT_FALSE(prompter.asked.isEmpty());
    // The first message is compared, since the warning about the unknown inspector comes before
    // any question about permissions.
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("検査員が不明です。紙保適として処理します。\r\n"
                                                     "電子保適として処理する必要がある場合には\r\n"
                                                     "記録簿(検査結果)を印字し直して下さい。"));
    EXPECT_EQ(prompter.asked[0].title, kHotekiTitle);
    EXPECT_EQ(f().SSCheck4[0].Value, 0);
    EXPECT_FALSE(f().SSCheck4[0].Enabled);
}

TEST_F(ApproveOpening, StoredApprovalsComeBackApproved)
{
    HotekiRec c;
    // The number lies in the electronic range of 2024 and has a register row below, so the screen
    // is expected to keep it and not draw a new one.
    c.交付番号 = 24800004;
    c.検査員ID1 = QStringLiteral("K-01");
    c.交付者ID = QStringLiteral("M-01");
    writeCertificate(c);
    addRegisterRow(24800004, QDate(2024, 6, 1));
    // The second value carries the stored approvals, among them 0x1000000 for the inspectors.
    // Without them the IDs in the record alone would not stand for a completed approval.
    setSteps(0x4000000, 0x800000 | 0x1000000 | 0x2000000);
    set.OssLinkKind = 1;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(f().SSCheck4[0].Value, 1);
    EXPECT_EQ(colour(0), C::Approved);
    EXPECT_EQ(f().SSPanel4[0].PersonId, QStringLiteral("K-01"));
    EXPECT_EQ(colour(3), C::Approved);
    // The issuer's panel is open here because the inspector's approval is already in place.
    EXPECT_TRUE(f().SSPanel4[3].Enabled);
    EXPECT_EQ(f().SSPanel4[3].PersonId, QStringLiteral("M-01"));
    // Index 1 is M-01, found again from the stored issuer ID; index 0 would be the prompt.
    EXPECT_EQ(f().CSComboBox2.ListIndex, 1);
    for (int b : {2, 4})
        EXPECT_TRUE(f().SSCommand1[size_t(b)].Enabled) << b;
    EXPECT_TRUE(f().SSCommand1[7].Enabled);
    // Approved but not yet printed, so the entries can still be changed.
    EXPECT_TRUE(f().EntryFrameEnabled);
    EXPECT_TRUE(f().SSCommand1[0].Enabled);
    EXPECT_EQ(s().IssueNo, 24800004);
}

TEST_F(ApproveOpening, PrintedCertificateByTheUploadsResult)
{
    HotekiRec c;
    c.交付番号 = 24800004;
    c.検査員ID1 = QStringLiteral("K-01");
    c.交付者ID = QStringLiteral("M-01");
    struct Case {
        int result;
        const char* first;
        bool frames;
        bool editShown;
    };
    // Result 1 (upload fine) locks the screen and offers no edit button. Result 2 (upload failed)
    // opens the frames for another attempt. Result 0 (unknown) locks the screen but shows the edit
    // button, so the clerk can decide.
    const Case cases[] = {
        {1, "電子保適標章が印字されています｡\r\nアップロード結果も正常でした｡", false, false},
        {2, "電子保適標章が印字されていますが\r\nアップロード処理はエラーでした｡", true, false},
        {0, "電子保適標章が印字されていますが\r\nアップロード結果が不明です｡", false, true}};
    for (const Case& k : cases) {
        c.申請結果 = int16_t(k.result);
        writeCertificate(c);
        // Each of the two values has one more bit than in the test of the stored approvals, and
        // with them the certificate counts as printed. They are written again on each pass, so
        // every load() starts from the same state.
        setSteps(0x1000000 | 0x4000000, 0x800000 | 0x1000000 | 0x2000000 | 0x4000000);
        prompter.asked.clear();
        ASSERT_EQ(load().end, ScreenEnd::Stay);
        ASSERT_FALSE(prompter.asked.isEmpty());
        // Only the beginning is compared; the rest of the message is not checked here.
        EXPECT_TRUE(prompter.asked[0].text.startsWith(QString::fromUtf8(k.first))) << k.result;
        EXPECT_EQ(f().EntryFrameEnabled, k.frames) << k.result;
        EXPECT_EQ(f().TransmitFrameEnabled, k.frames) << k.result;
        EXPECT_EQ(f().SSCommand1[0].Enabled, k.frames) << k.result;
        EXPECT_EQ(f().SSCommand1[6].Visible, k.editShown) << k.result;
        EXPECT_EQ(f().SSCommand1[6].Enabled, k.editShown) << k.result;
        if (k.result == 2) {
            // The approvals are to be given again: the stored bits are cleared on the screen only.
            EXPECT_EQ(s().HtkIndex.進捗状況2 & 0x7000000, 0);
            EXPECT_EQ(colour(0), C::Pending);
            // With the inspector pending again, the issuer's panel and list are closed as on a new
            // certificate.
            EXPECT_FALSE(f().SSPanel4[3].Enabled);
            EXPECT_FALSE(f().CSComboBox2.Enabled);
        } else {
            EXPECT_EQ(colour(0), C::Approved) << k.result;
        }
    }
}

// The inspector's password from the keychain (moved there from eHoteki.ini) approves the panel; the
// dialog is given that person's pair and checks what was typed.
TEST_F(ApproveOpening, PasswordFromTheKeychainApproves)
{
    // A service name of its own with a random part keeps the test's passwords apart from the
    // entries under "Lumesta" and from other runs.
    settings::keychainService() = QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString file = dbDir + QStringLiteral("/eHoteki/eHoteki.ini");
    QDir().mkpath(dbDir + QStringLiteral("/eHoteki"));
    {
        // The block closes the file before the settings are read from it. The text is encoded in
        // code page 932 because it holds Japanese names.
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(cp932::encode(QStringLiteral(
            "[電子保適]\r\n運用=2\r\n氏名01=検査一郎\r\nID01=K-01\r\nPW01=key-pw\r\n検査員01=1\r\n"
            "氏名02=管理太郎\r\nID02=M-01\r\nPW02=mgr-pw\r\n交付者02=1\r\n")));
    }
    // reset() drops what an earlier test may have left in the shared settings. persons is a copy,
    // so it has to be taken after the read, and the reset at the end does not touch it.
    settings::eHotekiIni().reset();
    settings::eHotekiIni_Read();
    persons = settings::eHotekiIni();
    electronicVehicle();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Reading the settings rewrote the file: the password typed into it above is no longer there
    // in plain text.
    EXPECT_FALSE(ini.readAll().contains("key-pw"));

    // A choice has to be made here, because -1 would stop the approval before the dialog is
    // reached.
    snap.f.SSOption1 = 0;
    snap.f.imNumber2[0] = {.Value = 42000, .Empty = false};
    // The job has no insurance data: its date findings are asked about and passed.
    set.DateCheck = 0;
    prompter.defaultAnswer = AnsYes;
    std::vector<IdPasswordRequest> asked;
    // Stands in for the clerk: it records the request and runs the real check on a typed pair. The
    // panel is approved only if the expected password in the request, which came from the
    // keychain, is "key-pw".
    const ApprovalDialog dialog = [&](const IdPasswordRequest& r) {
        asked.push_back(r);
        return IdPassword_Check(r, QStringLiteral("K-01"), QStringLiteral("key-pw"));
    };
    set.PrintAfterConfirm = 1;
    ApprovalPanel_Click(snap, set, 0, dialog);
    // The entries are deleted while the test's service name is still set; after the next statement
    // the same keys would belong to "Lumesta".
    settings::keychainDelete(QStringLiteral("eHoteki.ini/PW01"));
    settings::keychainDelete(QStringLiteral("eHoteki.ini/PW02"));
    settings::keychainService() = QStringLiteral("Lumesta");
    settings::eHotekiIni().reset();
    // The checks come after the cleanup, so a failing ASSERT here cannot leave keychain entries or
    // shared settings behind.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(colour(0), C::Approved);
    EXPECT_EQ(f().SSPanel4[0].PersonId, QStringLiteral("K-01"));
    // The visit's only inspector has approved, which opens the issuer's panel.
    EXPECT_TRUE(f().SSPanel4[3].Enabled);
}

} // namespace
} // namespace lm::certificate
