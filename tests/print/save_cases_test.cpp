// The table of save cases of the month's certificate issue file (tests/support/save_cases.h), shared by
// every workstation that issues: a count added on the record as the file holds it now. A second writer
// counts in every cell meanwhile (and leaves bytes past the record): the count added lands beside every
// count of the other's, and nothing past the record changes.
#include "platform/codepage/codepage.h"
#include "print/hoteki_issue.h"
#include "print/layout_file.h"
#include "print_fixture.h"
#include "support/save_cases.h"

#include <QFile>

namespace lm::test::issue_file_save_cases_test
{
namespace
{

using namespace print;

class IssueFileSaveCasesTest : public PrintFixture
{
protected:
    QString file() const { return tmp.path() + QStringLiteral("/jisseki.dat"); }
    const double period = 45292; // 2024-01-01
    HotekiJissekiRecord other;
    const QByteArray tail = QByteArray("past the record", 15);

    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void openFile()
    {
        HotekiJissekiRecord r;
        r.PeriodStart = period;
        r.count[2][1] = 4;
        write(file(), r.toBytes() + tail);
    }
    // The second writer: one more in every cell, as the file holds it.
    void otherCounts()
    {
        const QByteArray now = bytesOf(file());
        other = HotekiJissekiRecord::fromBytes(now);
        for (auto& row : other.count)
            for (qint16& c : row)
                ++c;
        write(file(), other.toBytes() + now.mid(other.toBytes().size()));
    }
    QStringList countsLost()
    {
        const QByteArray now = bytesOf(file());
        const HotekiJissekiRecord r = HotekiJissekiRecord::fromBytes(now);
        QStringList lost;
        for (int i = 0; i < 13; ++i)
            for (int j = 0; j < 5; ++j)
                if (r.count[size_t(i)][size_t(j)] !=
                    other.count[size_t(i)][size_t(j)] + (i == 2 && j == 1 ? 1 : 0))
                    lost
                        << QStringLiteral("count %1/%2: %3").arg(i).arg(j).arg(r.count[size_t(i)][size_t(j)]);
        if (!now.endsWith(tail))
            lost << QStringLiteral("the bytes past the record");
        return lost;
    }

    // ---- a layout file extended at run time (an item it lacks added), shared ----
    const QString layout = QStringLiteral("記録簿");
    const QString added = QStringLiteral("点検者                  , 9,   11.5,  388.4");
    QByteArray otherLayout;
    void openLayout()
    {
        print::loadedLayout().reset();
        write(print::layoutFilePath(layout),
              cp932::encode(QStringLiteral("乗車定員文字            ,10,    250,  313.5\r\n"
                                           "定常騒音(斜線1)         , 9,   10.0,   20.0\r\n")));
        print::Layout_Load(layout, false);
    }
    // The second writer: an item moved and another added, since this workstation loaded the file.
    void layoutOther()
    {
        otherLayout = cp932::encode(QStringLiteral("乗車定員文字            ,10,    260,  313.5\r\n"
                                                   "定常騒音(斜線1)         , 9,   10.0,   20.0\r\n"
                                                   "他端末の項目            , 9,   30.0,   40.0\r\n"));
        write(print::layoutFilePath(layout), otherLayout);
    }
    QStringList layoutLost()
    {
        const QByteArray now = bytesOf(print::layoutFilePath(layout));
        return now == otherLayout + cp932::encode(added + QStringLiteral("\r\n"))
                   ? QStringList()
                   : QStringList{QStringLiteral("the layout is not the other's with the item added: ") +
                                 cp932::decode(now)};
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "HotekiJisseki_Change",
             .screen = "certificate issue: the month's count of the kind issued",
             .open = [this] { openFile(); },
             .meanwhile = [this] { otherCounts(); },
             .run =
                 [this](bool) {
                     HotekiJisseki_Change(file(), period, [](HotekiJissekiRecord& r) { ++r.count[2][1]; });
                     return DbOk;
                 },
             .check = [this](bool) { return countsLost(); },
             .writes = "one count more, on the record as the file holds it now"},
            {.save = "Layout_Rewrite",
             .screen = "a print adding an item its layout lacks",
             .open = [this] { openLayout(); },
             .meanwhile = [this] { layoutOther(); },
             .run =
                 [this](bool) {
                     return print::Layout_AddItems(layout, QStringLiteral("点検者"), {added}) ? DbOk
                                                                                              : DbNotFound;
                 },
             .check = [this](bool) { return layoutLost(); },
             .writes = "the item's line, added to the lines the file holds now"},
        };
    }
};

TEST_F(IssueFileSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::issue_file_save_cases_test
