#pragma once
// The monthly report over month files in a folder of the test: reporting months starting on day 1 (or
// the day a test sets), the scripted prompter, and helpers that write and read the files.

#include "certificate/report/report_screen.h"
#include "platform/vb/vb.h"
#include "print/print_fixture.h"
#include "settings/prtinit_keys.h"

#include <QDir>

namespace lm::test
{

class ReportTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        setPrompter(&prompter);
        settings::paths().HotekiReportDir = path(QStringLiteral("report"));
        QDir().mkpath(settings::paths().HotekiReportDir);
        settings::PrtIniSettings& prt = settings::prtIni();
        prt.PrtIniKey2 = settings::prtinit::kPrtIniKey2List.split(u':', Qt::SkipEmptyParts);
        prt.cond2 = settings::SectionValues(69);
        setStartDay(1);
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        PrintFixture::TearDown();
    }
    void setStartDay(int day) { settings::prtIni().cond2.I[settings::prtinit::c2::kMonthStartDay] = day; }

    QString monthFile(const QString& yymm) const
    {
        return settings::paths().HotekiReportDir + QStringLiteral("/保適実績(%1).dat").arg(yymm);
    }
    // A month file whose counts are given as (class, record column, value).
    void writeMonth(const QString& yymm, const QDate& start, const QVector<std::tuple<int, int, int>>& counts)
    {
        print::HotekiJissekiRecord r;
        r.PeriodStart = vb::toSerial(start);
        for (const auto& [c, column, v] : counts)
            r.count[size_t(c)][size_t(column)] = qint16(v);
        writeFile(monthFile(yymm), r.toBytes());
    }
    print::HotekiJissekiRecord readMonth(const QString& yymm) const
    {
        return print::HotekiJissekiRecord::fromBytes(readFile(monthFile(yymm)));
    }
    QStringList files() const
    {
        return QDir(settings::paths().HotekiReportDir).entryList({QStringLiteral("*.dat")}, QDir::Files);
    }
    certificate::ReportSnapshot open(const QDate& today)
    {
        env::setNow(QDateTime(today, QTime(10, 0)));
        certificate::ReportSnapshot s;
        certificate::Report_Open(s, today);
        return s;
    }
    // The messages shown, as "title|text".
    QStringList messages() const { return prompter.titledTexts(); }
};

} // namespace lm::test
