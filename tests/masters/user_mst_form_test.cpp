// The customer master driven through its fields and buttons: the whole list after the repair, a search
// with a quote, a change answered No and Yes, a board vehicle refused, a vehicle deleted, and the bulk
// deletion with its two questions and report.
#include "masters/UserMstForm.h"
#include "masters_fixture.h"
#include "platform/env/env.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "vehicle/vehicle_id.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

class UserMstFormTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        env::setNow(QDateTime(QDate(2025, 5, 10), QTime(10, 0)));
    }
    void TearDown() override
    {
        form.reset();
        env::setNow(std::nullopt);
        MastersTest::TearDown();
    }
    QString customer(int serial, const QDate& last, const QString& user)
    {
        const QString disp = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                                        QString::number(serial));
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(
            QStringLiteral("INSERT INTO F顧客 (車両ID, 車両No, 最終受付日, 使用者) VALUES (?, ?, ?, ?)"),
            {RegNo_Convert(disp, 1), disp, QDateTime(last, QTime(0, 0)), user});
        db->close();
        return disp;
    }
    void open()
    {
        form = std::make_unique<UserMstForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        form->show();
    }
    void plate(int serial)
    {
        form->imText1[0]->setText(QStringLiteral("品川"));
        form->imText1[1]->setText(QStringLiteral("500"));
        form->imText1[2]->setText(QStringLiteral("あ"));
        form->imText1[3]->setText(QString::number(serial));
    }
    std::unique_ptr<UserMstForm> form;
};

TEST_F(UserMstFormTest, ListSearchAndChange)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("O'Brien"));
    customer(2, QDate(2021, 3, 3), QStringLiteral("OBrien"));
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(QStringLiteral("UPDATE F顧客 SET 受付日1 = NULL"));
        db->close();
    }
    open();
    ASSERT_EQ(form->rows().size(), 2);
    EXPECT_EQ(form->rows()[0].受付日[0], dao::zeroDate()) << "repaired at opening";
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("登録件数 = 2件"));
    EXPECT_FALSE(form->SSCommand1[4]->isEnabled());

    form->SSCommand1_Click(1);
    form->imText2[0]->setText(QStringLiteral("O'B"));
    form->SSCommand2_Click(0);
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_EQ(form->rows()[0].使用者, QStringLiteral("O'Brien"));

    const QByteArray before = databases();
    plate(1);
    form->imText1[4]->setText(QStringLiteral("新しい名前"));
    prompter.answer(7);
    form->SSCommand1_Click(2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター変更"));
    EXPECT_EQ(databases(), before) << "No writes nothing";
    form->imText1[4]->setText(QStringLiteral("新しい名前"));
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(
        values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT 使用者 FROM F顧客 ORDER BY 車両ID")),
        (QVariantList{QStringLiteral("新しい名前"), QStringLiteral("OBrien")}));

    // An empty serial field: nothing is searched.
    form->imText1[3]->clear();
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車両登録番号を正しく入力して下さい！"));
}

TEST_F(UserMstFormTest, DeletionsRefuseBoardVehiclesAndReport)
{
    const QString onBoard = customer(1, QDate(2020, 1, 1), QStringLiteral("A"));
    customer(2, QDate(2020, 2, 2), QStringLiteral("B"));
    customer(3, QDate(2020, 3, 3), QStringLiteral("C"));
    customer(4, QDate(2025, 1, 1), QStringLiteral("D"));
    addIndexRow(RegNo_Convert(onBoard, 1), 1);
    open();
    plate(1);
    prompter.answer(6);
    form->SSCommand1_Click(3);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("】は削除できません｡")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(form->rows().size(), 4);

    form->CSComboBox1->setCurrentIndex(6); // 2020 and before
    ASSERT_EQ(form->rows().size(), 3);
    EXPECT_TRUE(form->SSCommand1[4]->isEnabled());
    prompter.answer(6);
    prompter.answer(6);
    form->SSCommand1_Click(4);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター一括削除の結果報告"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "最終受付日が指定期間内にあるデータは3件でした｡\r\n問題なく削除に成功したデータは2件でした｡\r\n"
            "エラーで削除に失敗したデータは0件でした｡\r\n仕掛中で削除しなかったデータは1件でした｡"));
    EXPECT_EQ(form->rows().size(), 1) << "the same period again: the board vehicle is left";
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT COUNT(*) FROM F顧客")),
              QVariantList{2});
}

TEST_F(UserMstFormTest, ItsFrameGoesWhenItCloses)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    EXPECT_TRUE(
        FrameGoesWith<UserMstForm>(new UserMstForm, [](UserMstForm& f) { f.SSCommand1[5]->click(); }));
}

} // namespace
} // namespace lm::test
