#pragma once
// Insurance-master tests: the certificate-screen set-up (job databases, the shipped masters and samples:
// premiums of the four island kinds, the insurers, the e-JIBAI code tables), a data folder with its
// SYSINIT.ini, and helpers that read the premium tables, the insurer order and the settings file as
// another program would.

#include "certificate/screen_fixture.h"

#include "platform/codepage/codepage.h"
#include "platform/dao/lock_file.h"
#include "settings/sysinit_settings.h"
#include "support/store_files.h"

namespace lm::test
{

class InsuranceMasterTest : public ScreenTest
{
protected:
    QString sysinit() const { return settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"); }
    void writeSysinit(const QString& text)
    {
        writeFile(sysinit(), cp932::encode(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
    }
    QString sysinitText() const { return cp932::decode(readFile(sysinit())); }
    // The classes of a table and island kind in 優先度 order, as "name=priority".
    QStringList premiumOrder(const QString& table, int kind)
    {
        QStringList out;
        withDb(QStringLiteral("保険料"), [&](dao::Database& db) {
            auto rs = db.openQuery(
                QStringLiteral("SELECT 車種, 優先度 FROM %1 WHERE 離島識別 = ? ORDER BY 優先度, 車種")
                    .arg(db.qualified(table)),
                {kind});
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0).toString() + u'=' + rs.value(1).toString();
        });
        return out;
    }
    // The insurers in 優先度 order, as "name=priority".
    QStringList insurerOrder()
    {
        QStringList out;
        withDb(QStringLiteral("各種マスター"), [&](dao::Database& db) {
            auto rs = db.openQuery(QStringLiteral("SELECT 損保会社名, 優先度 FROM %1 ORDER BY 優先度")
                                       .arg(db.qualified(QStringLiteral("M損保"))));
            for (; !rs.eof(); rs.moveNext())
                out << rs.value(0).toString() + u'=' + rs.value(1).toString();
        });
        return out;
    }
    QByteArray fileBytes(const QString& name) const { return readFile(dbDir + u'/' + name); }
};

} // namespace lm::test
