#include "app/SelectJobPanel.h"

#include "app/LmMDIForm.h"
#include "app/guide_panel.h"
#include "base/run_state.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::app
{

namespace
{
const QColor kCyan(0, 255, 255);

bool completionFirst()
{
    return settings::prtIni().cond2.I[settings::prtinit::c2::kCompletionPrintQuestion] == 1;
}
} // namespace

SelectJobPanel::SelectJobPanel(LmMDIForm& main, QWidget* parent)
    : Screen(ScreenId::SelectJobPanel, parent), main_(main)
{
    setWindowTitle(QStringLiteral("操作案内板"));
    auto* layout = new QVBoxLayout(this);
    auto* info = new QGridLayout;
    const char* captions[] = {"車両登録番号", "車台番号", "メーカー名", "車両通称名", "使用者", "依頼者"};
    for (int i = 0; i < 6; ++i) {
        SSPanel1[size_t(i)] = new QLabel(QString::fromUtf8(captions[i]), this);
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        info->addWidget(SSPanel1[size_t(i)], i < 4 ? 0 : 1, i < 4 ? i : (i - 4) * 2, 1, i < 4 ? 1 : 2);
    }
    layout->addLayout(info);
    layout->addWidget(new QLabel(
        QStringLiteral("この車両に関して次に実行する処理を選んで下さい｡ (クリックまたは矢印キーとEnterキー)"),
        this));
    auto* grid = new QGridLayout;
    for (int i = 0; i < 21; ++i) {
        const QString caption = i < kGuideStepCount ? QString::fromUtf8(GuideStep_At(i).caption)
                                : i == 19           ? QStringLiteral("車両削除")
                                                    : QStringLiteral("この案内板を閉じる");
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setAutoFillBackground(true);
        SSCommand1[size_t(i)] = b;
        if (i < 20)
            grid->addWidget(b, i % 5, i / 5);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    layout->addLayout(grid);
    layout->addWidget(SSCommand1[20], 0, Qt::AlignRight);
}

void SelectJobPanel::Form_Load()
{
    carId_ = main_.state().vehicle.id;
}

void SelectJobPanel::changeEvent(QEvent* event)
{
    Screen::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

bool SelectJobPanel::Form_Activate()
{
    SSPanel1[0]->setText(GuideRegistration_Text(main_.state().CurCarIdDisp, carId_));
    const auto fail = [this] {
        AllDB_Close();
        close();
        return false;
    };
    IndexRec index;
    index.車両ID = carId_;
    int showMsg = -1;
    if (Index_Access(0, index, showMsg, QString(), 0) != 0)
        return fail();
    KokyakuRec customer;
    customer.車両ID = carId_;
    showMsg = -1;
    if (Kokyaku_Access(0, customer, showMsg, QString(), -1) != 0)
        return fail();
    SSPanel1[4]->setText(customer.使用者);
    SSPanel1[5]->setText(customer.依頼者);
    SharyoRec car;
    car.車両ID = carId_;
    showMsg = -1;
    if (Sharyo_Access(0, car, showMsg, QString(), -1) != 0)
        return fail();
    SSPanel1[1]->setText(car.車台番号);
    SSPanel1[2]->setText(car.車種DB);
    ShashuRec shashu;
    shashu.車両ID = carId_;
    showMsg = -1;
    CarModelRec model;
    const DbResult r = Shashu_Access(0, shashu, showMsg, QString(), 0);
    if (r == 0) {
        ShashuRec_Sync(model, shashu);
    } else if (r == 4) {
        model.車種コード = car.車種コード;
        model.型式指定 = car.型式指定;
        model.類別区分 = car.類別区分;
        showMsg = -1;
        if (CarModel_Lookup(CarModelRead, model, showMsg, car.車種DB) != 0)
            return fail();
    } else {
        return fail();
    }
    SSPanel1[3]->setText(model.通称名);

    const bool first = completionFirst();
    for (int i = 0; i < kGuideStepCount; ++i) {
        QPushButton* b = SSCommand1[size_t(i)];
        const QAction* item = main_.menuItem(QString::fromUtf8(GuideStep_At(i).item));
        const GuideState state =
            GuideStep_State(i, quint32(index.進捗状況1), item && item->isVisible(), first);
        b->setText(state == GuideState::Spare ? QString() : QString::fromUtf8(GuideStep_At(i).caption));
        b->setEnabled(state == GuideState::Done || state == GuideState::Available);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, state == GuideState::Done ? kCyan : palette().color(QPalette::Button));
        b->setPalette(pal);
    }
    AllDB_Close();
    return true;
}

void SelectJobPanel::SSCommand1_Click(int index)
{
    if (index == 20) {
        close();
        return;
    }
    if (QWidget* w = parentWidget())
        w->showMinimized();
    if (index < kGuideStepCount)
        main_.runCommand(QString::fromUtf8(GuideStep_At(index).item));
    else if (BoardScreen* b = main_.board())
        b->ButtonBar_Click(1);
}

} // namespace lm::app
