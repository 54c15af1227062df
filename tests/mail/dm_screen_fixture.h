#pragma once
// Steps of the direct-mail screen shared by its command tests: a later-maintenance vehicle stored for
// them, a search of June 2024 for a kind, and the issue bits of a vehicle's first part.

#include "controls/ImDate.h"
#include "controls/LvChoice.h"
#include "mail/ui/DMPrtForm.h"
#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <QDate>
#include <functional>

namespace lm::test
{

template <typename Base> class DmScreenTest : public Base
{
protected:
    // A customer's vehicle 品川 500 さ `serial` with its inspection due on 15 June 2024 and part 1 of its
    // service row planned for 20 June with the issue bits `issuedBits`; `fill` adds to the customer's and
    // the vehicle's rows before they are stored.
    QString laterVehicle(const QString& serial, int issuedBits,
                         const std::function<void(KokyakuRec&, SharyoRec&)>& fill = {})
    {
        const QString disp =
            CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), serial);
        int msg = 0;
        dao::Transaction t = DaoWs().beginTrans();
        KokyakuRec k;
        k.車両ID = disp;
        k.依頼者 = QStringLiteral("見本") + serial;
        k.依頼者住所 = QStringLiteral("東京都品川区見本町1-2");
        k.依頼者郵便番号 = QStringLiteral("140-0001");
        SharyoRec s;
        s.車両ID = disp;
        s.車検満了日 = QDateTime(QDate(2024, 6, 15), QTime(0, 0));
        if (fill)
            fill(k, s);
        EXPECT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        EXPECT_EQ(Sharyo_Access(ModeWrite, s, msg), DbOk);
        t.commit();
        AllDB_Close();
        this->exec(dbname::Service, QStringLiteral("Fサービス"),
                   QStringLiteral("INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分01\", \"交換予定日01\", "
                                  "\"DM発行01\") VALUES (?, ?, 2, ?, ?)"),
                   {RegNo_Convert(disp, 1), QStringLiteral("田中"),
                    QDateTime(QDate(2024, 6, 20), QTime(0, 0)), issuedBits});
        return disp;
    }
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
