// The certificate print lock HotekiPrtOn.ini between terminals (exclusive, stale markers of gone
// terminals, each terminal removing only its own, two workstation processes racing), and the closing of
// the screen: the job-deletion question, the lock, the register hand-over and the 北海道 resize steps.

#include "certificate/screen_fixture.h"

#include "certificate/screen/hoteki_close.h"
#include "certificate/screen/print_lock.h"
#include "platform/env/prompter.h"

#include <QFileInfo>
#include <QProcess>

namespace lm::certificate
{
namespace
{

const QString PcA = QStringLiteral("PC-A");
const QString PcB = QStringLiteral("PC-B");

class PrintLockTest : public test::TestEnv
{
protected:
    QString dir() const { return tmp.path(); }
    QByteArray marker() const { return test::readFile(PrintLock_Path(dir())); }
    bool markerExists() const { return QFileInfo::exists(PrintLock_Path(dir())); }
    // The share's clock `ahead` seconds after the marker was written.
    PrintLockOptions aged(int ahead) const
    {
        PrintLockOptions o;
        const QDateTime written = QFileInfo(PrintLock_Path(dir())).lastModified();
        o.clock = [written, ahead](const QString&) { return written.addSecs(ahead); };
        return o;
    }
};

TEST_F(PrintLockTest, OneTerminalHoldsItUntilItCloses)
{
    QString holder;
    ASSERT_EQ(PrintLock_Take(dir(), PcA, holder), PrintLockTake::Taken);
    EXPECT_EQ(marker(), "\"PC-A\"\r\n");

    // PC-B is refused and told who holds it; its closing leaves PC-A's marker.
    const PrintLockHolder seen = PrintLock_Holder(dir(), PcB);
    EXPECT_TRUE(seen.heldByOther);
    EXPECT_EQ(seen.name, PcA);
    EXPECT_EQ(PrintLock_Take(dir(), PcB, holder), PrintLockTake::HeldByOther);
    EXPECT_EQ(holder, PcA);
    EXPECT_FALSE(PrintLock_Release(dir(), PcB));
    EXPECT_EQ(marker(), "\"PC-A\"\r\n");

    // A marker of PC-A's own (left by a crash) does not block PC-A.
    EXPECT_FALSE(PrintLock_Holder(dir(), PcA).heldByOther);
    EXPECT_EQ(PrintLock_Take(dir(), PcA, holder), PrintLockTake::Taken);

    EXPECT_TRUE(PrintLock_Release(dir(), PcA));
    EXPECT_FALSE(markerExists());
    EXPECT_EQ(PrintLock_Take(dir(), PcB, holder), PrintLockTake::Taken);
    EXPECT_EQ(marker(), "\"PC-B\"\r\n");
}

TEST_F(PrintLockTest, ATerminalNameCp932LacksTakesNoMarker)
{
    // "PC-é" would read back as "PC-?": a marker of another terminal, which no one could clear as its own.
    QString holder;
    EXPECT_EQ(PrintLock_Take(dir(), QStringLiteral("PC-é"), holder), PrintLockTake::Failed);
    EXPECT_FALSE(markerExists());
}

TEST_F(PrintLockTest, StaleMarkerOfAGoneTerminalIsCleared)
{
    QString holder;
    ASSERT_EQ(PrintLock_Take(dir(), PcA, holder), PrintLockTake::Taken);
    // Renewed a short while ago: still held.
    EXPECT_EQ(PrintLock_Take(dir(), PcB, holder, aged(100)), PrintLockTake::HeldByOther);
    EXPECT_TRUE(PrintLock_Holder(dir(), PcB, aged(100)).heldByOther);
    // Not renewed for longer than the limit: PC-A is gone, PC-B takes the lock.
    EXPECT_FALSE(PrintLock_Holder(dir(), PcB, aged(700)).heldByOther);
    EXPECT_FALSE(markerExists());
    ASSERT_EQ(PrintLock_Take(dir(), PcA, holder), PrintLockTake::Taken);
    EXPECT_EQ(PrintLock_Take(dir(), PcB, holder, aged(700)), PrintLockTake::Taken);
    EXPECT_EQ(marker(), "\"PC-B\"\r\n");
    // Renewing works for the holder only.
    EXPECT_TRUE(PrintLock_Refresh(dir(), PcB));
    EXPECT_FALSE(PrintLock_Refresh(dir(), PcA));
}

TEST_F(PrintLockTest, TwoWorkstationsRacingOneOpens)
{
    const QString helper = QStringLiteral(LM_HOTEKI_LOCK_TAKER);
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        QProcess a, b;
        a.start(helper, {dir(), PcA});
        b.start(helper, {dir(), PcB});
        ASSERT_TRUE(a.waitForStarted(60000));
        ASSERT_TRUE(b.waitForStarted(60000));
        a.write("go\n");
        b.write("go\n");
        a.closeWriteChannel();
        b.closeWriteChannel();
        ASSERT_TRUE(a.waitForFinished(60000));
        ASSERT_TRUE(b.waitForFinished(60000));
        const int codes = a.exitCode() * 10 + b.exitCode();
        ASSERT_TRUE(codes == 1 || codes == 10) << codes;
        const QString winner = a.exitCode() == 0 ? PcA : PcB;
        const QString loserSaw = QString::fromUtf8((a.exitCode() == 0 ? b : a).readAllStandardOutput());
        EXPECT_EQ(loserSaw, winner);
        EXPECT_EQ(marker(), '"' + winner.toUtf8() + "\"\r\n");
        ASSERT_TRUE(PrintLock_Release(dir(), winner));
    }
}

class ScreenCloseTest : public test::ScreenTest
{
protected:
    std::optional<ScreenOpening> close(const QString& terminal = QStringLiteral("PC01"))
    {
        HotekiCloseHooks h;
        h.Delete_Job = [this] { ++deletes; };
        return Hoteki_Unload(snap, set, h, dbDir, terminal);
    }
    bool lockExists() const { return QFileInfo::exists(PrintLock_Path(dbDir)); }
    int deletes = 0;
};

TEST_F(ScreenCloseTest, ClosingRemovesOwnLockAndTheWorkFolder)
{
    QString holder;
    ASSERT_EQ(PrintLock_Take(dbDir, QStringLiteral("PC01"), holder), PrintLockTake::Taken);
    snap.s.EditCarId = test::CarA;
    snap.s.DelTmpDir = path(QStringLiteral("wait/DelTmp"));
    test::writeFile(snap.s.DelTmpDir + QStringLiteral("/a.csv"), "x");
    EXPECT_EQ(close(), std::nullopt);
    EXPECT_FALSE(lockExists());
    EXPECT_FALSE(QFileInfo::exists(snap.s.DelTmpDir));
    EXPECT_TRUE(prompter.asked.isEmpty()); // closed without a print: no question
    EXPECT_EQ(deletes, 0);

    // Another terminal's marker stays when this terminal closes.
    ASSERT_EQ(PrintLock_Take(dbDir, PcA, holder), PrintLockTake::Taken);
    close();
    EXPECT_TRUE(lockExists());
}

TEST_F(ScreenCloseTest, AfterAPrintTheJobMayLeaveTheBoard)
{
    snap.s.EditCarId = test::CarA;
    snap.f.SSCommand1[2].Caption = QStringLiteral("再印字");
    close();
    EXPECT_TRUE(prompter.asked.isEmpty()); // 保適後データ削除 = 0

    set.DeleteAfterPrint = 1;
    prompter.answer(AnsNo);
    close();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データ削除確認"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("進捗画面から ") + test::CarA + QStringLiteral(" を削除しますか？"));
    EXPECT_EQ(deletes, 0);
    prompter.answer(AnsYes);
    close();
    EXPECT_EQ(deletes, 1);
}

TEST_F(ScreenCloseTest, RegisterHandOverOutsideHokkaidoOnly)
{
    snap.s.RegisterOnUnload = 1;
    set.JurisdictionBureau = 3;
    EXPECT_EQ(close(), Screen_Opening<ScreenId::DaichoForm>({IssueBookMode::FromCertificate}));
    set.JurisdictionBureau = 0;
    EXPECT_EQ(close(), std::nullopt);
}

TEST_F(ScreenCloseTest, HokkaidoRegisterPrintBetweenStoreAndPrint)
{
    using Outcome = ScreenOutcome<HotekiControl>;
    set.JurisdictionBureau = 0;
    // Minimised by hand without a stored certificate: nothing.
    EXPECT_EQ(Hoteki_Resize(snap, set, true), Outcome{});
    EXPECT_EQ(Hoteki_Resize(snap, set, false), Outcome{});

    snap.s.MinimizeToRegister = kTrue;
    const Outcome underTheRegister{
        ScreenEnd::Minimise, {}, Screen_Opening<ScreenId::DaichoForm>({IssueBookMode::FromCertificate})};
    EXPECT_EQ(Hoteki_Resize(snap, set, true), underTheRegister);
    EXPECT_NE(snap.s.RegisterShown, 0);
    EXPECT_EQ(Hoteki_Resize(snap, set, true), Outcome{}); // a second resize: one register
    EXPECT_FALSE(snap.s.DeferredPrintDue);
    EXPECT_EQ(Hoteki_Resize(snap, set, false), Outcome{});
    EXPECT_TRUE(snap.s.DeferredPrintDue);
    EXPECT_EQ(snap.s.MinimizeToRegister, 0);
    snap.s.DeferredPrintDue = false;                       // the screen started the wait
    EXPECT_EQ(Hoteki_Resize(snap, set, false), Outcome{}); // the print starts once
    EXPECT_FALSE(snap.s.DeferredPrintDue);

    // Outside 北海道 the resize does nothing.
    set.JurisdictionBureau = 5;
    snap.s.MinimizeToRegister = kTrue;
    EXPECT_EQ(Hoteki_Resize(snap, set, true), Outcome{});
}

TEST_F(ScreenCloseTest, EscClosesOnlyTheShownPlanPanel)
{
    EXPECT_FALSE(Hoteki_KeyDown(snap, 27));
    snap.f.PlannedDatePanelVisible = true;
    EXPECT_TRUE(Hoteki_KeyDown(snap, 27));
    EXPECT_FALSE(Hoteki_KeyDown(snap, 13));
}

} // namespace
} // namespace lm::certificate
