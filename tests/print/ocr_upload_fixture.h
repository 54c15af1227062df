#pragma once
// The upload of the electronic certificates on a print fixture: the job databases of a temporary folder
// and the request, waiting and aggregated folders of eHoteki.ini inside it, workplace K1234.

#include "print_fixture.h"
#include "settings/ehoteki_settings.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QDir>

namespace lm::test
{

class OcrUploadFixture : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        QDir().mkpath(storeState().DataBaseDir);
        schema::Schema_CreateMissing(storeState().DataBaseDir);
        settings::EHotekiSettings& e = settings::eHotekiIni();
        e.reset();
        e.RequestDir = path(QStringLiteral("up")) + u'/';
        e.EHotekiWaitUploadDir = e.RequestDir + QStringLiteral("WaitUpload/");
        e.EHotekiAggregatedDir = e.RequestDir + QStringLiteral("Aggregated/");
        e.WorkplaceId = QStringLiteral("K1234");
        QDir().mkpath(e.EHotekiWaitUploadDir);
        QDir().mkpath(e.EHotekiAggregatedDir);
    }
    void TearDown() override
    {
        AllDB_Close();
        storeState().reset();
        settings::eHotekiIni().reset();
        PrintFixture::TearDown();
    }
    QString wait(const QString& n) const { return settings::eHotekiIni().EHotekiWaitUploadDir + n; }
    QString aggregated(const QString& n) const { return settings::eHotekiIni().EHotekiAggregatedDir + n; }
    QString upload(const QString& n) const { return settings::eHotekiIni().RequestDir + n; }
};

} // namespace lm::test
