#pragma once
// Steps of the direct-mail screen shared by its command tests: a search of June 2024 for a kind, and the
// issue bits of a vehicle's first part.

#include "controls/ImDate.h"
#include "controls/LvChoice.h"
#include "mail/ui/DMPrtForm.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QDate>

namespace lm::test
{

template <typename Base> class DmScreenTest : public Base
{
protected:
    // DM発行01 of the vehicle's service row.
    int issued(const QString& disp)
    {
        return this
            ->cell(dbname::Service, QStringLiteral("Fサービス"),
                   QStringLiteral("SELECT \"DM発行01\" FROM %T WHERE \"車両ID\" = ?"),
                   {RegNo_Convert(disp, 1)})
            .toInt();
    }
    // The screen opened and searched for `kind` over June 2024.
    mail::DMPrtForm* search(int kind)
    {
        auto* f = this->template open<mail::DMPrtForm>(QStringLiteral("DMPrtForm"));
        if (!f)
            return nullptr;
        f->LvChoice1[0]->setListIndex(kind);
        this->settle();
        f->imDate1[0]->setValue(QDate(2024, 6, 1));
        f->imDate1[1]->setValue(QDate(2024, 6, 1));
        this->settle();
        return f;
    }
};

} // namespace lm::test
