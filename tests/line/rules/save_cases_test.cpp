// The table of save cases of the line link (tests/support/save_cases.h), on a networked line and a job of
// the board. A result received from the line writes its measurements and marks: every other column of the
// job's rows keeps what a second writer changed just before it arrived (the columns a result writes are
// those it writes on a twin job left alone). A reservation marks the board row: a second writer changing
// every column of the job's rows while its question is open keeps every change but the reservation's own
// bits.
#include "line/line_fixture.h"

#include "line/line_files.h"
#include "line/line_reserve.h"
#include "print/marks.h"
#include "support/late_commit.h"
#include "support/save_cases.h"

namespace lm::test::line_save_cases_test
{
namespace
{

using namespace line;

const QString LinkedCar = QStringLiteral("品川　　 300 さ 1234");
const QString LinkedCarNo = QStringLiteral("3001234007");
const QString TwinCar = QStringLiteral("品川　　 300 さ 1235");
const QString TwinNo = QStringLiteral("3001235008");

class LineSaveCasesTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(LinkedCar, 7);
        addJob(TwinCar, 8);
    }
    JobRows other;
    QStringList resultColumns; // "table.column" a result writes, as on the twin

    static QStringList words()
    {
        return {QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.進捗状況2")};
    }
    bool reserve(const QString& car) { return MeasReserve_Start(link, car, true, true); }

    // ---- a result received ----
    void openResult()
    {
        // The twin: reserved, its rows changed twice over (so that no value it holds is one a result
        // brings), its result taken: the columns that then differ are the ones a result writes.
        ASSERT_TRUE(reserve(TwinCar));
        JobRows_ChangeEverything(TwinCar, 1, words());
        const JobRows before = JobRows_ChangeEverything(TwinCar, 1, words());
        writeFile(fa() + TwinNo, resultFrame(TwinCar, 8));
        ASSERT_EQ(Line_FileWatch(link), 1);
        resultColumns = JobRows_Lost(before, TwinCar);
        twinAfter = JobRows_Stored(TwinCar);
        ASSERT_FALSE(resultColumns.isEmpty());
        ASSERT_TRUE(reserve(LinkedCar));
    }
    JobRows twinAfter;
    // "table.column" → value of the job's rows.
    static QHash<QString, QVariant> valuesOf(const JobRows& r)
    {
        QHash<QString, QVariant> out;
        const auto add = [&](const QString& table, const RowValues& values) {
            for (const auto& [column, value] : values)
                out.insert(table + u'.' + column, value);
        };
        add(QStringLiteral("Fインデックス"), Row_ValuesOf(r.index, JobRow<IndexRec>::fields()));
        add(QStringLiteral("F顧客"), Row_ValuesOf(r.customer, JobRow<KokyakuRec>::fields()));
        add(QStringLiteral("F車両"), Row_ValuesOf(r.vehicle, JobRow<SharyoRec>::fields()));
        add(QStringLiteral("F車種"), Row_ValuesOf(r.model, JobRow<ShashuRec>::fields()));
        add(QStringLiteral("F検査"), Row_ValuesOf(r.kensa, JobRow<KensaRec>::fields()));
        return out;
    }
    // A column the result changed on the twin is its own; so is one that holds what it brought the twin
    // (a value the twin happened to hold already).
    // The second writer's change of every column of the visit's inspection row but the keys, as one
    // statement, and the rows as it leaves them.
    QString inspectionChange()
    {
        JobRows r = JobRows_Stored(LinkedCar);
        r.kensa = Row_Perturb(r.kensa, JobRow<KensaRec>::fields());
        QStringList sets;
        for (const auto& [column, value] : Row_ValuesOf(r.kensa, JobRow<KensaRec>::fields())) {
            if (column == QStringLiteral("車両ID") || column == QStringLiteral("入庫回数"))
                continue;
            QString literal;
            switch (value.typeId()) {
            case QMetaType::QString:
                literal = u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                literal = u'\'' + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + u'\'';
                break;
            case QMetaType::UnknownType:
                literal = QStringLiteral("NULL");
                break;
            default:
                literal = value.toString();
            }
            if (value.isNull())
                literal = QStringLiteral("NULL");
            sets << u'[' + column + QStringLiteral("] = ") + literal;
        }
        other = r;
        // The twin's row is done with: the statement needs no key (the key's stored form is the accessor's).
        return QStringLiteral("UPDATE F検査 SET ") + sets.join(QStringLiteral(", "));
    }
    // The result arrives while the second writer commits its change of the inspection row: the handler
    // reads the rows before that commit and writes after it.
    DbResult receiveWhileCommitted()
    {
        writeFile(fa() + LinkedCarNo, resultFrame(LinkedCar, 7));
        storeState().workspace.reset();
        dao::Workspace::setBusyTimeoutMs(10000);
        const QString sql = inspectionChange();
        LateCommit late(dbFile(dbname::Index), sql);
        const int taken = Line_FileWatch(link);
        late.join();
        EXPECT_TRUE(late.committed());
        return taken == 1 ? DbOk : DbNotFound;
    }
    QStringList resultLost()
    {
        const QHash<QString, QVariant> now = valuesOf(JobRows_Stored(LinkedCar)), twin = valuesOf(twinAfter);
        QStringList lost;
        for (const QString& c : JobRows_Lost(other, LinkedCar, 1, resultColumns))
            if (!Row_SameValue(now.value(c), twin.value(c)))
                lost << c;
        return lost;
    }

    // ---- the reservation's marks ----
    void armOther()
    {
        prompter.onAsk = [this](const MessageRequest&) {
            prompter.onAsk = nullptr;
            other = JobRows_ChangeEverything(LinkedCar, 1, words());
        };
    }
    QStringList marksLost()
    {
        QStringList lost = JobRows_Lost(other, LinkedCar, 1,
                                        words() + QStringList{QStringLiteral("Fインデックス.汎用フラグ1")});
        const JobRows now = JobRows_Stored(LinkedCar);
        if ((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) &
            ~print::prog1::LineReservations)
            lost << QStringLiteral("Fインデックス.進捗状況1: a bit not the reservation's");
        if ((uint32_t(now.index.進捗状況2) ^ uint32_t(other.index.進捗状況2)) &
            ~(print::prog2::OnLine2 | print::prog2::SideSlipDiagnosis))
            lost << QStringLiteral("Fインデックス.進捗状況2: a bit not the reservation's");
        if ((uint32_t(now.index.汎用フラグ1) ^ uint32_t(other.index.汎用フラグ1)) &
            ~print::general1::SmokeNumeric)
            lost << QStringLiteral("Fインデックス.汎用フラグ1: a bit not the reservation's");
        if (!prompter.onAsk && (uint32_t(now.index.進捗状況1) & print::prog1::LineReservations) == 0)
            lost << QStringLiteral("no reservation mark");
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Line_FrameHandle",
             .screen = "line link: a completion result received",
             .open = [this] { openResult(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(LinkedCar, 1, words()); },
             .run = [this](bool) { return receiveWhileCommitted(); },
             .check = [this](bool) { return resultLost(); },
             .received = true},
            {.save = "Reserve_MarksWrite",
             .screen = "line link: a completion reservation",
             .open = [] {},
             .meanwhile = [this] { armOther(); },
             .run = [this](bool) { return reserve(LinkedCar) ? DbOk : DbNotFound; },
             .check = [this](bool) { return marksLost(); },
             .writes = "the reservation's marks of 進捗状況1 and 2 and the smoke bit of 汎用フラグ1"},
        };
    }
};

TEST_F(LineSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::line_save_cases_test
