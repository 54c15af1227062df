#pragma once
// The result review screen's tests offscreen: the job on the board (completion results with every item
// passed but the rear axle), the screen opened on it, and the rows as stored.
#include "measure/ui/ResultForm.h"

#include "controls/ImNumber.h"
#include "measure_fixture.h"
#include "store/index_table.h"

#include <QApplication>
#include <QKeyEvent>

namespace lm::test
{

class ResultFormFixture : public MeasureTest
{
protected:
    static inline const QString Car = QStringLiteral("足立　　 330 た 5678");
    void SetUp() override
    {
        MeasureTest::SetUp();
        pictures({QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif")});
    }
    // The job selected on the progress board, which the screens opened next are handed (none unless a
    // test plays one).
    BoardSelectionPorts board;
    // The job: completion results with every item passed but the rear axle, on the board.
    void addJob(uint32_t progress1)
    {
        int msg = 0;
        IndexRec index;
        index.車両ID = Car;
        index.入庫回数 = 1;
        index.レコード = 1;
        index.進捗状況1 = int32_t(progress1);
        ASSERT_EQ(Index_Access(ModeWrite, index, msg), DbOk);
        SharyoRec v;
        v.車両ID = Car;
        v.記録簿 = 0;
        v.初度登録 = QDateTime(QDate(2019, 4, 1), QTime());
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, msg), DbOk);
        ShashuRec s;
        Shashu_Clear(s);
        s.車両ID = Car;
        const CarModelRec m = ordinaryCar();
        static_cast<CarModelRec&>(s) = m;
        s.車両ID = Car;
        ASSERT_EQ(Shashu_Access(ModeWrite, s, msg), DbOk);
        KensaRec k;
        KensaRec_Clear(k, 0, 0);
        k.車両ID = Car;
        k.VisitSlot = 1;
        k.BT右[1][0] = 250;
        k.BT左[1][0] = 240;
        k.BT右[1][3] = 200;
        k.BT左[1][3] = 210;
        k.SMT[1] = 38;
        k.ブレーキ単位 = brakeUnit;
        k.判定[1] = int32_t(0x4 | 0x100 | 0x40000 | 0x1000000);
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
    }
    int brakeUnit = 0; // the unit the job's brake results were measured in: 0 kg, 1 N
    measure::ResultForm* open()
    {
        auto* form = new measure::ResultForm(board);
        form->prepare(ResultOpen{false, VehicleRef{Car}});
        form->Form_Load();
        form->Form_Activate();
        return form;
    }
    KensaRec storedKensa()
    {
        KensaRec k;
        k.車両ID = Car;
        k.VisitSlot = 1;
        int msg = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, k, msg), DbOk);
        AllDB_Close();
        return k;
    }
    IndexRec storedIndex()
    {
        IndexRec r;
        r.車両ID = Car;
        int msg = 0;
        EXPECT_EQ(Index_Access(ModeRead, r, msg), DbOk);
        AllDB_Close();
        return r;
    }
    static void enter(measure::ResultForm& form)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form.ImNumber1(), &press);
    }
};

} // namespace lm::test
