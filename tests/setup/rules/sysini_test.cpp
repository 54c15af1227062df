// The operating-environment screen's rules and registration over its snapshot, without widgets: page 0's
// kind and history coupling, the refresh interval, the printer change with a fake paper provider, the line
// rules and the line computer's settings, the sharing check, the plan written once per file through a
// recording sink, the cancel, and the branch order on a real 各種マスター.mdb.

#include "setup/setup_rules_fixture.h"

#include "base/config_paths.h"
#include "platform/printer/printer_papers.h"
#include "platform/registry/registry.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/branch_order.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_link.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_ports.h"
#include "setup/sysini_register.h"
#include "setup/sysini_share.h"
#include "setup/sysini_tools.h"
#include "support/fake_mount.h"

#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace lm::test::sysini_test
{
namespace
{

using namespace lm::setup;

// The snapshot as the first activation fills it, every master read.
SysIniSnapshot filled(const SysIniContext& c)
{
    // The nullopt is Fill's sign that the screen may go on. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value, so a failed fill marks the test and hands back
    // what was filled.
    SysIniSnapshot s;
    EXPECT_EQ(SysIni_Fill(s, c), std::nullopt);
    return s;
}

// What a registration did, in order.
struct SysIniRecord {
    // One entry per file written, whether it came through the single-file or the batched writer,
    // so an index here is the position in the whole registration. Only the file name is kept: two
    // BACKUP.LOG entries are told apart by their order alone.
    QList<std::pair<QString, QList<ini::ProfileKey>>> files; // file name, keys
    QList<RegistryValue> registry;
    int portOpens = 0;
    // What the fake openPorts answers. Set it to false before registering to play a machine whose
    // ports will not open.
    bool portsOpen = true;
    // These come on top of the real disk and cannot hide a file that is there. A test that needs
    // one missing has to remove it.
    QSet<QString> present; // paths the probe finds
};

// A test here calls load() to write the files and read them into the settings, takes a snapshot,
// changes fields as the clerk would, calls the page's rule and then looks at the snapshot, at the
// prompter or at the keys. Registrations go through a sink, which makes the order of the writes
// visible.
class SysIniRulesTest : public SysIniScreenTest
{
protected:
    void TearDown() override
    {
        // The paper queries set by the tests capture local lists by reference. Taking the query
        // out here keeps a later test from calling one whose list is gone.
        printer::setPaperQuery({});
        SysIniScreenTest::TearDown();
    }
    // SYSINIT.ini and PRTINIT.ini as given, read by the loaders.
    void load(const QString& sysinit, int refreshTime = 30)
    {
        // SYSINIT.ini is replaced at each call, while PRTINIT.ini is made only when it is absent.
        // A second load in one test therefore changes the operating settings and leaves the print
        // settings as they were.
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")), sysinit);
        if (!QFileInfo::exists(dataFile(QStringLiteral("PRTINIT.ini"))))
            writeIni(dataFile(QStringLiteral("PRTINIT.ini")),
                     QStringLiteral("[印字条件1]\n作業指示手書記入=0\n"));
        // The registry holds a tenth of the interval shown on the page: 30 here stands for 300,
        // and a box at 30 is stored as 3.
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("RefreshTime"),
                              QString::number(refreshTime));
        settings::SysIni_Read();
        settings::PrtIni_Read();
        // Messages raised while the files were read are dropped, so a test counts only those of
        // its own steps.
        prompter.asked.clear();
    }
    // Filled from what is in force at this moment. After another load() a new snapshot is needed;
    // the tests that load twice take one each time.
    SysIniSnapshot snapshot() { return filled(context()); }
    // The settings screen's snapshot as the screen holds it once opened.
    SysIniSnapshot openedSnapshot()
    {
        SysIniSnapshot s = snapshot();
        SysIni_Opened(s);
        return s;
    }
    // Handheld kind 3, a laser printer and a modem on the machine.
    void loadHandheldThreeOnALaser()
    {
        // Naming Office-Laser keeps the printer step from seeing a change, and the modem kind
        // keeps the opening from asking for a port fetch. Neither adds a message to the ones a
        // test looks for.
        load(QStringLiteral("[動作条件]\nHHC種別=3\nﾌﾟﾘﾝﾀ種別=Office-Laser\nﾓﾃﾞﾑ搭載機種=1\n"));
    }
    // Nothing that passes through this sink reaches a file, the registry or a port. Some steps of
    // a registration write without it, and tests read those results from the disk: the converted
    // brake limits in MESINIT.ini, PCNAME.txt, the MESINIT.ini copied for the exchange folder and
    // the address databases. The record is captured by reference and has to outlive the sink.
    SysIniSink recording(SysIniRecord& r)
    {
        SysIniSink sink;
        // Reports success whatever it gets, so a failing write can only be played with
        // writingFiles().
        sink.writeIni = [&r](const QList<ini::ProfileKey>& keys, const QString& file) {
            r.files.append({QFileInfo(file).fileName(), keys});
            return true;
        };
        // A batch of several files becomes one entry for each, in the order of the batch, and is
        // reported as written as a whole.
        sink.writeFiles = [&r](const QList<ini::FileWrite>& writes) {
            for (const ini::FileWrite& w : writes)
                r.files.append({QFileInfo(w.file).fileName(), w.keys});
            ini::WriteReport written;
            written.status = ini::WriteStatus::Written;
            return written;
        };
        sink.saveSetting = [&r](const QString& section, const QString& key, const QString& value) {
            r.registry.append({section, key, value});
        };
        // The two port numbers are left as they came, so the registration goes on with the ports
        // it passed in.
        sink.openPorts = [&r](int&, int&) {
            ++r.portOpens;
            return r.portsOpen;
        };
        sink.exists = [&r, this](const QString& p) { return r.present.contains(p) || QFileInfo::exists(p); };
        return sink;
    }
    // The recording sink with the settings files really written (the registry and ports still recorded).
    SysIniSink writingFiles(SysIniRecord& r)
    {
        // Only the batched writer is replaced. What goes through it lands on the disk and no
        // longer in the record's files, so tests with this sink read the files back instead of
        // looking at r.files.
        SysIniSink sink = recording(r);
        sink.writeFiles = [](const QList<ini::FileWrite>& writes) { return ini::WriteFiles(writes); };
        return sink;
    }
    // The section is not looked at, and with the same key twice the last one wins. "(missing)"
    // keeps a key that was not written apart from one written with an empty value.
    static QString valueOf(const QList<ini::ProfileKey>& keys, const QString& key)
    {
        QString v = QStringLiteral("(missing)");
        for (const ini::ProfileKey& k : keys)
            if (k.key == key)
                v = k.value;
        return v;
    }
    // Unlike valueOf, the first entry with this key is taken. The section is ignored here too.
    static QString registryOf(const SysIniRecord& r, const QString& key)
    {
        for (const RegistryValue& v : r.registry)
            if (v.key == key)
                return v.value;
        return QStringLiteral("(missing)");
    }
};

TEST_F(SysIniRulesTest, HandheldKindsSetTheMarkBoxesAndTheWorkInstructionGroup)
{
    // Kind 3 is the starting point because the work instruction group is open under it, so the
    // first case, kind 0, has something to close.
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    SysIniSnapshot s = snapshot();
    EXPECT_TRUE(s.workGroupEnabled);

    struct Case {
        const char* kind;
        int answer; // to 専用の作業指示書を使用しますか？ (0: not asked)
        bool allMarksEnabled, allMarksTicked, blankEnabled, group;
        int handwritten;
    };
    // The cases share one snapshot and run in this order, each from the state the one before left.
    // Kind 2 stands there twice in a row: the question comes again although the kind is the same,
    // and the answer decides between the printed (0) and the hand-written (1) work instruction.
    const Case cases[] = {
        {"0", 0, false, false, false, false, 1},
        {"2", AnsYes, true, false, true, true, 0},
        {"2", AnsNo, true, false, true, false, 1},
        {"5", 0, false, true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared before each case, so that a tick found afterwards was set by this kind change.
        // Only kind 5 sets it.
        s.check[BcAllMarks].value = 0;
        prompter.asked.clear();
        if (c.answer)
            prompter.answer(c.answer);
        s.hhcKind = QString::fromLatin1(c.kind);
        Basic_KindChange(s);
        // The size is tested first because kinds 0 and 5 may leave the list empty, and asked[0]
        // would then read past its end.
        EXPECT_EQ(prompter.asked.size() >= 1 && prompter.asked[0].title == QStringLiteral("作業指示設定"),
                  c.answer != 0);
        EXPECT_EQ(s.check[BcAllMarks].enabled, c.allMarksEnabled);
        EXPECT_EQ(s.check[BcAllMarks].value != 0, c.allMarksTicked);
        EXPECT_EQ(s.check[BcBlankCheck].enabled, c.blankEnabled);
        EXPECT_EQ(s.workGroupEnabled, c.group);
        EXPECT_EQ(s.check[BcPartsInput].enabled, c.group);
        EXPECT_EQ(s.WorkHandwritten, c.handwritten);
    }
    // Kind 0 stores the hand-written work instruction.
    s.hhcKind = QStringLiteral("0");
    Basic_KindChange(s);
    QList<ini::ProfileKey> sys = Basic_Keys(s);
    // The step takes the key list by reference and may change the printer stored in it, so sys is
    // read only after this call. Its own result holds the keys for PRTINIT.ini, the hand-written
    // flag among them.
    const PrinterStep step = Basic_PrinterStep(s, sys);
    EXPECT_EQ(valueOf(step.prtKeys, QStringLiteral("作業指示手書記入")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(sys, QStringLiteral("HHC種別")), QStringLiteral("0"));
}

// A master that cannot be read is told and ends the filling: the screen closes with nothing to edit.
TEST_F(SysIniRulesTest, AMasterThatCannotBeReadEndsTheScreen)
{
    // ASSERT, because with the master still in place the rest would test nothing.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("database/各種マスター.mdb"))));
    SysIniSnapshot s;
    // Fill is called directly here: filled() expects success and would fail the test.
    EXPECT_EQ(SysIni_Fill(s, context()), ScreenOutcome<>::close());
    ASSERT_FALSE(prompter.asked.isEmpty());
}

TEST_F(SysIniRulesTest, HistoryBoxesFollowTheCustomerBoxAndTheFillingShowsTheStoredValues)
{
    // The F keys are stored the other way round from their boxes: F顧客車両=0 shows a ticked box and
    // F検査=1 an unticked one. 中古は履歴管理しない is stored as it is shown.
    load(QStringLiteral(
        "[ﾃﾞｰﾀ削除]\nF顧客車両=0\nF検査=1\nF作業=0\nF部品=0\n[動作条件]\n中古は履歴管理しない=0\n"));
    SysIniSnapshot s = snapshot();
    EXPECT_EQ(s.check[BcHistoryCustomer].value, 1);
    EXPECT_EQ(s.check[BcHistoryMeasure].value, 0); // its own stored value
    EXPECT_TRUE(s.check[BcHistoryMeasure].enabled);

    // The box gets its new value first and the rule is called after, the order in which the check
    // rules here work. They read the snapshot and then adjust what depends on the box.
    s.check[BcHistoryCustomer].value = 0;
    Basic_CheckChange(s, BcHistoryCustomer);
    for (int i : {BcHistoryMeasure, BcHistoryWork, BcHistoryParts})
        EXPECT_EQ(s.check[size_t(i)], (SysCheck{0, false}));
    // This box goes the opposite way to the other three: without a customer history, cars are
    // registered with no history, so it is ticked and locked in that state.
    EXPECT_EQ(s.check[BcUsedNoHistory], (SysCheck{1, false}));
    const QList<ini::ProfileKey> keys = Basic_Keys(s);
    // The unticked customer box is written as 1, the inverted form in which it was loaded.
    EXPECT_EQ(valueOf(keys, QStringLiteral("F顧客車両")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("中古は履歴管理しない")), QStringLiteral("1"));

    // With the dealer link of code 45 the tick is asked about; No takes it back.
    s.LinkCpu = 45;
    s.LinkSystemName = QStringLiteral("スバルP21");
    prompter.answer(AnsNo);
    s.check[BcHistoryCustomer].value = 1;
    Basic_CheckChange(s, BcHistoryCustomer);
    EXPECT_EQ(prompter.last().title, QStringLiteral("履歴管理設定"));
    // The box is back at 0, and the boxes below it stay cleared and locked just as if it had never
    // been ticked.
    EXPECT_EQ(s.check[BcHistoryCustomer].value, 0);
    EXPECT_EQ(s.check[BcHistoryMeasure], (SysCheck{0, false}));
}

TEST_F(SysIniRulesTest, RefreshIntervalIsWholeTensWithinItsRange)
{
    // A stored 0 means that the timed refresh is off. The box still shows 300, locked, but
    // Basic_RefreshTime gives 0 back, so registering without a change does not switch the refresh
    // on.
    load(QString(), 0);
    SysIniSnapshot s = snapshot();
    EXPECT_EQ(s.interval, 300);
    EXPECT_EQ(s.check[BcTimedRefresh].value, 0);
    EXPECT_FALSE(s.intervalEnabled);
    EXPECT_EQ(Basic_RefreshTime(s), QStringLiteral("0"));

    // 500 stands for 5000, which is above the box's upper bound, so 3600 is shown.
    load(QString(), 500);
    EXPECT_EQ(snapshot().interval, 3600);

    load(QString(), 30);
    s = snapshot();
    // The last digit is cut off and the result is then brought into the range: 35 becomes 30, 305
    // becomes 300, and 5 becomes 0 and is lifted to 10. 3600 is the upper bound itself and is
    // taken as typed.
    const std::pair<const char*, int> typed[] = {{"35", 30}, {"3600", 3600}, {"5", 10}, {"305", 300}};
    for (const auto& [text, shown] : typed) {
        prompter.asked.clear();
        Basic_IntervalLeave(s, QString::fromLatin1(text));
        EXPECT_EQ(s.interval, shown) << text;
        // Of these four texts only 3600 ends in 0, and it alone passes without a message.
        EXPECT_EQ(prompter.asked.size(), QString::fromLatin1(text).endsWith(u'0') ? 0 : 1) << text;
    }
    Basic_IntervalLeave(s, QStringLiteral("35"));
    // The 35 was cut to 30 when the box was left, and a tenth of it, 3, goes to the registry.
    EXPECT_EQ(Basic_RefreshTime(s), QStringLiteral("3"));
    // The space-key refresh cannot be switched off while the timed refresh runs.
    s.check[BcSpaceRefresh].value = 0;
    Basic_CheckChange(s, BcSpaceRefresh);
    EXPECT_EQ(s.check[BcSpaceRefresh].value, 1);
}

TEST_F(SysIniRulesTest, APrinterChangeResetsBothPaperSectionsFittedToItsPapers)
{
    load(QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=Office-Laser\n"));
    // Records the devices asked about, which shows whether the step went to the printer at all.
    // With the printer unchanged it must not.
    QStringList asked;
    printer::setPaperQuery([&asked](const QString& device) -> std::optional<QList<printer::PrinterPaper>> {
        asked << device;
        // "A4 Small" stands before "A4" on purpose. A rule that looked for the exact name or the
        // lowest number would pick 9; the first paper whose name contains A4 is number 10.
        return QList<printer::PrinterPaper>{{10, QStringLiteral("A4 Small")}, {9, QStringLiteral("A4")}};
    });
    SysIniSnapshot s = snapshot();
    EXPECT_EQ(s.printer, QStringLiteral("Office-Laser"));
    QList<ini::ProfileKey> sys = Basic_Keys(s);
    EXPECT_EQ(Basic_PrinterStep(s, sys).prtKeys.size(), 1); // the same printer: no paper key
    EXPECT_TRUE(asked.isEmpty());

    s.printer = QStringLiteral("Shop-Inkjet");
    const PrinterStep step = Basic_PrinterStep(s, sys);
    // One key, the hand-written flag, is there in any case. Each of the two paper sections adds
    // 30: the printer's name and one entry for each of 29 documents.
    ASSERT_EQ(step.prtKeys.size(), 1 + 2 * 30);
    const auto section = [&](const QString& name) {
        QList<ini::ProfileKey> out;
        for (const ini::ProfileKey& k : step.prtKeys)
            if (k.section == name)
                out << k;
        return out;
    };
    for (const QString& name : {QStringLiteral("用紙サイズ"), QStringLiteral("用紙サイズ(プレビュー用)")}) {
        const QList<ini::ProfileKey> keys = section(name);
        ASSERT_EQ(keys.size(), 30) << name.toStdString();
        EXPECT_EQ(keys[0].key, QStringLiteral("プリンター名"));
        // Each section carries the name of the printer its papers belong to, followed by the
        // document entries. Document n, counted from 0, is therefore at index 1 + n.
        EXPECT_EQ(keys[0].value, QStringLiteral("Shop-Inkjet"));
        // Document 18 (自賠責保険料集計表) is A4 by its form name: the first paper containing it.
        EXPECT_EQ(keys[1 + 18].value, QStringLiteral("10:A4 Small:1:210:297:"));
    }
    // The clerk is told of the change once, not once for each section.
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("動作環境設定"));
}

// A file that names no printer shows the printer in use; registering it unchanged is no printer change
// (no notice naming 「NotFound」, no paper reset).
TEST_F(SysIniRulesTest, ThePrinterShownForAnUnsetOneIsNoChange)
{
    // No ﾌﾟﾘﾝﾀ種別 key is written here. That is the state of a file in which a printer was never
    // chosen.
    load(QStringLiteral("[動作条件]\n検査ライン接続方式=1\n"));
    QStringList asked;
    printer::setPaperQuery([&asked](const QString& device) -> std::optional<QList<printer::PrinterPaper>> {
        asked << device;
        return QList<printer::PrinterPaper>{{9, QStringLiteral("A4")}};
    });
    SysIniSnapshot s = snapshot();
    // The box shows the printer in use, and this shown name, not the missing stored one, is what a
    // later choice is compared with.
    EXPECT_EQ(s.printer, QStringLiteral("Office-Laser"));
    QList<ini::ProfileKey> sys = Basic_Keys(s);
    const PrinterStep step = Basic_PrinterStep(s, sys);
    EXPECT_FALSE(step.printerChanged);
    // Only the hand-written flag. The printer was not asked for its papers either, as the empty
    // list below shows.
    EXPECT_EQ(step.prtKeys.size(), 1);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();

    // Choosing the other printer is a change, and the notice names the one shown before.
    s.printer = QStringLiteral("Shop-Inkjet");
    EXPECT_TRUE(Basic_PrinterStep(s, sys).printerChanged);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.asked[0].text.contains(QStringLiteral("Office-Laser でカスタマイズしてあった")))
        << prompter.asked[0].text.toStdString();
    EXPECT_FALSE(prompter.asked[0].text.contains(QStringLiteral("NotFound")));
}

TEST_F(SysIniRulesTest, APrinterWithoutPapersOrNotInstalledLeavesThePaperSectionsAlone)
{
    load(QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=Office-Laser\n"));
    // A query without a result means that the papers are not known. The new printer's name is
    // still stored, but no paper key is made, so the sections in the file keep their former
    // entries.
    printer::setPaperQuery([](const QString&) { return std::nullopt; });
    SysIniSnapshot s = snapshot();
    s.printer = QStringLiteral("Shop-Inkjet");
    QList<ini::ProfileKey> sys = Basic_Keys(s);
    EXPECT_EQ(Basic_PrinterStep(s, sys).prtKeys.size(), 1);
    EXPECT_EQ(valueOf(sys, QStringLiteral("ﾌﾟﾘﾝﾀ種別")), QStringLiteral("Shop-Inkjet"));

    // A printer that is no longer installed: the old name is stored again.
    s.printer = QStringLiteral("Gone-Printer");
    // The keys are built again after the choice and then pass through the step. The name read
    // below is what a registration would store: the former printer, since the chosen one is not in
    // the context's list of printers.
    sys = Basic_Keys(s);
    EXPECT_EQ(Basic_PrinterStep(s, sys).prtKeys.size(), 1);
    EXPECT_EQ(valueOf(sys, QStringLiteral("ﾌﾟﾘﾝﾀ種別")), QStringLiteral("Office-Laser"));

    // A PR201 printer gets the change notice and the A3 warning.
    printer::setPaperQuery([](const QString&) {
        return std::optional(QList<printer::PrinterPaper>{{9, QStringLiteral("A4")}});
    });
    // The context's printer list decides what counts as installed. The snapshot is filled again
    // from the extended copy, or the new name would be treated like Gone-Printer above.
    SysIniContext c = context();
    c.printers << QStringLiteral("NEC PR201 Series");
    s = filled(c);
    s.printer = QStringLiteral("NEC PR201 Series");
    prompter.asked.clear();
    sys = Basic_Keys(s);
    Basic_PrinterStep(s, sys);
    // The change notice comes first, the A3 warning second.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[1].text.contains(QStringLiteral("A3サイズ帳票をサポートしていない")));
}

TEST_F(SysIniRulesTest, PaperFittingSkipsEmptyFormNamesAndKeepsUnmatchedOnes)
{
    // The braces set all rows to empty, so only the four filled in below matter. The third field
    // is the form name that is looked for in the papers.
    settings::PaperSizeTable table{};
    table[0] = {QString(), 0, QStringLiteral("A3"), 1, 297, 420};
    table[1] = {QString(), 0, QString(), 1, 10, 20};
    table[2] = {QString(), 0, QStringLiteral("Letter"), 2, 216, 279};
    table[3] = {QString(), 12, QStringLiteral("B4 (JIS)"), 1, 257, 364};
    const QStringList entries =
        PaperEntries_Fit(table, {{8, QStringLiteral("A3 Extra")}, {9, QStringLiteral("A4")}});
    // An entry is the paper's number and name followed by the row's last three numbers, each
    // closed with a colon. "A3" is contained in "A3 Extra", so that paper's 8 and name replace the
    // row's own.
    EXPECT_EQ(entries[0], QStringLiteral("8:A3 Extra:1:297:420:"));
    // An empty name is contained in any text and would match the first paper. Such a row is passed
    // over and keeps number 0.
    EXPECT_EQ(entries[1], QStringLiteral("0::1:10:20:"));
    EXPECT_EQ(entries[2], QStringLiteral("0:Letter:2:216:279:"));
    // No paper here contains "B4 (JIS)", so the row keeps the number 12 it came with, just as the
    // unmatched Letter keeps its 0.
    EXPECT_EQ(entries[3], QStringLiteral("12:B4 (JIS):1:257:364:"));
}

TEST_F(SysIniRulesTest, LineRulesFollowKindProtocolTwoLinesAndHandheld)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n検査ライン接続方式=1\nHHC種別=3\n"));
    SysIniSnapshot s = snapshot();
    s.folder = {QStringLiteral("\\\\LINEPC\\LINE1\\"), QString(), QString(), QString()};
    struct Case {
        const char* kind;
        const char* protocolAfter;
        bool protocolEnabled, ownEnabled, ownTicked;
        int messages;
    };
    // The cases run on one snapshot that begins with kind 4. Each of these kinds settles the
    // protocol itself and locks the box: 7 sets "1", 0, 1 and 5 set "0", and 3 leaves it empty
    // because there is no line.
    const Case cases[] = {
        {"7", "1", false, true, true, 0},  {"0", "0", false, false, false, 0},
        {"1", "0", false, true, false, 0}, {"5", "0", false, true, false, 1}, // no line computer folder
        {"3", "", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        prompter.asked.clear();
        // Only kind 7 ticks this box. Clearing it first shows that the tick belongs to the kind
        // change.
        s.line[LoOwnCriteria].value = 0;
        s.lineKind = QString::fromLatin1(c.kind);
        Line_KindChange(s);
        EXPECT_EQ(s.protocol, QString::fromLatin1(c.protocolAfter));
        EXPECT_EQ(s.protocolEnabled, c.protocolEnabled);
        EXPECT_EQ(s.line[LoOwnCriteria].enabled, c.ownEnabled);
        EXPECT_EQ(s.line[LoOwnCriteria].value != 0, c.ownTicked);
        EXPECT_EQ(prompter.asked.size(), c.messages);
        EXPECT_TRUE(s.LineKindChanged);
    }
    // From kind 3 (no protocol) to 4 the protocol is asked; No is TCP/IP, and its empty line-2 folder
    // under two lines is named.
    prompter.answer(AnsNo);
    s.line[LoTwoLines].value = 1;
    s.lineKind = QStringLiteral("4");
    Line_KindChange(s);
    EXPECT_EQ(s.protocol, QStringLiteral("1"));
    // 21 is also the largest count that ReserveCount_Leave takes without a question.
    EXPECT_EQ(s.maxReserve, 21);
    // The last case, kind 3, left the list empty, so both messages are from this change: the
    // protocol question first, then the warning about the folder.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[1].text.contains(QStringLiteral("TCP/IP通信に対応できません")));
    // With two lines switched on, the first port's caption carries the number of its line.
    EXPECT_EQ(s.portCaption[0], QStringLiteral("検査ライン①用"));
    EXPECT_EQ(s.folderLabel[0], QStringLiteral("検査ライン①送受信データ (共有名ＬＩＮＥ１)"));
    EXPECT_TRUE(s.line[LoSharedLine].enabled);
    EXPECT_FALSE(s.portFramesEnabled);

    // RS-232C without a line port: named at every run; the share names leave the labels.
    s.protocol = QStringLiteral("0");
    prompter.asked.clear();
    // Port 0 is the 未接続 row of the port lists, so neither line has a port.
    s.ChosenPorts = {0, 0};
    Line_ProtocolChange(s);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("RS-232C通信に対応できません")));
    EXPECT_EQ(s.folderLabel[0], QStringLiteral("検査ライン①送受信データ"));
    EXPECT_FALSE(s.line[LoSharedLine].enabled);
    EXPECT_TRUE(s.portFrame[0]);

    // Handheld kind 1 on page 0 clears and locks the two-line switch; the second port serves it.
    s.ChosenPorts = {3, 5};
    prompter.answer(AnsYes);
    s.hhcKind = QStringLiteral("1");
    Basic_KindChange(s);
    // Kind 1 needs the second serial port, which a second line would also use. The switch is
    // therefore cleared and locked, and the registration below stores it as 0.
    EXPECT_EQ(s.line[LoTwoLines], (SysCheck{0, false}));
    EXPECT_EQ(s.portCaption[1], QStringLiteral("ハンドヘルド用"));
    EXPECT_TRUE(s.portFrame[1]);
    EXPECT_EQ(valueOf(Line_Keys(s), QStringLiteral("検査ライン×2")), QStringLiteral("0"));
}

TEST_F(SysIniRulesTest, LineRulesEnableThePortAndFolderFramesByHandheldKindProtocolAndTwoLines)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n検査ライン接続方式=1\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\n"));
    // One row gives the choices on the left and the state of each frame and box on the right.
    // portFrames is the port panel as a whole, linePort and secondPort are its two boxes;
    // folderFrame likewise holds the two line folders.
    struct Case {
        const char *name, *kind, *protocol, *hhc;
        int twoLines;
        std::array<int, 2> ports;
        bool portFrames, linePort, secondPort, folderFrame, line1Folder, line2Folder, sharedLine;
        const char* secondCaption;
        int messages;
    };
    const Case cases[] = {
        {"no line, serial handheld",
         "3",
         "",
         "1",
         0,
         {3, 5},
         true,
         false,
         true,
         true,
         false,
         false,
         false,
         "ハンドヘルド用",
         0},
        {"no line, no handheld",
         "3",
         "",
         "0",
         0,
         {3, 5},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         "ハンドヘルド用",
         0},
        {"networked ZEDA",
         "4",
         "1",
         "0",
         0,
         {3, 5},
         false,
         false,
         false,
         true,
         true,
         false,
         true,
         "ハンドヘルド用",
         0},
        {"serial ZEDA, two lines",
         "4",
         "0",
         "0",
         1,
         {3, 5},
         true,
         true,
         true,
         true,
         false,
         true,
         false,
         "検査ライン②用",
         0},
        {"serial ZEDA without a line port",
         "4",
         "0",
         "0",
         0,
         {0, 5},
         true,
         true,
         false,
         true,
         false,
         false,
         false,
         "ハンドヘルド用",
         1},
        {"V50 without a line port (protocol locked)",
         "0",
         "0",
         "0",
         0,
         {0, 0},
         true,
         true,
         false,
         true,
         false,
         false,
         false,
         "ハンドヘルド用",
         0},
        {"ZEDA alpha",
         "7",
         "0",
         "0",
         0,
         {3, 5},
         false,
         false,
         false,
         true,
         true,
         false,
         true,
         "ハンドヘルド用",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new snapshot for each row keeps the cases independent, unlike the kind changes in the
        // test before.
        SysIniSnapshot s = snapshot();
        s.lineKind = QString::fromLatin1(c.kind);
        s.protocol = QString::fromLatin1(c.protocol);
        s.hhcKind = QString::fromLatin1(c.hhc);
        s.line[LoTwoLines].value = c.twoLines;
        s.ChosenPorts = c.ports;
        prompter.asked.clear();
        // The arranging is called directly rather than through the change rules. They would set
        // the protocol or ask for it, and the combinations of the table could not be reached.
        LinePage_Arrange(s);
        EXPECT_EQ(s.portFramesEnabled, c.portFrames);
        EXPECT_EQ(s.portEnabled[0], c.linePort);
        EXPECT_EQ(s.portEnabled[1], c.secondPort);
        EXPECT_EQ(s.folderFrameEnabled, c.folderFrame);
        EXPECT_EQ(s.folderEnabled[0], c.line1Folder);
        EXPECT_EQ(s.folderEnabled[1], c.line2Folder);
        EXPECT_EQ(s.line[LoSharedLine].enabled, c.sharedLine);
        EXPECT_EQ(s.portCaption[1], QString::fromUtf8(c.secondCaption));
        // This box depends on the two-line switch alone, so it needs no column of its own.
        EXPECT_EQ(s.line[LoLightLimit].enabled, c.twoLines != 0);
        EXPECT_EQ(prompter.asked.size(), c.messages);
    }
}

TEST_F(SysIniRulesTest, LineFoldersGetTheirSeparatorAndALargeReservationCountIsAsked)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n"));
    SysIniSnapshot s = snapshot();
    // Blanks around the path are cut off and a closing backslash is added. A box with nothing but
    // blanks stays empty and does not become a lone separator.
    Line_FolderLeave(s, 0, QStringLiteral("  \\\\LINEPC\\LINE1  "));
    EXPECT_EQ(s.folder[0], QStringLiteral("\\\\LINEPC\\LINE1\\"));
    Line_FolderLeave(s, 1, QStringLiteral("   "));
    EXPECT_EQ(s.folder[1], QString());

    prompter.asked.clear();
    // The second argument is the count typed, the third the one to return to. 21 is taken without
    // a question, 22 is the first to be asked about. No restores the former 21, and Yes lets even
    // 41 stand.
    ReserveCount_Leave(s, 21, 40);
    EXPECT_EQ(s.maxReserve, 21);
    EXPECT_TRUE(prompter.asked.isEmpty());
    prompter.answer(AnsNo);
    ReserveCount_Leave(s, 22, 21);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査ライン最大予約台数"));
    EXPECT_EQ(s.maxReserve, 21);
    prompter.answer(AnsYes);
    ReserveCount_Leave(s, 41, 21);
    EXPECT_EQ(s.maxReserve, 41);
}

TEST_F(SysIniRulesTest, TheLineComputersSettingsAreTakenOverOnlyWhenItCanBeRead)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=3\n検査ライン接続方式=0\nHHC種別=3\n"));
    // The line computer's shares as this workstation mounts them: its program folder and its drive C.
    QDir().mkpath(path(QStringLiteral("linepc")));
    QDir().mkpath(path(QStringLiteral("linepc_c/LM/LINE1")));
    // Plays the table of mounted shares: a path on \\LINEPC\LM is looked up in the local folder
    // linepc, one on \\LINEPC\C in linepc_c.
    env::setMountSource([this] {
        return QList<cfgpath::Mount>{
            {QStringLiteral("//LINEPC/LM"), path(QStringLiteral("linepc")), QStringLiteral("cifs")},
            {QStringLiteral("//LINEPC/C"), path(QStringLiteral("linepc_c")), QStringLiteral("cifs")}};
    });
    const QString other = QStringLiteral("\\\\LINEPC\\LM\\");
    // The values differ from those loaded above, so each one found in the keys later must have
    // come from this file.
    writeIni(path(QStringLiteral("linepc/SYSINIT.ini")),
             QStringLiteral(
                 "[動作条件]\nﾗｲﾝCPU=7\n検査ライン接続方式=1\n社内基準判定=1\n検査ライン×2=0\n"
                 "最大予約台数=30\n検査ライン送受信パス1=C:\\LM\\LINE1\n検査ライン送受信パス2=D:\\LINE2\n"));

    SysIniSnapshot s = snapshot();
    s.lineKind = QStringLiteral("5");
    Line_KindChange(s);
    // An unreachable line computer: reported, nothing taken over.
    s.folder[2] = path(QStringLiteral("nosuchpc/"));
    prompter.asked.clear();
    Line_Adopt(s);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("読み込めません")));
    EXPECT_EQ(s.lineKind, QStringLiteral("5"));
    // The screen turns to the line page, where the folder to be corrected is.
    EXPECT_EQ(s.page, 4);

    s.folder[2] = other;
    // Kept for the comparison below: a folder that cannot be reached from here must not replace
    // the one in the box.
    const QString line2Before = s.folder[1];
    prompter.asked.clear();
    Line_Adopt(s);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査ライン接続設定自動変更"));
    // The keys are looked at rather than the boxes, because they are what a registration would
    // store after the adoption.
    const QList<ini::ProfileKey> keys = Line_Keys(s);
    EXPECT_EQ(valueOf(keys, QStringLiteral("ﾗｲﾝCPU")), QStringLiteral("7"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("検査ライン接続方式")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("社内基準判定")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("最大予約台数")), QStringLiteral("30"));
    // Line 1's folder is reached here; line 2's (on the line computer's drive C) is not.
    EXPECT_EQ(valueOf(keys, QStringLiteral("検査ライン送受信パス1")),
              QStringLiteral("\\\\LINEPC\\C\\LM\\LINE1"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("\\\\LINEPC\\C\\LM\\LINE1")));
    EXPECT_EQ(s.folder[1], line2Before);
    // The drive letter becomes a share of that name on the host taken from the second path; the
    // share LM in it is dropped. A path that already names a host is given back as it is.
    EXPECT_EQ(LineFolder_Derive(QStringLiteral("C:\\LM\\LINE2"), QStringLiteral("\\\\LINEPC\\LM\\")),
              QStringLiteral("\\\\LINEPC\\C\\LM\\LINE2"));
    EXPECT_EQ(LineFolder_Derive(QStringLiteral("\\\\SRV\\L1"), QStringLiteral("\\\\LINEPC\\LM\\")),
              QStringLiteral("\\\\SRV\\L1"));

    // The ZEDA line adopted: the brake unit goes to N/kg when it was %.
    settings::mesIni(0).BrakeUnit = 0;
    // The 3 is the line kind from the loaded file, while the snapshot now holds the adopted 7.
    // Unit 0 is % and 1 is N/kg, so the step asks for 1.
    EXPECT_EQ(Line_KindChangeStep(s, 3).brakeUnit, std::optional<int>(1));
    // The mount source captures this fixture, so it is taken out before the test ends.
    env::setMountSource({});
}

TEST_F(SysIniRulesTest, ALineKindChangeConvertsTheBrakeLimitsThenAsksForTheRomInTheRegisteredMesinit)
{
    const QString brake = QStringLiteral("ﾌﾞﾚｰｷ");
    // ZEDA to V50 with N/kg limits: back to %, the notice, then the ROM question (Yes), then the smoke key.
    const QString mes = dataFile(QStringLiteral("MESINIT.ini"));
    // 4.9 N/kg is half of 9.8 and so equals 50 %. These two numbers show the conversion in both
    // directions in this test.
    writeIni(mes, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=1\n主制動力総和=4.9\n[排気ｶﾞｽ]\n黒煙測定器=1\n"));
    load(QStringLiteral(
        "[動作条件]\nﾗｲﾝCPU=4\n検査ライン接続方式=0\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\nﾌﾟﾘﾝﾀ種別=Office-Laser\n"));
    // Read after load(), when the line kind that decides which MESINIT.ini is used is already in
    // force.
    settings::MesIni_Read();
    SysIniRecord r;
    SysIniSnapshot s = snapshot();
    s.lineKind = QStringLiteral("0");
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    // This reads the file itself although the sink only records: the conversion rewrites
    // MESINIT.ini directly, before the recorded writes.
    EXPECT_EQ(readKey(mes, brake, QStringLiteral("計測単位")), QStringLiteral("0"));
    EXPECT_EQ(readKey(mes, brake, QStringLiteral("主制動力総和")), QStringLiteral("50"));
    QStringList titles;
    for (const MessageRequest& m : prompter.asked)
        titles << m.title;
    // The whole list is compared, which fixes both the order and the absence of any other message.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("検査ライン側ブレーキ単位確認"),
                                   QStringLiteral("検査ライン制御盤ROMバージョン")}));
    // MESINIT.ini may appear in the record more than once, so the keys of all its entries are put
    // together before looking.
    QList<ini::ProfileKey> mesKeys;
    for (const auto& f : r.files)
        if (f.first == QStringLiteral("MESINIT.ini"))
            mesKeys << f.second;
    EXPECT_EQ(valueOf(mesKeys, QStringLiteral("速度計誤差新基準対応")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(mesKeys, QStringLiteral("黒煙全車計測")), QStringLiteral("1"));

    // Through another computer, the line kind changed to a line of this computer's own: the conversion goes
    // to the MESINIT.ini the new kind reads (the data folder's), not to the line computer's.
    const QString inForce = path(QStringLiteral("pcA/")), typed = path(QStringLiteral("pcB/"));

    writeIni(inForce + QStringLiteral("MESINIT.ini"),
             QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n"));
    writeIni(typed + QStringLiteral("MESINIT.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n"));
    // At this point all three files, those in pcA and pcB and the one in the data folder, hold %
    // and 50. The one that changes shows where the conversion went. The bytes are kept to show
    // that the other two are untouched.
    const QByteArray inForceBefore = readFile(inForce + QStringLiteral("MESINIT.ini"));
    // Stored before load(), so that the settings are read with pcA as the line computer in force.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"), inForce);
    load(QStringLiteral(
        "[動作条件]\nﾗｲﾝCPU=5\n検査ライン接続方式=0\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\nﾌﾟﾘﾝﾀ種別=Office-Laser\n"));
    settings::MesIni_Read();
    ASSERT_EQ(settings::mesIni(0).BrakeUnit, 0);
    SysIniRecord viaOther;
    s = snapshot();
    // pcB is only typed in the box and not yet registered. It differs from the folder in force, so
    // a write to either one would be seen.
    s.folder[2] = typed;
    s.lineKind = QStringLiteral("4");
    const QByteArray typedBefore = readFile(typed + QStringLiteral("MESINIT.ini"));
    ASSERT_EQ(SysIni_Register(s, recording(viaOther)), RegisterResult::Done);
    EXPECT_EQ(readKey(mes, brake, QStringLiteral("計測単位")), QStringLiteral("1"));
    EXPECT_EQ(readKey(mes, brake, QStringLiteral("主制動力総和")), QStringLiteral("4.9"));
    EXPECT_EQ(readFile(typed + QStringLiteral("MESINIT.ini")), typedBefore);
    EXPECT_EQ(readFile(inForce + QStringLiteral("MESINIT.ini")), inForceBefore);
}

TEST_F(SysIniRulesTest, RegistrationWritesEachFileOnceAfterBothChecks)
{
    load(QStringLiteral(
             "[動作条件]\n検査ライン接続方式=1\nHHC種別=3\nﾌﾟﾘﾝﾀ種別=Office-Laser\nﾓﾃﾞﾑ搭載機種=1\n"),
         30);
    SysIniRecord r;
    SysIniSnapshot s = snapshot();
    // 35 is cut to 30, which is why the registry gets 3 below.
    Basic_IntervalLeave(s, QStringLiteral("35"));
    s.hhcKind = QStringLiteral("1");
    prompter.answer(AnsYes);
    Basic_KindChange(s);
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    QStringList names;
    for (const auto& f : r.files)
        names << f.first;
    // The two BACKUP.LOG entries are the one in the database folder and the one in the data
    // folder, in that order. The list is compared as a whole, so a file written twice or in
    // another place would fail.
    EXPECT_EQ(names, (QStringList{QStringLiteral("SYSINIT.ini"), QStringLiteral("PRTINIT.ini"),
                                  QStringLiteral("BACKUP.LOG"), QStringLiteral("BACKUP.LOG")}));
    const QList<ini::ProfileKey>& sys = r.files[0].second;
    EXPECT_EQ(valueOf(sys, QStringLiteral("HHC種別")), QStringLiteral("1"));
    EXPECT_EQ(valueOf(sys, QStringLiteral("検査ライン×2")), QStringLiteral("0"));
    EXPECT_EQ(valueOf(sys, QStringLiteral("検査ライン接続方式")), QStringLiteral("1"));
    EXPECT_EQ(registryOf(r, QStringLiteral("RefreshTime")), QStringLiteral("3"));
    // Stored without a final separator.
    EXPECT_EQ(registryOf(r, QStringLiteral("DataBaseDir")), path(QStringLiteral("database")));
    // The handheld kind 1 is new: the ports are registered and opened again.
    EXPECT_EQ(r.portOpens, 1);
    // Handheld kind 1 uses the second port, so 5 is the number that has to be in the registry when
    // the ports open.
    EXPECT_EQ(registryOf(r, QStringLiteral("ComPort2")), QStringLiteral("5"));
}

// A read-only PRTINIT.ini: SYSINIT.ini is not written either, so "nothing changed" is true.
TEST_F(SysIniRulesTest, ASettingsFileThatCannotBeWrittenIsReportedAndNoFileIsWritten)
{
    loadHandheldThreeOnALaser();
    SysIniRecord r;
    const SysIniSink sink = writingFiles(r);
    // A PRTINIT.ini key the registration changes: the unlinked order number goes with a number's digits.
    settings::prtIni().cond1.I[settings::prtinit::c1::kUnlinkedOrderNo] = 1;
    // The snapshot is taken after the print setting was changed in memory, so the registration
    // finds a PRTINIT.ini value to write.
    SysIniSnapshot s = openedSnapshot();
    Basic_IntervalLeave(s, QStringLiteral("35"));
    s.hhcKind = QStringLiteral("1");
    s.OrderNoDigits = 6;
    const QString sys = dataFile(QStringLiteral("SYSINIT.ini")),
                  prt = dataFile(QStringLiteral("PRTINIT.ini"));
    // Both files are kept as bytes, which shows even a rewrite that changed nothing but the
    // layout.
    const QByteArray sysBefore = readFile(sys), prtBefore = readFile(prt);
    QFile::setPermissions(prt, QFileDevice::ReadOwner);
    // EXPECT rather than ASSERT, so that the next line gives the write permission back in any
    // case.
    EXPECT_EQ(SysIni_Register(s, sink), RegisterResult::Failed);
    QFile::setPermissions(prt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[PRTINIT.ini]に書き込めません｡\r\n設定は変更されていません｡"));
    // SYSINIT.ini can be written and comes first in the batch. That it is unchanged shows that one
    // file that cannot be written stops the whole batch.
    EXPECT_EQ(readFile(sys), sysBefore);
    EXPECT_EQ(readFile(prt), prtBefore);
    // The registry and the ports come after the files and are not reached when these fail.
    EXPECT_TRUE(r.registry.isEmpty());
    EXPECT_EQ(r.portOpens, 0);
}

// A workstation on another's databases: the host's BACKUP.LOG in the shared folder keeps the host's
// destination; this workstation's goes to its program folder.
TEST_F(SysIniRulesTest, AClientNeverWritesTheSharedBackupLog)
{
    loadHandheldThreeOnALaser();
    const QString shared = path(QStringLiteral("shared/"));
    // A folder counts as a database location when it holds インデックス.mdb, 車種 and 住所. An empty index
    // file is enough, because only its presence is looked at.
    QDir().mkpath(shared + QStringLiteral("車種"));
    QDir().mkpath(shared + QStringLiteral("住所"));
    writeFile(shared + QStringLiteral("インデックス.mdb"), QByteArray());
    writeIni(shared + QStringLiteral("BACKUP.LOG"),
             QStringLiteral("[ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ]\nBackPath=E:\\SERVERBACKUP\\\n"));
    const QByteArray hostLog = readFile(shared + QStringLiteral("BACKUP.LOG"));
    SysIniRecord r;
    const SysIniSink sink = writingFiles(r);
    SysIniSnapshot s = openedSnapshot();
    s.share.value = 1;
    Share_Change(s);
    s.sharedDbText = shared;
    // Unticking the shared backup on a workstation sets its database destination to NOP, the value
    // of a box without a destination. This is the value found in its own BACKUP.LOG below.
    s.compact.value = 0;
    Backup_CompactChange(s);
    ASSERT_EQ(SysIni_Register(s, sink), RegisterResult::Done);
    // The host's file still names E:\SERVERBACKUP\. Had the workstation written here, its NOP
    // would have replaced the host's destination.
    EXPECT_EQ(readFile(shared + QStringLiteral("BACKUP.LOG")), hostLog);
    EXPECT_EQ(readKey(path(QStringLiteral("program/DataBase/BACKUP.LOG")), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ"),
                      QStringLiteral("BackPath")),
              QStringLiteral("NOP"));
}

// A backup destination BACKUP.LOG cannot hold is refused where it is left: no folder is made, the box gets
// its former destination back, and the registration writes the files as they were.
TEST_F(SysIniRulesTest, ABackupFolderTheFileCannotHoldIsRefusedAndNotMade)
{
    loadHandheldThreeOnALaser();
    SysIniSnapshot s = snapshot();
    const QString old = s.backupPath[1];
    const QString josé = path(QStringLiteral("home/josé/バックアップ")), año = path(QStringLiteral("Año😀"));
    for (const QString& typed : {josé, año}) {
        prompter.answer(AnsYes); // "make it?" would be answered Yes
        // The probe of the program itself works on the real disk, so a folder made by mistake
        // would be found by the next line.
        Backup_Leave(s, 1, typed, FolderProbe::program());
        EXPECT_FALSE(QFileInfo::exists(typed)) << typed.toStdString();
        EXPECT_EQ(s.backupPath[1], old);
        // The message names the box, so the clerk knows which of the destinations was refused.
        EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("『設定ファイルのバックアップ先』の「")))
            << prompter.last().text.toStdString();
    }
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("「ñ」はﾌｧｲﾙ[BACKUP.LOG]に書き込めない文字です")));
}

TEST_F(SysIniRulesTest, APageTextSysinitCannotHoldRefusesTheRegistration)
{
    loadHandheldThreeOnALaser();
    SysIniRecord r;
    const SysIniSink sink = writingFiles(r);
    SysIniSnapshot s = openedSnapshot();
    s.OrderNoTitleLong = QStringLiteral("Año😀");
    const QString sys = dataFile(QStringLiteral("SYSINIT.ini"));
    const QByteArray before = readFile(sys);
    // Refused stands for contents that the registration does not accept, found before anything is
    // written. Failed, as in the read-only test, stands for a write that did not succeed.
    EXPECT_EQ(SysIni_Register(s, sink), RegisterResult::Refused);
    EXPECT_EQ(readFile(sys), before);
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("「ñ」はﾌｧｲﾙ[SYSINIT.ini]に書き込めない文字です")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(r.registry.isEmpty()) << "nothing after the files either";
}

TEST_F(SysIniRulesTest, SharingWithoutTheDatabasesStopsBeforeAnyWrite)
{
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    SysIniRecord r;
    SysIniSnapshot s = snapshot();
    s.share.value = 1;
    Share_Change(s);
    // Ticking the box puts the database folder in use into the text as a starting point, with its
    // closing separator.
    EXPECT_EQ(s.sharedDbText, path(QStringLiteral("database/")));
    EXPECT_TRUE(s.compact.enabled);
    s.sharedDbText = path(QStringLiteral("elsewhere/"));
    EXPECT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("指定された場所にはルメスタシステム用データベースが存在していません｡"));
    // The screen turns to page 5, where the shared location is typed.
    EXPECT_EQ(s.page, 5);
    EXPECT_TRUE(r.files.isEmpty());
    EXPECT_TRUE(r.registry.isEmpty());

    // A location that holds them is taken, without its final separator.
    const QString there = path(QStringLiteral("shared/"));
    r.present = {there + QStringLiteral("インデックス.mdb"), there + QStringLiteral("車種"),
                 there + QStringLiteral("住所")};
    s.sharedDbText = there;
    // Share_Check gives back the folder to register, or nullopt when the location is refused. The
    // probe refers to the record, so the paths just added to r.present count at once.
    EXPECT_EQ(Share_Check(s, recording(r).exists), std::optional<QString>(path(QStringLiteral("shared"))));
    EXPECT_EQ(valueOf(Share_Keys(s), QStringLiteral("他端末DB使用")), QStringLiteral("1"));

    // Sharing switched off: the own folder, named like the data folder with "base", must hold them too.
    s.sharedAtOpen = true;
    s.share.value = 0;
    Share_Change(s);
    // Removed from the disk itself, because the probe also looks there and r.present cannot make a
    // file disappear.
    QFile::remove(path(QStringLiteral("database/インデックス.mdb")));
    prompter.asked.clear();
    s.page = 0;
    EXPECT_EQ(Share_Check(s, recording(r).exists), std::nullopt);
    EXPECT_EQ(prompter.last().title, QStringLiteral("共有データベース位置エラー"));
    EXPECT_EQ(s.page, 5);
    // With the index file back, the same check passes, so that file alone was the reason for the
    // refusal.
    writeFile(path(QStringLiteral("database/インデックス.mdb")), "");
    EXPECT_EQ(Share_Check(s, recording(r).exists), std::optional<QString>(path(QStringLiteral("database"))));
}

// A shared location on a mount whose locks stay on this computer (cifs nobrl) is refused before any write,
// naming the folder and the option; the same folder on a mount whose locks reach the server is taken.
TEST_F(SysIniRulesTest, ASharedLocationOnAMountThatLocksOnlyHereIsRefusedBeforeAnyWrite)
{
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    const QString there = path(QStringLiteral("shared/"));
    // The folder is made for real because a fake mount is laid over it. The databases in it are
    // only claimed through r.present.
    QDir().mkpath(there);
    SysIniRecord r;
    r.present = {there + QStringLiteral("インデックス.mdb"), there + QStringLiteral("車種"),
                 there + QStringLiteral("住所")};
    SysIniSnapshot s = snapshot();
    s.share.value = 1;
    Share_Change(s);
    s.sharedDbText = there;
    {
        // The inner block ends this mount before the second one is laid over the same folder.
        test::FakeMount share(there, "cifs", "//nas/shop", "rw,vers=3.1.1,cache=strict,nobrl,soft");
        EXPECT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Refused);
        EXPECT_EQ(prompter.last().title, QStringLiteral("共有データベース位置エラー"));
        EXPECT_TRUE(prompter.last().text.contains(path(QStringLiteral("shared"))))
            << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("(nobrl)")))
            << prompter.last().text.toStdString();
        EXPECT_EQ(s.page, 5);
        EXPECT_TRUE(r.files.isEmpty());
        EXPECT_TRUE(r.registry.isEmpty());
    }
    // The options differ from the first mount by the missing nobrl. nolease is there to show that
    // another option that begins with "no" is no reason to refuse.
    test::FakeMount share(there, "cifs", "//nas/shop", "rw,vers=3.1.1,cache=strict,soft,nolease");
    prompter.asked.clear();
    EXPECT_EQ(Share_Check(s, recording(r).exists), std::optional<QString>(path(QStringLiteral("shared"))));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SysIniRulesTest, ANetworkedZedaLineWritesBothComputerNameFilesAndAFailedOneIsReported)
{
    load(QStringLiteral(
        "[動作条件]\nﾗｲﾝCPU=4\n検査ライン接続方式=1\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\nﾌﾟﾘﾝﾀ種別=Office-Laser\n"));
    SysIniSnapshot s = snapshot();
    s.folder[0] = QStringLiteral("\\\\LINEPC\\LINE1\\");
    s.folder[1] = QStringLiteral("\\\\LINEPC2\\LINE2\\");
    // Line 2's folder cannot be made: a file stands in its place.
    writeFile(path(QStringLiteral("program/K7用CF/LINE2")), "not a folder");
    SysIniRecord r;
    // Done, although one of the two files could not be written: the failure is told to the clerk
    // and does not undo the registration.
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    EXPECT_EQ(readFile(path(QStringLiteral("program/K7用CF/LINE1/PCNAME.txt"))), QByteArray("LINEPC\r\n"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("動作環境"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("PCNAME.txt")));
}

TEST_F(SysIniRulesTest, BackupDestinationsAreCheckedMadeWhenAskedAndWrittenWhereTheyAreRead)
{
    writeIni(path(QStringLiteral("database/BACKUP.LOG")),
             QStringLiteral("[ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ]\nBackPath=E:\\LMBAK\n"));
    load(QStringLiteral("[動作条件]\n最適化実行=1\n"));
    SysIniSnapshot s = snapshot();
    // Stored without the final separator and shown with it. This is also the value that a refused
    // change goes back to later on.
    EXPECT_EQ(s.backupPath[0], QStringLiteral("E:\\LMBAK\\"));
    EXPECT_EQ(s.backupPath[1], QStringLiteral("NOP")); // no BACKUP.LOG in the data folder
    EXPECT_TRUE(s.confirmBackup.enabled);

    QStringList made;
    QSet<QString> folders{QStringLiteral("F:\\OLD")};
    FolderProbe probe;
    // Three answers are possible: a folder, no folder, or nullopt when this cannot be told. Only
    // "no folder" leads to the question whether to make it.
    probe.isFolder = [&](const QString& f) -> std::optional<bool> {
        if (f.startsWith(u'Z'))
            return std::nullopt; // no medium in the drive
        return folders.contains(f);
    };
    // Each attempt is recorded, the failing one on drive Q included.
    probe.make = [&](const QString& f) {
        made << f;
        return !f.startsWith(QStringLiteral("Q:"));
    };
    // The copy source itself, in any letter case, is refused and the box keeps it.
    const QString source = path(QStringLiteral("database/")).toUpper();
    // The box holds the source in lower case and the probe never hears of it: the comparison is
    // made on the text and ignores the case.
    s.backupPath[0] = source.toLower();
    EXPECT_FALSE(BackupPath_Check(s, 0, probe));
    EXPECT_EQ(prompter.last().text.left(22),
              QStringLiteral("指定したバックアップ先とコピー元が同じフォルダです｡").left(22));
    // A cancelled browse keeps the destination; a refused choice is not taken.
    s.backupPath[0] = QStringLiteral("E:\\LMBAK\\");
    // An empty choice is a cancelled browse. It counts as fine and changes nothing, whereas the
    // source itself gives false.
    EXPECT_TRUE(Backup_Browsed(s, 0, QString(), probe));
    EXPECT_FALSE(Backup_Browsed(s, 0, source, probe));
    EXPECT_EQ(s.backupPath[0], QStringLiteral("E:\\LMBAK\\"));

    // A missing folder: No gives the destination at opening back, Yes makes it.
    prompter.answer(AnsNo);
    Backup_Leave(s, 0, QStringLiteral(" D:\\A\\B "), probe);
    EXPECT_EQ(s.backupPath[0], QStringLiteral("E:\\LMBAK\\"));
    prompter.answer(AnsYes);
    Backup_Leave(s, 0, QStringLiteral("D:\\A\\B"), probe);
    // One entry only: the answer No before made nothing. The folder is made with the cleaned path,
    // closed with a separator.
    EXPECT_EQ(made, QStringList{QStringLiteral("D:\\A\\B\\")});
    EXPECT_EQ(s.backupPath[0], QStringLiteral("D:\\A\\B\\"));
    // A folder that cannot be made goes back too; a drive without a medium keeps the text.
    prompter.answer(AnsYes);
    Backup_Leave(s, 1, QStringLiteral("Q:\\X"), probe);
    // NOP is what this box held at opening, since the data folder had no BACKUP.LOG.
    EXPECT_EQ(s.backupPath[1], QStringLiteral("NOP"));
    Backup_Leave(s, 1, QStringLiteral("Z:\\BAK"), probe);
    // It cannot be told whether the folder is there, so nothing is asked and nothing made; the
    // text is kept and closed with its separator.
    EXPECT_EQ(s.backupPath[1], QStringLiteral("Z:\\BAK\\"));
    Backup_Leave(s, 1, QString(), probe);
    EXPECT_EQ(s.backupPath[1], QStringLiteral("NOP"));

    // The database folder's BACKUP.LOG is the one written, where it is read.
    const auto writes = BackupLog_Writes(s, path(QStringLiteral("database")));
    // The first entry belongs to the database folder, the second to the data folder, the order in
    // which the registration writes them.
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].first, path(QStringLiteral("database/BACKUP.LOG")));
    EXPECT_EQ(writes[0].second.front().value, QStringLiteral("D:\\A\\B\\"));
    EXPECT_EQ(writes[1].first, dataFile(QStringLiteral("BACKUP.LOG")));

    // Sharing with an unticked shared backup locks the database destination at NOP.
    s.share.value = 1;
    Share_Change(s);
    s.compact.value = 0;
    Backup_CompactChange(s);
    EXPECT_EQ(s.backupPath[0], QStringLiteral("NOP"));
    EXPECT_FALSE(s.backupPathEnabled[0]);
}

TEST_F(SysIniRulesTest, AHostLinkNumberBeyondItsBoxIsShownAsTheDefaultAndSaid)
{
    // What another program or a hand edit left in the settings: a number beyond the double or the
    // integer range is no number to clamp, the box shows the link's default; one within shows its bound.
    const struct {
        // The two values as they stand in the registry, then what the boxes show, then the
        // messages expected.
        const char *port, *timeOut;
        int portShown, timeOutShown;
        const char *portSaid, *timeOutSaid; // empty: nothing said
    } cases[] = {
        {"12345", "200", 12345, 200, "", ""},
        {"1e999", "1e999", 12300, 110, "PortNo[1e999]は設定できません｡12300を表示します｡",
         "TimeOut[1e999]は設定できません｡110を表示します｡"},
        {"99999999999", "99999999999", 12300, 110, "PortNo[99999999999]は設定できません｡12300を表示します｡",
         "TimeOut[99999999999]は設定できません｡110を表示します｡"},
        {"-5", "-5", 12300, 95, "PortNo[-5]は設定できません｡12300を表示します｡",
         "TimeOut[-5]は設定できません｡95を表示します｡"},
        {"80x", "4000", 12300, 3600, "PortNo[80x]は設定できません｡12300を表示します｡",
         "TimeOut[4000]は設定できません｡3600を表示します｡"},
    };
    for (const auto& c : cases) {
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("PortNo"), QString::fromUtf8(c.port));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("TimeOut"),
                              QString::fromUtf8(c.timeOut));
        // Loaded with another link, so the two values are not judged yet. They are when code 28 is
        // chosen and the page laid out again.
        load(QStringLiteral("[動作条件]\n接続CPU=1\n接続CPU種類=1\n"));
        prompter.asked.clear();
        SysIniSnapshot s = snapshot();
        s.linkCode = QStringLiteral("28");
        LinkPage_Relayout(s);
        // The port is not brought to a bound: -5 gives the default 12300. The time-out is: -5
        // gives its lower bound 95 and 4000 its upper bound 3600, while a text that is no usable
        // number, such as 1e999, gives the default 110.
        EXPECT_EQ(s.portNo, c.portShown) << c.port;
        EXPECT_EQ(s.timeOut, c.timeOutShown) << c.timeOut;
        QStringList said;
        for (const auto& m : prompter.asked)
            said << m.text;
        QStringList want;
        for (const char* w : {c.portSaid, c.timeOutSaid})
            if (*w)
                want << QString::fromUtf8(w);
        // The port's message comes before the one for the time-out. With 12345 and 200 both lists
        // are empty.
        EXPECT_EQ(said, want) << c.port << " " << c.timeOut;
    }
}

TEST_F(SysIniRulesTest, TheHostLinkOffersTheServedSystemsAndNeedsAddressAndLogFolder)
{
    // Both values lie outside their boxes: 30 is below the time-out's lower bound of 95, and 70000
    // is above the largest TCP port number.
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("TimeOut"), QStringLiteral("30"));
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("PortNo"), QStringLiteral("70000"));
    load(QStringLiteral(
        "[動作条件]\n接続CPU=1\n接続CPU種類=1\n部品データ連動=1\n作業データ連動=0\n取込時相違表示=1\n"));
    SysIniSnapshot s = snapshot();
    ASSERT_EQ(s.linkRows.size(), 3);
    // A row is made of fields parted by ";", with the system's name in the third one.
    EXPECT_EQ(s.linkRows[2].section(u';', 2, 2), QStringLiteral("トヨタai21(TCP/IP)"));
    EXPECT_EQ(s.linkCheck[1], (SysCheck{1, true}));
    EXPECT_EQ(s.linkCheck[3], (SysCheck{1, false})); // shown, locked
    EXPECT_FALSE(s.hostEnabled);

    s.linkCode = QStringLiteral("28");
    LinkPage_Relayout(s);
    EXPECT_EQ(s.linkCheck[1], (SysCheck{1, true}));
    EXPECT_EQ(s.linkCheck[3].value, 0);
    EXPECT_TRUE(s.hostEnabled);
    // 30 is raised to the lower bound, while the port falls back to its default.
    EXPECT_EQ(s.timeOut, 95);
    EXPECT_EQ(s.portNo, 12300);
    // Neither stored value is what the boxes show, and the clerk is told so.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("PortNo[70000]は設定できません｡12300を表示します｡"));
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("TimeOut[30]は設定できません｡95を表示します｡"));
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("トヨタai21(TCP/IP)設定エラー"));
    EXPECT_EQ(s.hostName, QStringLiteral("000.000.000.000"));
    // A blank log folder is the data folder's ai21Log, not the drive's root.
    Link_LogDirLeave(s, QStringLiteral("  "));
    EXPECT_EQ(s.logDir, dataFile(QStringLiteral("ai21Log/")));

    // No address: the registration stops on the link page with nothing written.
    SysIniRecord r;
    // A box with only a blank counts as having no address.
    s.hostName = QStringLiteral(" ");
    EXPECT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Refused);
    EXPECT_EQ(prompter.last().title, QStringLiteral("トヨタai21(TCP/IP)設定エラー"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ai21端末IPアドレス(xxx.xxx.xxx.xxx形式)が指定されていません！"));
    EXPECT_EQ(s.page, 3);
    EXPECT_EQ(s.request.focus, (Control<SysIniControl>{SysIniControl::ImText4,
                                                       0})); // the screen puts the focus in the empty box
    // The address is checked before the first write, so neither a file nor the registry holds half
    // of the change.
    EXPECT_TRUE(r.files.isEmpty());
    EXPECT_TRUE(r.registry.isEmpty());

    s.hostName = QStringLiteral("192.168.0.5");
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    EXPECT_EQ(registryOf(r, QStringLiteral("HostName")), QStringLiteral("192.168.0.5"));
    // The value shown, 95, is stored. The 30 that was in the registry is gone after this
    // registration.
    EXPECT_EQ(registryOf(r, QStringLiteral("TimeOut")), QStringLiteral("95"));
    EXPECT_EQ(valueOf(r.files[0].second, QStringLiteral("接続CPU")), QStringLiteral("28"));
    EXPECT_EQ(valueOf(r.files[0].second, QStringLiteral("接続ｼｽﾃﾑ名")), QStringLiteral("トヨタai21(TCP/IP)"));

    // No link clears the data switches; they stay cleared for an ai21 entry chosen again.
    s.linkCode = QStringLiteral("0");
    LinkPage_Relayout(s);
    EXPECT_EQ(s.linkCheck[1], (SysCheck{0, false}));
    s.linkCode = QStringLiteral("1");
    LinkPage_Relayout(s);
    // Choosing a link again unlocks the switch but does not bring its former tick back.
    EXPECT_EQ(s.linkCheck[1], (SysCheck{0, true}));
}

TEST_F(SysIniRulesTest, ClosingWithTheDiagnosisOnOutsideTheZedaFamilySwitchesItOff)
{
    installAlignment();
    // The window is entered as open, so that closing it can be observed at the end.
    openWindows << lm::kAlignCaption;
    line(1, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    line(0, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=1\n"));
    lm::linkProgState().SstDiagLine1 = 1;
    AlignDiagnosis_AfterClose(0, companions());
    EXPECT_EQ(value(line1File(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"), QStringLiteral("SST診断機能")),
              QStringLiteral("0"));
    EXPECT_EQ(value(line2File(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"), QStringLiteral("SST診断機能")),
              QStringLiteral("0"));
    // Besides the two files, the state shared with the link program and the settings in memory
    // hold the switch. All of them have to agree, or the diagnosis would still count as on.
    EXPECT_EQ(lm::linkProgState().SstDiagLine1, 0);
    EXPECT_EQ(settings::mesIni(0).SstDiagnosis, 0);
    EXPECT_TRUE(closedWindows.contains(lm::kAlignCaption));

    // A ZEDA line keeps the diagnosis.
    line(0, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    // Only the line kind differs from the first part. With kind 4 the same call leaves the file at
    // 1.
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n検査ライン接続方式=0\n"));
    AlignDiagnosis_AfterClose(0, companions());
    EXPECT_EQ(value(line1File(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"), QStringLiteral("SST診断機能")),
              QStringLiteral("1"));
}

// Through a line computer this one does not reach: no MESINIT file appears in the working folder and the
// clerk is told that the diagnosis stays on there.
TEST_F(SysIniRulesTest, ClosingWithTheLineComputerUnreachableWritesNoFileInTheWorkingFolder)
{
    installAlignment();
    line(0, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"),
                          QStringLiteral("\\\\NOSUCHPC\\LM\\"));
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=5\n"));
    // Set in memory, because the file that would say so is on a computer that does not answer.
    settings::mesIni(0).SstDiagnosis = 1;
    const QString work = path(QStringLiteral("work"));
    QDir().mkpath(work);
    const QString saved = QDir::currentPath();
    // A file name without its folder would be created in the working folder. An empty folder made
    // for this purpose shows any such file.
    QDir::setCurrent(work);
    AlignDiagnosis_AfterClose(0, companions());
    // The working folder belongs to the whole process, so it is set back before the checks.
    QDir::setCurrent(saved);
    EXPECT_TRUE(QDir(work).entryList(QDir::Files).isEmpty())
        << QDir(work).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[MESINIT.ini], [MESINIT1.ini]に書き込めません｡\r\n"
                                                   "サイドスリップ診断機能は解除されていません｡"));
}

TEST_F(SysIniRulesTest, RetentionTimingsKeepAMainSwitchOnlyWithATimeToRun)
{
    load(QStringLiteral(
        "[個人情報保護法関係]\n法定件数=5000\n件数調査=1\n起動時調査=0\n終了時調査=0\n自動削除=0\n"
        "識別年数=3\n削除確認=1\n起動時削除=0\n終了時削除=0\n"));
    SysIniSnapshot s = snapshot();
    // Loaded as stored, without a message.
    EXPECT_EQ(s.aid[0], (SysCheck{1, true}));
    // The file names a count check without any time to run. It is shown as stored: the rules act
    // on a change, not on the filling.
    EXPECT_EQ(s.aid[1], (SysCheck{0, true}));
    EXPECT_FALSE(s.aid[4].enabled);
    EXPECT_FALSE(s.idleYearsEnabled);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Ticking the deletion with no timing ticks 終了時.
    s.aid[3].value = 1;
    Aids_CheckChange(s, 3);
    // aid[3] is the deletion and aid[6] its timing at 終了時. Without this tick the deletion would be
    // on and never run.
    EXPECT_EQ(s.aid[6].value, 1);
    EXPECT_TRUE(s.aid[7].enabled);
    // Ticked so that the clearing below can be seen; it opens and closes with the deletion.
    s.aid[7].value = 1;
    // Unticking the last deletion timing warns and switches the deletion off.
    s.aid[6].value = 0;
    Aids_CheckChange(s, 6);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター自動削除"));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("自動削除するタイミングが指定されていません！")));
    EXPECT_EQ(s.aid[3].value, 0);
    EXPECT_EQ(s.aid[7], (SysCheck{0, false}));

    // The count check: one timing left is fine, none switches it off.
    s.aid[2].value = 1;
    // aid[1] and aid[2] are the two timings of the count check in aid[0]. aid[2] was ticked just
    // before, so taking aid[1] away leaves one.
    s.aid[1].value = 0;
    prompter.asked.clear();
    Aids_CheckChange(s, 1);
    EXPECT_TRUE(prompter.asked.isEmpty());
    s.aid[2].value = 0;
    Aids_CheckChange(s, 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター件数チェック"));
    EXPECT_EQ(s.aid[0].value, 0);
    EXPECT_FALSE(s.aid[1].enabled);

    s.idleYears = 10;
    const QList<ini::ProfileKey> keys = Aids_Keys(s);
    EXPECT_EQ(valueOf(keys, QStringLiteral("識別年数")), QStringLiteral("10"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("件数調査")), QStringLiteral("0"));
    // This page does not write the legal count, so the value in the file stays as it is.
    EXPECT_EQ(valueOf(keys, QStringLiteral("法定件数")), QStringLiteral("(missing)"));
}

TEST_F(SysIniRulesTest, MasterTablesListEveryDescribedTableButTheExcludedOnes)
{
    const QString file = path(QStringLiteral("work.mdb"));
    dao::createDatabaseFile(file);
    {
        auto db = dao::Database::open(file);
        // The expected lists are made of these eight described tables. For work the rules leave
        // out １３, ８６, ９３ and ９９ and pass ９４ and M部品関連; M目視８１ is no work table.
        const QStringList names{QStringLiteral("M作業０１"), QStringLiteral("M作業１３"),
                                QStringLiteral("M作業８６"), QStringLiteral("M作業９３"),
                                QStringLiteral("M作業９４"), QStringLiteral("M作業９９"),
                                QStringLiteral("M目視８１"), QStringLiteral("M部品関連")};
        for (const QString& n : names) {
            db->execute(QStringLiteral("CREATE TABLE \"") + n + QStringLiteral("\" (x INTEGER)"));
            // The description is the condition for being listed. M作業０２, made below without one,
            // appears in neither list.
            db->setTableDescription(n, n == QStringLiteral("M部品関連") ? QStringLiteral("部品の関連付け")
                                                                        : QStringLiteral("説明") + n);
        }
        db->execute(QStringLiteral("CREATE TABLE \"M作業０２\" (x INTEGER)")); // no description
        db->close();
    }
    const QStringList work = MasterTables_List(file, 2);
    QStringList workNames;
    for (const QString& r : work)
        workNames << r.section(u';', 0, 0);
    // Sorted because the test is about which tables are listed and not about their order.
    workNames.sort();
    EXPECT_EQ(workNames, (QStringList{QStringLiteral("M作業０１"), QStringLiteral("M作業９４"),
                                      QStringLiteral("M部品関連")}));
    EXPECT_FALSE(MasterTables_List(file, 1).join(u'|').contains(QStringLiteral("関連付け")));
    // All eight described tables except M部品関連, whose description was looked for in the line above.
    EXPECT_EQ(MasterTables_List(file, 1).size(), 7);
}

TEST_F(SysIniRulesTest, CancelWritesOnlyThePortsAndOnlyWithoutAModem)
{
    load(QStringLiteral("[動作条件]\nﾓﾃﾞﾑ搭載機種=0\n"));
    SysIniRecord r;
    SysIni_Cancel(snapshot(), recording(r));
    EXPECT_TRUE(r.files.isEmpty());
    // The complete list is compared: exactly the two ports, 3 and 5, in this order and nothing
    // else.
    EXPECT_EQ(r.registry, (QList<RegistryValue>{
                              {QStringLiteral("Setting"), QStringLiteral("ComPort1"), QStringLiteral("3")},
                              {QStringLiteral("Setting"), QStringLiteral("ComPort2"), QStringLiteral("5")}}));
    EXPECT_EQ(r.portOpens, 1);

    load(QStringLiteral("[動作条件]\nﾓﾃﾞﾑ搭載機種=1\n"));
    SysIniRecord modem;
    // With a modem the ports are neither stored nor opened again when the screen is cancelled.
    SysIni_Cancel(snapshot(), recording(modem));
    EXPECT_TRUE(modem.registry.isEmpty());
    EXPECT_EQ(modem.portOpens, 0);
}

TEST_F(SysIniRulesTest, PortsThatCannotOpenPutTheKindsInForceBack)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=3\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\n"));
    SysIniRecord r;
    r.portsOpen = false;
    SysIniSnapshot s = snapshot();
    s.ChosenPorts = {7, 5};
    // The registration still counts as done. The chosen port 7 stays registered, and only the line
    // and handheld kinds are put back.
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    EXPECT_EQ(registryOf(r, QStringLiteral("ComPort1")), QStringLiteral("7"));
    // Four entries come from the registration itself. The fifth is SYSINIT.ini written once more
    // after the ports failed, with the kinds that were in force before.
    ASSERT_EQ(r.files.size(), 5);
    EXPECT_EQ(r.files[4].first, QStringLiteral("SYSINIT.ini"));
    EXPECT_EQ(valueOf(r.files[4].second, QStringLiteral("ﾗｲﾝCPU")), QStringLiteral("3"));
    EXPECT_EQ(valueOf(r.files[4].second, QStringLiteral("HHC種別")), QStringLiteral("3"));
}

TEST_F(SysIniRulesTest, PortsAreRegisteredAgainOnlyWhenASettingOfThemChanged)
{
    struct Case {
        const char* name;
        const char* lineCpu; // in force
        const char* kind;    // chosen
        const char* protocol;
        const char* hhc; // chosen on page 0
        std::array<int, 2> ports;
        int twoLines;
        bool changed;
    };
    // Each row is compared with what is in force: ports 3 and 5, one line, handheld kind 3. Lines
    // that use no serial port here, the networked kind 7 and kind 5 through another computer, are
    // no change. Two lines are one although the numbers stay, because the second port then serves
    // another purpose.
    const Case cases[] = {
        {"nothing changed", "4", "4", "0", "3", {3, 5}, 0, false},
        {"no line to a serial line", "3", "4", "0", "3", {3, 5}, 0, true},
        {"no line to a networked ZEDA line", "3", "7", "1", "3", {3, 5}, 0, false},
        {"no line to a line through another computer", "3", "5", "0", "3", {3, 5}, 0, false},
        {"the handheld now on its port", "4", "4", "0", "1", {3, 5}, 0, true},
        {"another line port", "4", "4", "0", "3", {3, 6}, 0, true},
        {"two lines now", "4", "4", "0", "3", {3, 5}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(QStringLiteral("[動作条件]\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\n検査ライン接続方式=0\nﾗｲﾝCPU=") +
             QString::fromLatin1(c.lineCpu) + u'\n');
        SysIniRecord r;
        SysIniSnapshot s = snapshot();
        s.lineKind = QString::fromLatin1(c.kind);
        s.protocol = QString::fromLatin1(c.protocol);
        s.hhcKind = QString::fromLatin1(c.hhc);
        s.ChosenPorts = c.ports;
        s.line[LoTwoLines].value = c.twoLines;
        // The plan is worked out apart from its application, so the decision about the ports can
        // be read before anything is done.
        const std::optional<SysIniPlan> plan = SysIni_Plan(s, recording(r));
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->PortsChanged, c.changed);
        // Unchanged and not fetched: the ports are left alone.
        if (!c.changed) {
            // Run only for unchanged rows, to show that the registry and the ports are left alone
            // and not merely that the flag is false.
            EXPECT_EQ(SysIni_Apply(s, *plan, recording(r)), RegisterResult::Done);
            EXPECT_EQ(r.portOpens, 0);
            EXPECT_EQ(registryOf(r, QStringLiteral("ComPort1")), QStringLiteral("(missing)"));
        }
    }
}

// Names in a master table of 各種マスター.mdb of the fixture's database folder.
void sysIniMasterNames(const QString& file, const QString& table, const QStringList& names)
{
    auto db = dao::Database::open(file);
    // The rows that came with the master are removed, so a test's list consists of the names it
    // gives and nothing else.
    db->execute(QStringLiteral("DELETE FROM ") + db->qualified(table));
    // The codes count up in the order of the names, and the names are bound as values, not put
    // into the statement.
    int code = 1;
    for (const QString& n : names)
        db->execute(QStringLiteral("INSERT INTO ") + db->qualified(table) +
                        QStringLiteral(" (\"コード\", \"名称\") VALUES (?, ?)"),
                    {QString::number(code++), n});
    db->close();
}

TEST_F(SysIniRulesTest, MasterListsShowWhatExistsAndWhatIsStoredAndMoveNamesWithoutCopies)
{
    // Empty files will do, since the list is made from the file names alone. 日産.v2.mdb shows that
    // the name ends at the first dot, not the last.
    for (const char* name : {"トヨタ.mdb", "日産.v2.mdb", "新規用.mdb", "旧ホイールベース表.mdb"})
        writeFile(path(QStringLiteral("database/車種/") + QString::fromUtf8(name)), "");
    const QString masters = path(QStringLiteral("database/各種マスター.mdb"));
    sysIniMasterNames(masters, QStringLiteral("M車名"), {QStringLiteral("トヨタ"), QStringLiteral("ホンダ")});
    sysIniMasterNames(masters, QStringLiteral("M車体形状"), {});
    sysIniMasterNames(masters, QStringLiteral("M支局名"), {QStringLiteral("品川"), QStringLiteral("練馬")});
    // The stored lists: a car-model master whose file is gone stays; text after the last ":" is none; a
    // name stored twice shows twice.
    load(
        QStringLiteral("[ﾏｽﾀｰ関係]\n使用車種DB=消えた:トヨタ:\n車名ﾘｽﾄ=ホンダ:ホンダ:\n支局ﾘｽﾄ=品川:練馬\n"));
    SysIniSnapshot s = snapshot();
    // Named up to the first "."; the template and the wheelbase tables never show.
    EXPECT_TRUE(s.masterList[0].contains(QStringLiteral("トヨタ")));
    EXPECT_TRUE(s.masterList[0].contains(QStringLiteral("日産")));
    EXPECT_FALSE(s.masterList[0].contains(QStringLiteral("新規用")));
    for (const QString& name : s.masterList[0])
        EXPECT_FALSE(name.contains(QStringLiteral("ホイールベース"))) << name.toStdString();
    // Each tab has its lists in a pair: tab 0 uses 0 and 1, tab 1 uses 2 and 3, tab 3 uses 6 and
    // 7. The even one is the left list with what exists, the odd one the right list with what is
    // chosen.
    EXPECT_EQ(s.masterList[1], (QStringList{QStringLiteral("消えた"), QStringLiteral("トヨタ")}));
    EXPECT_EQ(s.masterList[2], (QStringList{QStringLiteral("トヨタ"), QStringLiteral("ホンダ")}));
    EXPECT_EQ(s.masterList[3], (QStringList{QStringLiteral("ホンダ"), QStringLiteral("ホンダ")}));
    EXPECT_TRUE(s.masterList[4].isEmpty());
    // 練馬 is missing because the stored text has no colon after it. What follows the last colon is
    // not taken.
    EXPECT_EQ(s.masterList[7], QStringList{QStringLiteral("品川")});

    // The buttons work on the current inner tab; the notice names its list.
    Masters_TabChange(s, 1);
    EXPECT_EQ(s.masterNotice, QStringLiteral("      設定すると設定した車名しか選択できなくなります！"));
    Masters_Command(s, 0, {1, 0}); // トヨタ new, ホンダ there already: in the order of the left list
    EXPECT_EQ(s.masterList[3],
              (QStringList{QStringLiteral("ホンダ"), QStringLiteral("ホンダ"), QStringLiteral("トヨタ")}));
    // Command 1 moves the whole left list. Both names are already on the right, so the three rows
    // stay as they are.
    Masters_Command(s, 1, {});
    EXPECT_EQ(s.masterList[3].size(), 3);
    // Command 2 removes the marked rows by position. Rows 0 and 2 of ホンダ, ホンダ, トヨタ go, and the
    // middle one stays although it has the same name as the first.
    Masters_Command(s, 2, {0, 2});
    EXPECT_EQ(s.masterList[3], QStringList{QStringLiteral("ホンダ")});
    Masters_TabChange(s, 3);
    Masters_Command(s, 1, {});
    EXPECT_EQ(s.masterList[7], (QStringList{QStringLiteral("品川"), QStringLiteral("練馬")}));
    Masters_TabChange(s, 0);
    EXPECT_TRUE(s.masterNotice.isEmpty());
    // Command 3 empties the right list, which is why 使用車種DB is written without a name below.
    Masters_Command(s, 3, {});

    const QList<ini::ProfileKey> keys = Masters_Keys(s);
    EXPECT_EQ(keys.size(), 5);
    for (const ini::ProfileKey& k : keys)
        EXPECT_EQ(k.section, QStringLiteral("ﾏｽﾀｰ関係"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("使用住所DB")), QString());
    EXPECT_EQ(valueOf(keys, QStringLiteral("使用車種DB")), QString());
    EXPECT_EQ(valueOf(keys, QStringLiteral("車名ﾘｽﾄ")), QStringLiteral("ホンダ:"));
    EXPECT_EQ(valueOf(keys, QStringLiteral("形状ﾘｽﾄ")), QString());
    // Written with a colon after the last name as well, so that reading it again does not lose 練馬.
    EXPECT_EQ(valueOf(keys, QStringLiteral("支局ﾘｽﾄ")), QStringLiteral("品川:練馬:"));
    EXPECT_EQ(ColonList_Split(QString()), QStringList{});
    // Nothing stored: every master is searched (the loader lists them all), and the right list stays
    // empty, so that registering keeps it so.
    writeFile(path(QStringLiteral("db/車種/トヨタ.mdb")), "");
    load(QStringLiteral("[ﾏｽﾀｰ関係]\n"));
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("トヨタ:"));
    // The search list in the settings names all masters, but the page shows what is stored.
    // Showing the filled list would turn "all" into a fixed choice at the next registration.
    EXPECT_TRUE(snapshot().masterList[1].isEmpty());
    // Only the piece after the last colon is dropped; an empty one in the middle stays as an
    // entry.
    EXPECT_EQ(ColonList_Split(QStringLiteral("a::b:")), (QStringList{"a", "", "b"}));
}

TEST_F(SysIniRulesTest, MissingAddressDatabasesComeFromTheirTemplatesOrTheAddressTables)
{
    const QString folder = path(QStringLiteral("addr"));
    // The texts "template" and "mine" show later where a file came from: copied from the template
    // or left as it was.
    writeFile(folder + QStringLiteral("/住所/新規.mdb"), "template");
    writeFile(folder + QStringLiteral("/住所/関東.mdb"), "mine");
    // Two-digit city codes: the ten regions from 新規.mdb, the one there untouched.
    EXPECT_TRUE(AddressDb_Make(folder, 2).isEmpty());
    QFile kanto(folder + QStringLiteral("/住所/関東.mdb"));
    ASSERT_TRUE(kanto.open(QIODevice::ReadOnly));
    EXPECT_EQ(kanto.readAll(), QByteArray("mine"));
    QFile okinawa(folder + QStringLiteral("/住所/沖縄.mdb"));
    ASSERT_TRUE(okinawa.open(QIODevice::ReadOnly));
    EXPECT_EQ(okinawa.readAll(), QByteArray("template"));
    // The names with 新 in front belong to three-digit city codes and are not made for two digits.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/住所/新沖縄.mdb")));
    // Three digits: the "新" set too; without 新新規.mdb they get the address tables.
    EXPECT_TRUE(AddressDb_Make(folder, 3).isEmpty());
    auto db = dao::Database::open(folder + QStringLiteral("/住所/新北海道.mdb"), true);
    EXPECT_TRUE(db->tableNames().contains(QStringLiteral("M市区郡")));
    db->close();
    // A folder that cannot hold them is reported, file by file.
    writeFile(path(QStringLiteral("blocked")), "a file, not a folder");
    // The function returns one entry for each file it could not make, so an empty list means
    // success. Here a plain file stands where the folder should be, and all ten regions fail.
    EXPECT_EQ(AddressDb_Make(path(QStringLiteral("blocked")), 2).size(), 10);
}

TEST_F(SysIniRulesTest, RegistrationStoresTheListsAndCopiesMesinitForTheEcoExchange)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("CSVDataDir"), path(QStringLiteral("eco/")));
    load(QStringLiteral("[動作条件]\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=1\nCSV書出し=1\n[ﾏｽﾀｰ関係]\n支局ﾘｽﾄ=品川:\n"));
    // Same section and key with different values in the two files, so the later reading shows
    // whether the data folder's file replaced the one in the exchange folder.
    writeIni(dataFile(QStringLiteral("MESINIT.ini")), QStringLiteral("[ｽﾋﾟｰﾄﾞ]\nKEY=new\n"));
    writeIni(path(QStringLiteral("eco/MESINIT.ini")), QStringLiteral("[ｽﾋﾟｰﾄﾞ]\nKEY=old\n"));
    SysIniRecord r;
    SysIniContext c = context();
    c.CSVDataDir = path(QStringLiteral("eco/"));
    SysIniSnapshot s = filled(c);
    EXPECT_EQ(s.tool[TcEcoExchange].value, 1);
    EXPECT_TRUE(s.ecoDirEnabled);
    s.folder[3] = path(QStringLiteral("other"));
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    EXPECT_EQ(valueOf(r.files[0].second, QStringLiteral("支局ﾘｽﾄ")), QStringLiteral("品川:"));
    EXPECT_EQ(valueOf(r.files[0].second, QStringLiteral("CSV書出し")), QStringLiteral("1"));
    EXPECT_EQ(registryOf(r, QStringLiteral("CSVDataDir")), path(QStringLiteral("eco/")));
    // The other account's result folder is in use at once.
    EXPECT_EQ(registryOf(r, QStringLiteral("OtherUserLineTempRecvDir")), path(QStringLiteral("other")));
    // The registry keeps the folder as typed, without a separator; the path in use gets one.
    EXPECT_EQ(settings::paths().OtherUserLineTempRecvDir, path(QStringLiteral("other/")));
    EXPECT_EQ(
        readKey(path(QStringLiteral("eco/MESINIT.ini")), QStringLiteral("ｽﾋﾟｰﾄﾞ"), QStringLiteral("KEY")),
        QStringLiteral("new"));
    // The registration made the missing address databases on the disk, outside the recording sink.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("database/住所/九州.mdb"))));
}

TEST_F(SysIniRulesTest, ReadingToolsExcludeEachOtherAndOnlyTheToolInUseGetsItsFile)
{
    // The files of both tools exist from the start, but the first context does not name them. What
    // counts for the page is the context.
    writeFile(path(QStringLiteral("qr/LmQrReader")), "");
    writeFile(path(QStringLiteral("scan/CertScanReader")), "");
    load(QStringLiteral(
        "[動作条件]\nHHC種別=3\nQRリーダー連動=1\nスキャナー連動=1\n"
        "車検証読取ツール依頼者表示=1\n車両撮影=1\n車検証読取ツール中間ファイル出力先=D:\\Reader\\\n"
        "中間ﾌｧｲﾙ検索ｷｰ=1\n"));
    SysIniContext c = context();
    // Without the tools every box is locked and unticked.
    {
        SysIniSnapshot s = filled(c);
        EXPECT_EQ(s.tool[TcQrReader], (SysCheck{0, false}));
        EXPECT_EQ(s.tool[TcScanner], (SysCheck{0, false}));
        EXPECT_FALSE(s.photoFrameEnabled);
        EXPECT_TRUE(s.readerDir.isEmpty());
        EXPECT_EQ(valueOf(Tools_ReaderKeys(s), QStringLiteral("QRリーダー連動")), QStringLiteral("0"));
        // What the page cannot show goes back as loaded, for the day the tool is back.
        EXPECT_EQ(valueOf(Tools_ReaderKeys(s), QStringLiteral("車検証読取ツール依頼者表示")),
                  QStringLiteral("1"));
        // This key is not in the file above, so the 2 is what the loader gives for a missing one,
        // and it goes back unchanged.
        EXPECT_EQ(valueOf(Tools_ReaderKeys(s), QStringLiteral("車検証読取ツールコード使用")),
                  QStringLiteral("2"));
        EXPECT_EQ(valueOf(Tools_ReaderKeys(s), QStringLiteral("車検証読取ツール中間ファイル出力先")),
                  QStringLiteral("D:\\Reader\\"));
        EXPECT_TRUE(Tools_Files(s).isEmpty());
    }
    // The dealer link page cannot show the intermediate file's search key: it goes back as loaded.
    EXPECT_EQ(valueOf(Link_Keys(filled(c)), QStringLiteral("中間ﾌｧｲﾙ検索ｷｰ")), QStringLiteral("1"));
    c.QrToolDir = path(QStringLiteral("qr"));
    c.QrToolExe = path(QStringLiteral("qr/LmQrReader"));
    c.ScanToolDir = path(QStringLiteral("scan"));
    c.ScanToolExe = path(QStringLiteral("scan/CertScanReader"));
    c.ProgramFile = QStringLiteral("lumesta");
    SysIniSnapshot s = filled(c);
    // Both the QR reader and the scanner are stored as on. The QR reader's box is shown ticked.
    EXPECT_EQ(s.tool[TcQrReader], (SysCheck{1, true}));
    EXPECT_EQ(s.readerOption[0], 1);

    struct Case {
        int ticked;
        int qr, web, scan;
        bool options;
    };
    // One snapshot runs through all three, so every step starts with another tool ticked and shows
    // that it is taken away. The reader options are open only with the scanner.
    const Case cases[] = {
        {TcWebCamera, 0, 1, 0, false}, {TcScanner, 0, 0, 1, true}, {TcQrReader, 1, 0, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ticked);
        s.tool[size_t(k.ticked)].value = 1;
        Tools_CheckChange(s, k.ticked);
        EXPECT_EQ(s.tool[TcQrReader].value, k.qr);
        EXPECT_EQ(s.tool[TcWebCamera].value, k.web);
        EXPECT_EQ(s.tool[TcScanner].value, k.scan);
        EXPECT_EQ(s.readerOptionsEnabled, k.options);
    }
    // The QR reader writes CameraCtrl 0 and leaves the scanner's file alone.
    auto files = Tools_Files(s);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].first, path(QStringLiteral("qr/PROGRAM.ini")));
    EXPECT_EQ(valueOf(files[0].second, QStringLiteral("CameraCtrl")), QStringLiteral("0"));
    s.tool[TcWebCamera].value = 1;
    Tools_CheckChange(s, TcWebCamera);
    // The web camera uses the same file as the QR reader and differs in this one value.
    EXPECT_EQ(valueOf(Tools_Files(s)[0].second, QStringLiteral("CameraCtrl")), QStringLiteral("1"));
    // The scanner: its folder without the final separator in its own file, with it in SYSINIT.ini.
    s.tool[TcScanner].value = 1;
    Tools_CheckChange(s, TcScanner);
    Tools_ReaderDirLeave(s, QStringLiteral("  C:\\Reader\\Temp\\ "));
    files = Tools_Files(s);
    ASSERT_EQ(files.size(), 1);
    // The file follows the tool that is ticked now; PROGRAM.ini is no longer in the list.
    EXPECT_EQ(files[0].first, path(QStringLiteral("scan/INI/AppInfometion.ini")));
    EXPECT_EQ(valueOf(files[0].second, QStringLiteral("中間ファイルパス")),
              QStringLiteral("C:\\Reader\\Temp"));
    EXPECT_EQ(valueOf(files[0].second, QStringLiteral("LMパス")), path(QStringLiteral("program")));
    EXPECT_EQ(valueOf(files[0].second, QStringLiteral("LMファイル名")), QStringLiteral("lumesta"));
    EXPECT_EQ(valueOf(Tools_ReaderKeys(s), QStringLiteral("車検証読取ツール中間ファイル出力先")),
              QStringLiteral("C:\\Reader\\Temp\\"));
    // Unticking the scanner locks its options again; an emptied exchange folder is the data folder's ECO.
    s.tool[TcScanner].value = 0;
    Tools_CheckChange(s, TcScanner);
    EXPECT_FALSE(s.readerOptionsEnabled);
    EXPECT_TRUE(Tools_Files(s).isEmpty());
    Tools_EcoDirLeave(s, QStringLiteral("   "));
    EXPECT_EQ(s.ecoDir, path(QStringLiteral("data/ECO/")));
}

TEST_F(SysIniRulesTest, PortListsStartWithThePortsInUseAndAFetchListsTheUsableOnes)
{
    struct Case {
        std::array<int, 2> ports;
        QStringList line, second;
    };
    // Ports 3 and 5 appear in both lists. When both numbers are equal, neither list gets a row
    // beyond 未接続. With 0 and 2, the 2 is added to the second list only. The chosen numbers are
    // kept in all three cases.
    const Case cases[] = {
        {{3, 5}, {"0;未接続", "3;3", "5;5"}, {"0;未接続", "3;3", "5;5"}},
        {{4, 4}, {"0;未接続"}, {"0;未接続"}},
        {{0, 2}, {"0;未接続"}, {"0;未接続", "2;2"}},
    };
    // With the modem box ticked nothing is fetched at opening, whatever the line.
    load(QStringLiteral("[動作条件]\nHHC種別=1\nﾓﾃﾞﾑ搭載機種=1\n検査ライン接続方式=0\n"));
    for (const Case& k : cases) {
        SysIniContext c = context();
        c.ComPortNo = k.ports;
        const SysIniSnapshot s = filled(c);
        EXPECT_EQ(s.portRows[0], k.line);
        EXPECT_EQ(s.portRows[1], k.second);
        EXPECT_EQ(s.ChosenPorts, k.ports);
        EXPECT_FALSE(s.portLists); // the modem box: number boxes only
        EXPECT_FALSE(s.fetchEnabled);
    }
    for (const MessageRequest& m : prompter.asked)
        EXPECT_NE(m.title, QStringLiteral("通信ポート№リスト更新"));

    // Without a modem and a serial line, the opening asks; No leaves the lists as filled.
    load(QStringLiteral("[動作条件]\nHHC種別=3\nﾓﾃﾞﾑ搭載機種=0\n検査ライン接続方式=0\nﾗｲﾝCPU=4\n"));
    SysIniContext c = context();
    // Only ports 1 and 9 answer as usable. 3 and 5, which the program holds itself, do not, and
    // still have to be in the list after the fetch.
    c.portUsable = [](int n) { return n == 1 || n == 9; };
    prompter.answer(AnsNo);
    SysIniSnapshot s = filled(c);
    EXPECT_EQ(prompter.last().title, QStringLiteral("通信ポート№リスト更新"));
    EXPECT_EQ(s.portRows[0], (QStringList{"0;未接続", "3;3", "5;5"}));
    EXPECT_FALSE(s.PortsFetched);
    EXPECT_TRUE(s.portLists);
    EXPECT_TRUE(s.fetchEnabled);
    EXPECT_TRUE(s.blinkTimer);
    // Each tick turns the alert over, which makes the fetch button blink until the ports have been
    // fetched.
    Ports_Blink(s);
    EXPECT_TRUE(s.fetchAlert);
    Ports_Blink(s);
    EXPECT_FALSE(s.fetchAlert);
    // Yes: 0 first, the held ports untested, the usable ones, in ascending order.
    prompter.answer(AnsYes);
    Ports_Fetch(s);
    EXPECT_EQ(s.portRows[0], (QStringList{"0;未接続", "1;1", "3;3", "5;5", "9;9"}));
    EXPECT_EQ(s.portRows[1], s.portRows[0]);
    EXPECT_TRUE(s.PortsFetched);
    EXPECT_FALSE(s.blinkTimer);
    // A tick that comes after the fetch must not light the alert again, and showing the line page
    // does not start the timer either.
    Ports_Blink(s);
    EXPECT_FALSE(s.fetchAlert);
    Ports_PageShown(s, 4);
    EXPECT_FALSE(s.blinkTimer);
    // Ticking the modem box: the number boxes, the panel and the button off.
    Ports_Chosen(s, 0, 9);
    s.line[LoModem].value = 1;
    Line_OptionChange(s, LoModem);
    EXPECT_FALSE(s.portLists);
    EXPECT_FALSE(s.fetchEnabled);
    // The chosen port passes from the list to the number box and is not lost by the change.
    EXPECT_EQ(s.ChosenPorts[0], 9);
    // TCP/IP with no handheld needs no port: the modem box is locked and cleared.
    s.line[LoModem].value = 0;
    s.protocol = QStringLiteral("1");
    Line_ProtocolChange(s);
    EXPECT_FALSE(s.portLists);
    EXPECT_EQ(s.line[LoModem], (SysCheck{0, false}));
}

TEST_F(SysIniRulesTest, APortDeviceMappedByHandCountsWhenItIsThere)
{
    int master = -1, slave = -1;
    char name[256] = {};
    // A pseudo terminal gives a real terminal device without any hardware. Its slave end is
    // entered as the device of port 7, while port 8 gets a path that does not exist.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice7"),
                          QString::fromLocal8Bit(name));
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice8"),
                          path(QStringLiteral("gone")));
    EXPECT_TRUE(Port_Usable(7));
    EXPECT_FALSE(Port_Usable(8));
    ::close(slave);
    ::close(master);
}

TEST_F(SysIniRulesTest, TheLineComputersFolderMustHoldItsMesinit)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"),
                          path(QStringLiteral("pc/")));
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    SysIniSnapshot s = snapshot();
    // Kept because a refused choice goes back to the folder at opening, not to the one accepted in
    // between.
    const QString atOpen = s.folder[2];
    // An empty file will do; only its presence is checked.
    writeFile(path(QStringLiteral("line/MESINIT.ini")), "");
    const auto exists = [](const QString& f) { return QFileInfo::exists(f); };
    Line_ComputerBrowsed(s, path(QStringLiteral("line/")), exists);
    EXPECT_EQ(s.folder[2], path(QStringLiteral("line/")));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // A folder without the file and an empty choice are treated alike: both get the message and
    // the folder at opening.
    for (const QString& chosen : {path(QStringLiteral("empty/")), QString()}) {
        prompter.asked.clear();
        Line_ComputerBrowsed(s, chosen, exists);
        EXPECT_EQ(prompter.last().title, QStringLiteral("他端末の計測設定ファイル位置指定エラー！"));
        EXPECT_EQ(s.folder[2], atOpen);
    }
}

TEST_F(SysIniRulesTest, ARefusedBackupDestinationStopsTheRegistrationAgain)
{
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    SysIniRecord r;
    SysIniSnapshot s = snapshot();
    // Typed as the data folder itself (any case): refused when left, the box keeps the text.
    const QString source = s.BackupSources[1];
    Backup_Leave(s, 1, source.toUpper(), FolderProbe::program());
    // Unlike a destination that cannot be written, this one stays in the box. The registration
    // therefore has to check it again, which is what follows.
    EXPECT_EQ(s.backupPath[1], source.toUpper());
    s.page = 0;
    prompter.asked.clear();
    EXPECT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Refused);
    EXPECT_EQ(prompter.last().title, QStringLiteral("バックアップ先パス指定エラー！"));
    EXPECT_EQ(s.page, 5);
    // The index in the focus is that of the box, here the destination for the settings files.
    EXPECT_EQ(s.request.focus, (Control<SysIniControl>{SysIniControl::ImText6, 1}));
    EXPECT_TRUE(r.files.isEmpty());
    EXPECT_TRUE(r.registry.isEmpty());
}

// The branch master with a few rows of the regions the orders name.
TEST_F(SysIniRulesTest, AReservationCountOutsideTheBoxIsNamedAndTheLinkPageCautionsAProductsLink)
{
    load(QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n"));
    // Only names the allowed range; no snapshot is passed, so no count is changed by it.
    ReserveCount_OutOfRange();
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("検査ライン最大予約台数|最大予約台数の設定範囲は20～250です｡")});

    const QString caution = QStringLiteral("ﾄﾖﾀ 連動設定|ここは ﾄﾖﾀ と連動させるための設定です｡\r\n") +
                            QStringLiteral("設定値を変更すると連動できなくなる可能性があります｡\r\n") +
                            QStringLiteral("変更する場合は現在の設定値を必ず控えておいて下さい｡");
    struct Case {
        const char* name;
        int page;
        QString linkCode;
        int cpuKind;
        bool product;
        QStringList told;
    };
    // The first row meets every condition for the caution. Each of the others breaks exactly one
    // of them: the page, the link code, the link system kind or the product mode.
    const Case cases[] = {
        {"the link page of a product with its link", 3, QStringLiteral("28"), 1, true, {caution}},
        {"another page", 2, QStringLiteral("28"), 1, true, {}},
        {"no link chosen", 3, QString(), 1, true, {}},
        {"no link system kind", 3, QStringLiteral("28"), 0, true, {}},
        {"not the product", 3, QStringLiteral("28"), 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SysIniSnapshot s = snapshot();
        s.linkCode = c.linkCode;
        s.LinkCpuKind = c.cpuKind;
        s.LinkSystemName = QStringLiteral("ﾄﾖﾀ");
        s.ctx.ProductMode = c.product;
        prompter.asked.clear();
        LinkPage_Caution(s, c.page);
        EXPECT_EQ(prompter.titledTexts(), c.told);
    }
}

TEST_F(SysIniRulesTest, ARegistrationThatSetsAnotherDatabaseFolderWorksInItFromThen)
{
    load(QStringLiteral("[動作条件]\nHHC種別=3\n"));
    const QString shared = path(QStringLiteral("shared"));
    QDir().mkpath(shared);
    // Real masters are needed here, because after the registration the store opens its databases
    // in this folder.
    schema::Schema_CreateMasters(shared);
    writeFile(shared + QStringLiteral("/インデックス.mdb"), "");
    // The folder in use is held in two places, the paths of the settings and the state of the
    // store. Both start at the old one, so that a change of only one of them would be noticed.
    settings::paths().DataBaseDir = path(QStringLiteral("database"));
    storeState().DataBaseDir = path(QStringLiteral("database"));
    SysIniRecord r;
    r.present = {shared + QStringLiteral("/インデックス.mdb"), shared + QStringLiteral("/車種"),
                 shared + QStringLiteral("/住所")};
    SysIniSnapshot s = snapshot();
    s.share.value = 1;
    Share_Change(s);

    // Refused: the folder in use stays.
    s.sharedDbText = path(QStringLiteral("elsewhere/"));
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Refused);
    // The refused attempt comes first: the folder may change only once the registration has gone
    // through.
    EXPECT_EQ(settings::paths().DataBaseDir, path(QStringLiteral("database")));
    EXPECT_EQ(storeState().DataBaseDir, path(QStringLiteral("database")));

    s.sharedDbText = shared + u'/';
    ASSERT_EQ(SysIni_Register(s, recording(r)), RegisterResult::Done);
    EXPECT_EQ(registryOf(r, QStringLiteral("DataBaseDir")), shared);
    // The text was typed with a final separator; the registry and both places in memory hold the
    // folder without it.
    EXPECT_EQ(settings::paths().DataBaseDir, shared);
    EXPECT_EQ(storeState().DataBaseDir, shared) << "the store opens its databases there";
}

class BranchOrderTest : public SetupTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the master below is created under its folder.
        SetupTest::SetUp();
        schema::Schema_CreateMasters(path(QStringLiteral("db")));
        auto db = dao::Database::open(path(QStringLiteral("db/各種マスター.mdb")));
        db->execute(QStringLiteral("DELETE FROM ") + db->qualified(QStringLiteral("M支局名")));
        // All rows start at priority 50, so any order found later comes from the renumbering
        // alone. The first two digits of a code are the prefix by which the regions are chosen.
        const std::pair<const char*, const char*> rows[] = {
            {"1101", "札幌"},   {"4301", "品川"}, {"9101", "福岡"},     {"9301", "熊本"},
            {"9701", "鹿児島"}, {"9901", "沖縄"}, {"9999", "中古新規"}, {"9801", "その他"}};
        for (const auto& [code, name] : rows)
            db->execute(QStringLiteral("INSERT INTO ") + db->qualified(QStringLiteral("M支局名")) +
                            QStringLiteral(" (\"コード\", \"名称\", \"優先度\") VALUES (?, ?, ?)"),
                        {QString::fromUtf8(code), QString::fromUtf8(name), 50});
        db->close();
    }
    // Reads the rows sorted by priority and gives each as code=priority, so one comparison covers
    // both the order and the numbers.
    QStringList order()
    {
        auto db = dao::Database::open(path(QStringLiteral("db/各種マスター.mdb")), true);
        dao::Recordset rs =
            db->openRecordset(QStringLiteral("M支局名"), dao::dbReadOnly, {}, QStringLiteral("優先度"));
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(QStringLiteral("コード")).toString() + u'=' +
                       rs.value(QStringLiteral("優先度")).toString();
        rs.close();
        db->close();
        return out;
    }
};

TEST_F(BranchOrderTest, OkinawaPutsItsPrefixesFirstThenTheUsedEntryThenTheRest)
{
    // The prefixes are in the order in which they are numbered: 99 first, then from 97 down to 91.
    // 98 is not among them.
    EXPECT_EQ(BranchRegion_Prefixes(QStringLiteral("9")),
              (QStringList{"99", "97", "96", "95", "94", "93", "92", "91"}));
    EXPECT_TRUE(BranchRegion_Prefixes(QStringLiteral("x")).isEmpty());
    // Jurisdiction 3 changed to 9, answered Yes.
    prompter.answer(AnsYes);
    BranchOrder_Step(QStringLiteral("9"), 3, true, dataFile(QStringLiteral("SYSINIT.ini")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("支局名リスト並び替え確認"));
    // 9901, 9701, 9301 and 9101 follow the prefixes and get 1 to 4. 9999, the entry for used cars,
    // also begins with 99 but is held back until 5. The rest follows by code, 9801 included
    // because 98 is no prefix of this region.
    EXPECT_EQ(order(),
              (QStringList{"9901=1", "9701=2", "9301=3", "9101=4", "9999=5", "1101=6", "4301=7", "9801=8"}));

    // No keeps the order.
    prompter.answer(AnsNo);
    BranchOrder_Step(QStringLiteral("3"), 9, true, dataFile(QStringLiteral("SYSINIT.ini")));
    EXPECT_EQ(order().first(), QStringLiteral("9901=1"));
}

TEST_F(BranchOrderTest, AFailureInThePassesLeavesEveryPriorityAsItWas)
{
    {
        auto db = dao::Database::open(path(QStringLiteral("db/各種マスター.mdb")));
        // The trigger stops the update as soon as 9301 is to get a priority above 0. By the order
        // of the prefixes 9901 and 9701 come before it, so the failure falls in the middle of the
        // work.
        db->execute(QStringLiteral(
            "CREATE TRIGGER fail_midway BEFORE UPDATE ON \"M支局名\" WHEN NEW.\"コード\" = '9301' "
            "AND NEW.\"優先度\" > 0 BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        db->close();
    }
    // Taken after the trigger was added and before the renumbering, as the state that must be
    // found again.
    const QStringList before = order();
    EXPECT_FALSE(BranchPriority_Renumber(QStringLiteral("9")));
    EXPECT_EQ(prompter.last().text, QStringLiteral("並び替え中にエラーが発生しました｡"));
    // The rows already renumbered before the failure have their old priorities back too: the
    // passes count as one change, kept whole or not at all.
    EXPECT_EQ(order(), before);
}

} // namespace
} // namespace lm::test::sysini_test
