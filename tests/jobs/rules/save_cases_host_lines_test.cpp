// The table of save cases of the record sheet's 戻る after the dealer host refreshed the work lines
// (tests/support/save_cases.h): the lines as stored before the refresh are put back over what the refresh
// wrote; a line another workstation changed meanwhile stays, a line of the refresh it changed included.
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_save.h"
#include "store/step_bits.h"
#include "support/save_cases.h"

namespace lm::test::sheet_host_lines_save_cases_test
{
namespace
{

using namespace seibi;

class HostLinesSaveCasesTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        styleFiles(QStringLiteral("乗用"), QStringLiteral("(2007)"), 82);
    }
    void TearDown() override
    {
        sessions.clear();
        SheetTest::TearDown();
    }
    std::vector<std::unique_ptr<SheetSession>> sessions;
    SheetSession* x = nullptr;
    SagyoRec before, refreshed, other;

    static void line(SagyoRec& r, int i, const QString& code, const QString& name)
    {
        r.区分[size_t(i)] = QStringLiteral("A");
        r.コード[size_t(i)] = code;
        r.処置[size_t(i)] = QStringLiteral(" ");
        r.指示名[size_t(i)] = name;
    }
    static void store(SagyoRec r)
    {
        r.車両ID = CarA;
        r.入庫回数 = 1;
        EXPECT_EQ(Writes_InTransactionQuiet([&] { JobRow_Write(r); }), DbOk);
        AllDB_Close();
    }
    static SagyoRec stored()
    {
        SagyoRec r;
        r.車両ID = CarA;
        r.入庫回数 = 1;
        JobRow_ReadInto(r);
        AllDB_Close();
        return r;
    }
    // The sheet opened on two work lines; the host's refresh then replaced the first and added a third
    // (as the refresh writes them, before the sheet shows them).
    void openRefreshed()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        addJob(0, steps::prog1::Registered | steps::prog1::Instructions);
        before = SagyoRec{};
        line(before, 0, QStringLiteral("A01"), QStringLiteral("前の指示"));
        line(before, 1, QStringLiteral("A02"), QStringLiteral("二番目の指示"));
        store(before);
        sessions.push_back(std::make_unique<SheetSession>(session(ModeSiji)));
        x = sessions.back().get();
        ASSERT_TRUE(Sheet_Open(*x, context()));
        refreshed = before;
        line(refreshed, 0, QStringLiteral("H01"), QStringLiteral("ホストの指示"));
        line(refreshed, 2, QStringLiteral("H03"), QStringLiteral("ホストの追加"));
        store(refreshed);
        x->s.storedSagyo = before;
        x->s.storedSagyo.車両ID = CarA;
        x->s.storedSagyo.入庫回数 = 1;
        x->s.openedSagyo = stored();
        x->s.Aux_SijiNew = -1;
    }
    // Another workstation changes the second line (one the refresh left alone), or the first.
    void changeLine(int i)
    {
        other = stored();
        other.指示名[size_t(i)] = QStringLiteral("他端末の指示");
        store(other);
    }
    // The lines by their code (the merge keeps lines by identity, not by place): A01 as before the
    // refresh, A02 with the other's change, nothing of the host's.
    QStringList linesLost()
    {
        const SagyoRec now = stored();
        QMap<QString, QString> byCode;
        for (int i = 0; i < LineCount; ++i)
            if (!now.コード[size_t(i)].trimmed().isEmpty())
                byCode[now.コード[size_t(i)].trimmed()] = now.指示名[size_t(i)].trimmed();
        QStringList lost;
        if (byCode.value(QStringLiteral("A01")) != QStringLiteral("前の指示"))
            lost << QStringLiteral("A01 not as before the refresh: ") + byCode.value(QStringLiteral("A01"));
        if (byCode.value(QStringLiteral("A02")) != other.指示名[1].trimmed())
            lost << QStringLiteral("A02 lost the other's change: ") + byCode.value(QStringLiteral("A02"));
        for (const QString& host : {QStringLiteral("H01"), QStringLiteral("H03")})
            if (byCode.contains(host))
                lost << host + QStringLiteral(" of the refresh stays");
        if (byCode.size() != 2)
            lost << QStringLiteral("lines: ") + QStringList(byCode.keys()).join(u',');
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Sheet_RestoreHostLines",
             .screen = "record sheet: 戻る after the host refreshed the work lines",
             .open = [this] { openRefreshed(); },
             .meanwhile = [this] { changeLine(1); },
             .run =
                 [this](bool) {
                     Sheet_RestoreHostLines(x->s);
                     return DbOk;
                 },
             .check = [this](bool) { return linesLost(); },
             .writes = "the work lines as stored before the refresh"},
            {.save = "Sheet_RestoreHostLines",
             .screen = "record sheet: 戻る after the host refreshed a line another workstation changed since",
             .open = [this] { openRefreshed(); },
             .meanwhile = [this] { changeLine(0); },
             .run =
                 [this](bool) {
                     Sheet_RestoreHostLines(x->s);
                     return DbOk;
                 },
             // The line the other changed stays as it left it; the rest goes back as before the refresh.
             .check =
                 [this](bool) {
                     const SagyoRec now = stored();
                     QStringList lines;
                     for (int i = 0; i < LineCount; ++i)
                         if (!now.コード[size_t(i)].trimmed().isEmpty())
                             lines << now.コード[size_t(i)].trimmed() + u' ' +
                                          now.指示名[size_t(i)].trimmed();
                     lines.sort();
                     const QStringList expected{QStringLiteral("A01 前の指示"),
                                                QStringLiteral("A02 二番目の指示"),
                                                QStringLiteral("H01 他端末の指示")};
                     return lines == expected ? QStringList() : QStringList{lines.join(u',')};
                 },
             .writes = "the lines as before the refresh, the other's line kept"},
        };
    }
};

TEST_F(HostLinesSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::sheet_host_lines_save_cases_test
